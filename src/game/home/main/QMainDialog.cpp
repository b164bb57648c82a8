/*
 * Builds the home screen and keeps its page strip, menu bar and current page index in step.
 * Opening records the panels' places, slides them in, loads the pages and only then lays out the
 * strip and connects the snap. A page change comes either from a menu event, which moves the
 * strip, or from the snap, which moves the bar; both routes set the index, wake a hidden outer
 * page and announce the page shown. A page that failed to load stays as a null entry in its slot,
 * so the others keep their indexes.
 */
#include "game/home/main/QMainDialog.h"

#include "base/Log.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/Toggle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/story/QStoryHelper.h"
#include "game/levelflow/QEraseManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/pictures/CommonUtilsPictures.h"

namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kLeftOutSeconds = 0.25f;
constexpr float kPanelShift = 300.0f;
constexpr const char* kOtherUi = "otherui";
constexpr const char* kHomeBundle = "home";

// The arguments for LoadDialog; the null pair of the home page must not reach it, since it takes
// strings.
struct PageSource {
    const char* bundle;
    const char* dialog;
};

// Where each page of the strip comes from; the home page is the template's own.
constexpr PageSource kPageSources[QMainDialog::kPageCount] = {
    {kOtherUi, "Main_Iap_Store_Dialog"},      {kHomeBundle, "Main_Collection_Dialog"}, {nullptr, nullptr},
    {kHomeBundle, "Main_Level_Chest_Dialog"}, {kHomeBundle, "Main_Setting_Dialog"},
};

// Null without a runtime or without user data; both callers return on null.
QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

// Tweens are looked up by the owning object, so this stops whatever was started with that object
// as its target.
void KillTweens(engine::Component* target) {
    if (target) engine::TweenManager::Instance().KillByTarget(target->Owner());
}

void SlideTo(engine::RectTransform* panel, glm::vec2 place, float seconds) {
    if (!panel) return;
    KillTweens(panel);
    // The panel can be gone before the slide ends, so the tween's functions hold a ref and test it
    // at each call.
    engine::Ref<engine::RectTransform> ref(panel);
    auto tween = engine::Tweens::ToVec2([ref] { return ref ? ref->AnchoredPosition() : glm::vec2(0.0f); },
                                        [ref](const glm::vec2& value) {
                                            if (ref) ref->SetAnchoredPosition(value);
                                        },
                                        place, seconds);
    // Without this target KillTweens could not find the slide, and a later one would compete with
    // it for the position.
    tween->SetTarget(panel->Owner());
}

void Place(engine::RectTransform* panel, glm::vec2 place) {
    if (!panel) return;
    // A slide still running would overwrite the new place at its next step.
    KillTweens(panel);
    panel->SetAnchoredPosition(place);
}

glm::vec2 AnchoredOf(const engine::Ref<engine::RectTransform>& panel) {
    return panel ? panel->AnchoredPosition() : glm::vec2(0.0f);
}

}  // namespace

// These indexes, those of GetMenuByIndex and the order of kPageSources describe the same strip and
// must change together: LevelChest is 3 here, and entry 3 loads Main_Level_Chest_Dialog.
int QMainDialog::GetMenuIndex(MainDialogMenu menu) {
    switch (menu) {
        case MainDialogMenu::IapStore:
            return 0;
        case MainDialogMenu::Theme:
            return 1;
        case MainDialogMenu::Home:
            return 2;
        case MainDialogMenu::LevelChest:
            return 3;
        case MainDialogMenu::Setting:
            return 4;
        default:
            return kHomePage;
    }
}

MainDialogMenu QMainDialog::GetMenuByIndex(int index) {
    switch (index) {
        case 0:
            return MainDialogMenu::IapStore;
        case 1:
            return MainDialogMenu::Theme;
        case 3:
            return MainDialogMenu::LevelChest;
        case 4:
            return MainDialogMenu::Setting;
        // Index 2, the home page, also lands here.
        default:
            return MainDialogMenu::Home;
    }
}

