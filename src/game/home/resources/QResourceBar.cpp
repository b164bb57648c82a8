/*
 * Builds one resource counter from a bundled template and wires its button. Awake loads the
 * template, sets the sale mark and then either strips the button or gives it the default click of
 * its kind; SetOnClick can put another action in its place. The default clicks are static and hold
 * no bar: they reach the game through the event bus or the dialog manager, and do nothing when the
 * one they need does not exist.
 */
#include "game/home/resources/QResourceBar.h"

#include <string>

#include "base/EnumNames.h"
#include "engine/gui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/home/main/QMainDialog.h"
#include "game/playerdata/QUserData.h"
#include "game/shop/supersale/QSuperSaleHelper.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

constexpr const char* kOtherUi = "otherui";

void Send(EventPtr<QGameEvent> event) {
    if (QEventManager* bus = QEventManager::Existing()) bus->Send(std::move(event));
}

bool SuperSaleOpen() { return QSuperSaleHelper::IsOpen(); }

void Push(const std::string& name, bool unlessOpen) {
    QUIManager* manager = QUIManager::Existing();
    if (!manager) return;
    if (unlessOpen)
        manager->PushDialogIfNotExist(kOtherUi, name);
    else
        manager->PushDialog(kOtherUi, name);
}

}  // namespace

void QResourceBar::Awake() {
    QNewResourceManager* resources = QNewResourceManager::Instance();
    // The kind's enum name doubles as the asset name in the "common" bundle, so renaming an enum
    // value also changes which template is loaded.
    const std::string name(base::EnumName(resourceBarType));
    engine::GameObject* content =
        resources ? resources->LoadFromAssetBundle("common", name, true, &Owner()) : nullptr;
    if (!content) return;
    CommonUtils::Normalize(content->GetTransform());
    _content = engine::Ref<engine::GameObject>(content);
    engine::GameObject* sale = content->Find("sale");
    // ShowSale may have been called before the template existed; it left its request in the flag,
    // which is applied here.
    if (sale) sale->SetActive(_showSale);
    engine::Button* button = content->GetComponent<engine::Button>();
    // A bar that only displays loses both the click and the "add" mark. It returns before the
    // button reference is set, so SetOnlyListener finds no button on such a bar.
    if (!needButton) {
        if (button) Owner().GetWorld().Destroy(*button);
        if (engine::GameObject* add = content->Find("add")) Owner().GetWorld().Destroy(*add);
        return;
    }
    if (!button) return;
    // Must be set before the switch, because SetOnlyListener reads it.
    _resourceBarButton = engine::Ref<engine::Button>(button);
    switch (resourceBarType) {
        case ResourceBarType::Coin:
            SetOnlyListener(&QResourceBar::StartCurrentLevel);
            break;
        case ResourceBarType::Gem:
            SetOnlyListener(&QResourceBar::OpenGemOffer);
            break;
        case ResourceBarType::Energy:
            SetOnlyListener(&QResourceBar::OpenEnergy);
            break;
        case ResourceBarType::Candy:
            SetOnlyListener(&QResourceBar::AddCandy);
            break;
        case ResourceBarType::Count:
            break;
    }
}

void QResourceBar::SetOnClick(std::function<void()> action) {
    if (!needButton) return;
    _onClick = action;
    SetOnlyListener(std::move(action));
}

void QResourceBar::ShowSale() {
    _showSale = true;
    engine::Button* button = _resourceBarButton.Get();
    engine::GameObject* root = button ? &button->Owner() : _content.Get();
    if (engine::GameObject* sale = root ? root->Find("sale") : nullptr) sale->SetActive(true);
}

void QResourceBar::SetOnlyListener(std::function<void()> action) {
    engine::Button* button = _resourceBarButton.Get();
    if (!button) return;
    // Earlier listeners and the button's click method are both cleared first, so that a press runs
    // the new action alone.
    button->OnClick().DisconnectAll();
    button->SetClickMethod({});
    _click = button->OnClick().Connect(std::move(action));
}

void QResourceBar::StartCurrentLevel() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    const QUserData* record = runtime ? runtime->UserData().get() : nullptr;
    if (!record) return;
    Send(GameEvents::EraseLevelPrepare::Create(record->GetLevel(), false, false));
}

void QResourceBar::OpenGemOffer() {
    QUIManager* manager = QUIManager::Existing();
    if (!manager) return;
    QMainDialog* home = QMainDialog::Instance();
    // With the home dialog on top, the store is one of its own pages and is reached by a menu
    // event, with the button sound sent alongside. Under any other top dialog the store is pushed
    // as a dialog. An open super sale takes precedence in both cases.
    if (home && manager->GetTop() == home) {
        if (SuperSaleOpen()) {
            Push("Main_Super_Sale_Dialog", false);
        } else {
            Send(GameEvents::SelectMainDialogMenu::Create(MainDialogMenu::IapStore));
            Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
        }
        return;
    }
    Push(SuperSaleOpen() ? "Main_Super_Sale_Dialog" : "Main_Iap_Store_Dialog", false);
}

// Pushed only if not already there, so repeated presses do not stack the dialog.
void QResourceBar::OpenEnergy() { Push("Game_Energy", true); }

void QResourceBar::AddCandy() { Send(GameEvents::ClickAddCandy::Create()); }

POMVALE_COMPONENT(QResourceBar, "QResourceBar", engine::Component)
