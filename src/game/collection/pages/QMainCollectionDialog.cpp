#include "game/collection/pages/QMainCollectionDialog.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/collection/CollectionAccess.h"
#include "game/collection/pages/QMainAvatarPage.h"
#include "game/collection/pages/QMainBackgroundPage.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/rewards/QCommonRewardBubble.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/playerdata/QUserData.h"

namespace {

// From this level on, showing the page starts the collection tutorial.
constexpr int kTutorialAfterLevel = 4;

}  // namespace

void QCollectionMenu::OnMenu() {
    if (QMainCollectionDialog* parent = _parentDialog.Get()) parent->OnMenu(menu);
}

void QMainCollectionDialog::Start() {
    QGameDialogBase::Start();
    for (const auto& tab : menus)
        if (QCollectionMenu* button = tab.Get()) button->Init(*this);
    if (!_isInited) {
        _isInited = true;
        OnMenu(CollectionMenu::Background);
    }
    engine::Ref<QMainCollectionDialog> self(this);
    GetEventComp().Listen<GameEvents::ClickBackgroundChest>([self](GameEvents::ClickBackgroundChest* e) {
        if (self) self->ShowRewardBubble(e->backgroundId, e->chestPos);
    });
    GetEventComp().Listen<GameEvents::OnMainChildDialogShown>([self](GameEvents::OnMainChildDialogShown* e) {
        if (!self || e->menu != MainDialogMenu::Theme) return;
        QMenuButtonManager::Instance().SetNotify(MenuButtonId::Theme, false);
        QUserData* player = collection::Player();
        if (player && player->GetLevel() > kTutorialAfterLevel)
            self->GetEventComp().Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Collection));
    });
}

void QMainCollectionDialog::Init(CollectionMenu menu) {
    _isInited = true;
    OnMenu(menu);
}

void QMainCollectionDialog::OnMenu(CollectionMenu menu) {
    if (menu != _lastMenu) {
        _lastMenu = menu;
        GetEventComp().Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
    }
    for (const auto& tab : menus)
        if (QCollectionMenu* button = tab.Get(); button && button->normal)
            button->normal->SetActive(button->menu != menu);
    if (QMainBackgroundPage* page = backgroundPage.Get())
        page->Owner().SetActive(menu == CollectionMenu::Background);
    if (QMainAvatarPage* page = avatarPage.Get()) page->Owner().SetActive(menu == CollectionMenu::Avatar);
    if (menu == CollectionMenu::Avatar)
        QMenuButtonManager::Instance().SetNotify(MenuButtonId::Avatar_Page, false);
}

void QMainCollectionDialog::ShowRewardBubble(int backgroundId, glm::vec3 chestPos) {
    QCommonRewardBubble* bubble = rewardBubble.Get();
    if (!bubble) return;
    bubble->GetTransform().SetPosition(chestPos);
    auto row = QTableManager::Instance().GetBackgroundsByID(backgroundId);
    if (!row || row->Reward() <= 0) return;
    const int dropId = QGameTools::IsLessGem() ? row->RewardTest() : row->Reward();
    if (auto rewards = QDropHelper::GetDropItems(dropId, false)) bubble->Init(*rewards, 1.0f);
}

POMVALE_COMPONENT(QCollectionMenu, "QCollectionMenu", QComponentBase)
POMVALE_COMPONENT(QMainCollectionDialog, "QMainCollectionDialog", QGameDialogBase)
