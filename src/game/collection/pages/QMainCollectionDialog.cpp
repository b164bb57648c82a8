/*
 * Runs the two-tab collection page: a tab button hands its tap to the dialog, which turns one page
 * on, the other off, and updates the buttons' normal look. Events drive the rest: a chest click
 * brings up the reward bubble, and showing the theme screen clears its notice and may start the
 * tutorial. Init may come before Start, in which case the shared _isInited flag makes Start keep
 * the tab already chosen.
 */
#include "game/collection/pages/QMainCollectionDialog.h"

#include <algorithm>

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/collection/CollectionAccess.h"
#include "game/collection/pages/QMainAvatarPage.h"
#include "game/collection/pages/QMainBackgroundPage.h"
#include "game/collection/puzzle/PuzzleUi.h"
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
// Room kept between the reward bubble and the screen's side.
constexpr float kBubbleMargin = 24.0f;
// The bubble's point rests on the chest's lid rather than its middle.
constexpr float kBubbleLift = 56.0f;

// The bubble's point on the chest's lid; the bubble itself slides sideways to stay on the page, and its
// tail follows the chest.
void PlaceBubble(QCommonRewardBubble& bubble, glm::vec3 chestPos) {
    engine::GameObject& object = bubble.Owner();
    // The clamp takes x = 0 as the middle, so one limit serves both sides. With a limit of 300, a
    // chest at 350 puts the bubble at 300, while one at -120 leaves it at -120. The bubble and its
    // margins must fit the canvas, because std::clamp needs a limit that is not negative.
    const float half = engine::RectTransform::Of(object).Size().x / 2;
    const float limit = engine::RectTransform::kCanvasSize.x / 2 - half - kBubbleMargin;
    const float x = std::clamp(chestPos.x, -limit, limit);
    puzzleui::PlaceAtWorld(object, {x, chestPos.y + kBubbleLift, chestPos.z});
    if (engine::GameObject* tail = object.Find("tail")) {
        engine::RectTransform& rect = engine::RectTransform::Of(*tail);
        // The tail makes up for what the clamp took away: a chest at 350 under a bubble at 300
        // gives an offset of 50. The inset of 60 keeps it off the bubble's ends, so a half width
        // of 200 holds it between -140 and 140.
        rect.SetAnchoredPosition(
            {std::clamp(chestPos.x - x, -half + 60.0f, half - 60.0f), rect.AnchoredPosition().y});
    }
}

}  // namespace

void QCollectionMenu::OnMenu() {
    if (QMainCollectionDialog* parent = _parentDialog.Get()) parent->OnMenu(menu);
}

void QMainCollectionDialog::Start() {
    QGameDialogBase::Start();
    for (const auto& tab : menus)
        if (QCollectionMenu* button = tab.Get()) button->Init(*this);
    // Opening on the backgrounds here makes no sound, because _lastMenu already holds that value.
    if (!_isInited) {
        _isInited = true;
        OnMenu(CollectionMenu::Background);
    }
    // The listeners capture a Ref instead of this and test it before each use.
    engine::Ref<QMainCollectionDialog> self(this);
    GetEventComp().Listen<GameEvents::ClickBackgroundChest>([self](GameEvents::ClickBackgroundChest* e) {
        if (self) self->ShowRewardBubble(e->backgroundId, e->chestPos);
    });
    GetEventComp().Listen<GameEvents::OnMainChildDialogShown>([self](GameEvents::OnMainChildDialogShown* e) {
        if (!self || e->menu != MainDialogMenu::Theme) return;
        QMenuButtonManager::Instance().SetNotify(MenuButtonId::Theme, false);
        QUserData* player = collection::Player();
        // Strictly greater: level 4 does not start the tutorial, level 5 does.
        if (player && player->GetLevel() > kTutorialAfterLevel)
            self->GetEventComp().Send(GameEvents::ManualTriggerIntro::Create(IntroName::Intro_Collection));
    });
}

void QMainCollectionDialog::Init(CollectionMenu menu) {
    _isInited = true;
    OnMenu(menu);
}

void QMainCollectionDialog::OnMenu(CollectionMenu menu) {
    // Only a real change of tab plays the sound. The rest runs even for the same tab, since the
    // first call for Background still has to set up pages and buttons.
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
    PlaceBubble(*bubble, chestPos);
    auto row = QTableManager::Instance().GetBackgroundsByID(backgroundId);
    // With no row or no reward the bubble has been moved but gets no new contents.
    if (!row || row->Reward() <= 0) return;
    const int dropId = QGameTools::IsLessGem() ? row->RewardTest() : row->Reward();
    if (auto rewards = QDropHelper::GetDropItems(dropId, false)) bubble->Init(*rewards, 1.0f);
}

POMVALE_COMPONENT(QCollectionMenu, "QCollectionMenu", QComponentBase)
POMVALE_COMPONENT(QMainCollectionDialog, "QMainCollectionDialog", QGameDialogBase)