void QMainDialog::Awake() {
    instance = engine::Ref<QMainDialog>(this);
    SetFullScreen(true);
    // The template's places must be read before Init, because InitPos moves the panels out and
    // PlayAppear needs these values to bring them back.
    _initLeftPos = AnchoredOf(left);
    _initRightPos = AnchoredOf(right);
    _initTopPos = AnchoredOf(top);
    _initBottomPos = AnchoredOf(bottom);
    Init(_currentPageIndex);
    RegisterListeners();
    ShowButtons();
}

void QMainDialog::OnDestroy() {
    // A newer home screen may already have taken the slot; it must not be cleared by the old one's
    // end.
    if (instance.Get() == this) instance = {};
    ReleaseSprite();
    QGameDialogBase::OnDestroy();
}

void QMainDialog::Init(int index) {
    // The panels jump to their hidden places first, so that PlayAppear has a distance to slide
    // them over.
    InitPos();
    PlayAppear();
    InitBg();
    // The pages must exist before LayoutStrip can position them and before the snap asks which
    // ones are allowed.
    BuildPages();
    LayoutStrip();
    if (QScreenScrollSnap* snap = scrollSnap.Get()) {
        snap->SetPageAllowed([self = engine::Ref<QMainDialog>(this)](int page) {
            return self && self->Page(page) != nullptr;
        });
        snap->SetPageCount(kPageCount);
        // The jump to the opening page comes before the handler is connected, so it does not go
        // through OnScreenChange.
        snap->GoToPage(index, false);
        snap->SetSnapEnabled(true);
        snap->OnPageChanged().DisconnectAll();
        engine::Ref<QMainDialog> self(this);
        _pageChanged = snap->OnPageChanged().Connect([self](int page) {
            if (self) self->OnScreenChange(page);
        });
        snap->SetEnabled(true);
    }
    // The two outermost pages, 0 and 4, start inactive until ShowHiddenUI wakes one; pages 1 and
    // 3, next to home, stay as loaded.
    for (int hidden : {0, kPageCount - 1}) {
        if (engine::RectTransform* page = Page(hidden)) page->Owner().SetActive(false);
    }
    MarkMissingPages();
}

void QMainDialog::MarkMissingPages() {
    QMainMenuGrid* bar = grid.Get();
    if (!bar) return;
    for (const engine::Ref<QMainDialogMenuItem>& entry : bar->menus) {
        QMainDialogMenuItem* item = entry.Get();
        // Only items whose page is null go on to be greyed out and locked.
        if (!item || Page(GetMenuIndex(item->menu))) continue;
        // A page that is not there cannot be chosen, and its item says so.
        if (engine::Toggle* toggle = item->Owner().GetComponent<engine::Toggle>())
            toggle->SetInteractable(false);
        if (engine::GameObject* plain = item->normal.Get()) {
            for (engine::UiImage* image : plain->GetComponentsInChildren<engine::UiImage>(true))
                image->SetColor(engine::Color{0.55f, 0.55f, 0.6f, 0.7f});
        }
    }
}

void QMainDialog::BuildPages() {
    for (int i = 0; i < kPageCount; ++i) {
        if (i == kHomePage) {
            childDialogArray[i] = mainPage;
            continue;
        }
        childDialogArray[i] =
            engine::Ref<engine::RectTransform>(LoadDialog(kPageSources[i].bundle, kPageSources[i].dialog));
    }
}

engine::RectTransform* QMainDialog::LoadDialog(const std::string& bundle, const std::string& name) {
    QUIManager* manager = QUIManager::Existing();
    engine::GameObject* page = nullptr;
    // A failed load costs just this page: the error is logged and null goes into the strip. Having
    // no manager gives null as well, without a log line.
    try {
        page = manager ? manager->LoadTemplate(bundle, name) : nullptr;
    } catch (const std::exception& error) {
        base::Log::Warning("home page " + bundle + "/" + name + " not loaded: " + error.what());
    }
    if (!page) return nullptr;
    page->SetParent(pageRoot ? &pageRoot->Owner() : &Owner(), false);
    page->GetTransform().SetLocalScale(1.0f);
    engine::RectTransform& rect = engine::RectTransform::Of(*page);
    // Centred anchors make the x set in LayoutStrip an offset from the parent's middle.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // The page is not pushed, so its dialog is given its name and bundle here.
    if (QGameDialogBase* dialog = page->GetComponent<QGameDialogBase>()) {
        dialog->SetDialogName(name);
        dialog->SetBundleName(bundle);
    }
    return &rect;
}

// Gives each page one screen width, with home in the middle. For a width of 1080 the content is
// 5400 wide and starts at -2160, and the pages stand at -2160, -1080, 0, 1080 and 2160. Without a
// transform the width is 0 and the pages fall on one spot.
void QMainDialog::LayoutStrip() {
    engine::RectTransform* own = rectTransfrom();
    const float w = own ? own->Rect().size.x : 0.0f;
    if (engine::ScrollRect* view = scrollView.Get()) {
        if (engine::RectTransform* content = view->Content()) {
            // With the pivot on the left edge, the content's anchored x is the place of that edge.
            content->SetPivot({0.0f, 0.5f});
            content->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Left, -2.0f * w, 5.0f * w);
            content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
            // The anchors span the parent's height, so a height delta of 0 means exactly as tall
            // as the parent.
            content->SetSizeDelta({5.0f * w, 0.0f});
            content->SetAnchoredPosition({-2.0f * w, 0.0f});
        }
    }
    for (int i = 0; i < kPageCount; ++i) {
        engine::RectTransform* page = Page(i);
        if (!page) continue;
        // Only x belongs to the strip; the page keeps its own y.
        page->SetAnchoredPosition({-2.0f * w + static_cast<float>(i) * w, page->AnchoredPosition().y});
    }
}

engine::RectTransform* QMainDialog::Page(int index) const {
    if (index < 0 || index >= kPageCount) return nullptr;
    return childDialogArray[index].Get();
}

void QMainDialog::ShowHiddenUI() {
    // Left of home the hidden page is 0, right of it 4; on home the -1 makes Page answer null and
    // nothing happens. Moving to page 1 thus wakes page 0 before the player can swipe on to it.
    const int shown = _currentPageIndex < kHomePage ? 0 : _currentPageIndex > kHomePage ? kPageCount - 1 : -1;
    if (engine::RectTransform* page = Page(shown)) page->Owner().SetActive(true);
}

void QMainDialog::OnScreenChange(int index) {
    // While a finger still drags the strip the page is not settled, so neither the index nor the
    // bar changes.
    if (scrollSnap && scrollSnap->IsDragging()) return;
    if (QMainMenuGrid* bar = grid.Get()) bar->OnSelectMenu(index, false);
    _currentPageIndex = index;
    GetEventComp().Send(GameEvents::UpdateMainDialogMenuState::Create(GetMenuByIndex(index)));
    // The outer page is made active before listeners are told that a page is shown.
    ShowHiddenUI();
    GetEventComp().Send(GameEvents::OnMainChildDialogShown::Create(GetMenuByIndex(index)));
}

// On success this sends no UpdateMainDialogMenuState itself; QMainDialogMenuItem::OnSelected sends
// it after its request, so another sender must do the same for the items to follow.
void QMainDialog::OnSelectMenu(MainDialogMenu menu, bool immediately) {
    const int index = GetMenuIndex(menu);
    if (!Page(index)) {
        // A page that did not load is never shown; the bar stays where it is.
        base::Log::Warning("home page " + std::string(base::EnumName(menu)) + " is not loaded");
        GetEventComp().Send(GameEvents::UpdateMainDialogMenuState::Create(GetCurrentMenu()));
        return;
    }
    if (QMainMenuGrid* bar = grid.Get()) bar->OnSelectMenu(index, immediately);
    // Set before the strip moves, so GetCurrentMenu already names the target page during the
    // animation.
    _currentPageIndex = index;
    if (QScreenScrollSnap* snap = scrollSnap.Get()) {
        if (immediately) {
            snap->SetPageCount(kPageCount);
            snap->GoToPage(index, false);
        } else {
            // Ends any leftover motion of the strip before the animated move starts.
            snap->StopMovement();
            snap->GoToPage(index, true);
        }
    }
    ShowHiddenUI();
    GetEventComp().Send(GameEvents::OnMainChildDialogShown::Create(menu));
}

// The hidden places are absolute, not shifts from the template's: a left panel that belongs at
// (40, -20) is put at (-300, 0) and later slides back along both axes.
void QMainDialog::InitPos() {
    Place(left.Get(), {-kPanelShift, 0.0f});
    Place(right.Get(), {kPanelShift, 0.0f});
    Place(top.Get(), {0.0f, kPanelShift});
    Place(bottom.Get(), {0.0f, -kPanelShift});
}

// Each slide starts from where its panel is now, so a call in the middle of PlayDisappear turns
// the panels round without a jump.
void QMainDialog::PlayAppear() {
    SlideTo(left.Get(), _initLeftPos, kSlideSeconds);
    SlideTo(right.Get(), _initRightPos, kSlideSeconds);
    SlideTo(top.Get(), _initTopPos, kSlideSeconds);
    SlideTo(bottom.Get(), _initBottomPos, kSlideSeconds);
    if (engine::RectTransform* button = levelBtn.Get()) {
        engine::TweenManager::Instance().KillByTarget(button->Owner());
        engine::Tweens::Scale(button->GetTransform(), 1.0f, kSlideSeconds)->SetEase(engine::Ease::OutBack);
    }
}

void QMainDialog::PlayDisappear() {
    SlideTo(left.Get(), {-kPanelShift, 0.0f}, kLeftOutSeconds);
    SlideTo(right.Get(), {kPanelShift, 0.0f}, kSlideSeconds);
    SlideTo(top.Get(), {0.0f, kPanelShift}, kSlideSeconds);
    SlideTo(bottom.Get(), {0.0f, -kPanelShift}, kSlideSeconds);
    if (engine::RectTransform* button = levelBtn.Get()) {
        engine::TweenManager::Instance().KillByTarget(button->Owner());
        engine::Tweens::Scale(button->GetTransform(), 0.0f, kSlideSeconds)->SetEase(engine::Ease::InSine);
    }
}

void QMainDialog::InitBg() {
    // The old background is given up first, because _spritePath has room for one key only.
    ReleaseSprite();
    const QUserData* record = Player();
    if (!record) return;
    std::optional<std::string> key;
    auto sprite = QGameTools::GetBackgroundSprite(record->backgroundId(), key);
    // Kept even when no sprite came back, so ReleaseSprite can unload whatever key was handed out.
    _spritePath = key;
    if (sprite) {
        if (engine::UiImage* image = homeSceneBg.Get()) image->SetSprite(sprite);
    }
}

void QMainDialog::ReleaseSprite() {
    if (!_spritePath) return;
    CommonUtils::UnloadRawSprite(*_spritePath);
    // Forgetting the key makes a second call do nothing, so a background is unloaded once although
    // InitBg and OnDestroy both come here.
    _spritePath.reset();
}

void QMainDialog::RegisterListeners() {
    // The handlers hold a ref rather than this, and test it before touching the dialog.
    engine::Ref<QMainDialog> self(this);
    auto& events = GetEventComp();
    events.Listen<GameEvents::MainDialogPlayAppear>([self](auto*) {
        if (self) self->PlayAppear();
    });
    events.Listen<GameEvents::MainDialogPlayDisappear>([self](auto*) {
        if (self) self->PlayDisappear();
    });
    events.Listen<GameEvents::MainDialogMenuInitPos>([self](auto*) {
        if (self) self->InitPos();
    });
    events.Listen<GameEvents::SelectMainDialogMenu>([self](GameEvents::SelectMainDialogMenu* event) {
        if (self && event) self->OnSelectMenu(event->menu, event->immediately);
    });
    events.Listen<UserDataProps::Level>([self](UserDataProps::Level* event) {
        if (self && event) self->OnLevel(event->level);
    });
    events.Listen<GameEvents::ChangeBackground>([self](auto*) {
        if (self) self->InitBg();
    });
    events.Listen<GameEvents::EndIntro>([self](GameEvents::EndIntro* event) {
        // Other tutorials end without effect here; only this one switches the strip's scrolling
        // and snapping back on.
        if (!self || !event || event->introName != IntroName::Intro_Level_Chest) return;
        if (QScreenScrollSnap* snap = self->scrollSnap.Get()) {
            snap->SetEnabled(true);
            snap->SetSnapEnabled(true);
        }
    });
    // Both page routes send this event, so the settings mark goes out whether the page was reached
    // by menu or by swipe. It needs no dialog, hence no ref.
    events.Listen<GameEvents::OnMainChildDialogShown>([](GameEvents::OnMainChildDialogShown* event) {
        if (event && event->menu == MainDialogMenu::Setting)
            QMenuButtonManager::Instance().SetNotify(MenuButtonId::Setting, false);
    });
}

void QMainDialog::ShowButtons() {
    QMenuButtonManager& buttons = QMenuButtonManager::Instance();
    for (MenuButtonId id :
         {MenuButtonId::Level_Chest, MenuButtonId::Theme, MenuButtonId::Avatar_Page, MenuButtonId::Setting,
          MenuButtonId::Avatar, MenuButtonId::Update, MenuButtonId::SuperSale})
        buttons.SetVisible(id, true);
    buttons.SetNotify(MenuButtonId::RewardVedio_Gem, true);
    buttons.SetNotify(MenuButtonId::RewardVideo_Energy, true);
}

void QMainDialog::OnLevel(int level) {
    engine::UiText* label = levelLabel.Get();
    if (!label) return;
    // Once this answers true the label shows a title without a level number.
    if (QMatch3::QEraseManager::IsM3Finished())
        QLocalizeLabel::SetText(*label, "TID_UI_MATER_TITLE_GAME");
    else
        QLocalizeLabel::SetText(*label, "TID_CODE_LEVEL_TITLE", level);
}

void QMainDialog::SetMask(bool enable) {
    if (engine::GameObject* mask = fullScreenMask.Get()) mask->SetActive(enable);
}

bool QMainDialog::MaskShown() const {
    const engine::GameObject* mask = fullScreenMask.Get();
    // A template without a mask counts as not masked, so OnBackKey is not blocked by it.
    return mask && mask->ActiveSelf();
}

void QMainDialog::OnMatch3() {
    const QUserData* record = Player();
    if (!record) return;
    GetEventComp().Send(GameEvents::EraseLevelPrepare::Create(record->GetLevel(), false, false));
}

void QMainDialog::OnDailyBonus() { OpenOnline("Main_Daily_Bonus"); }

void QMainDialog::OnDailyTask() { OpenOnline("Main_Daily_Task_Dialog"); }

void QMainDialog::OpenOnline(const std::string& name) {
    // The answer may come after this dialog is gone, so the handler keeps only a copy of the name
    // and looks the manager up again.
    QGameTools::CheckNetwork([name](bool reachable) {
        if (!reachable) return;
        if (QUIManager* manager = QUIManager::Existing()) manager->PushDialogIfNotExist(kOtherUi, name);
    });
}

void QMainDialog::OnBackKey() {
    // The back key is swallowed during a tutorial step or a story.
    if (QIntroHelper::currentStep || QStoryHelper::currentStoryId > 0) return;
    QUIManager* manager = QUIManager::Existing();
    // The quit question is asked only when this dialog is on top and unmasked; otherwise the key
    // belongs to another dialog or input is blocked.
    if (!manager || manager->GetTop() != this || MaskShown()) return;
    GetEventComp().Send(GameEvents::GameAskForQuit::Create());
}

POMVALE_COMPONENT(QMainDialog, "QMainDialog", QGameDialogBase)
