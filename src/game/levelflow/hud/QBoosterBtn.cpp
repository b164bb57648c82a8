/*
 * Drives one booster button of the level HUD, from its look to its use. UpdateBooster picks the
 * look from the unlock state, the count and a stored mark that says whether the unlock was already
 * shown. OnClick leads to a tip, a purchase, or the start or end of the booster. StartBooster and
 * FinishBooster mirror each other: what the first sets on the HUD and the controller, the second
 * takes back, and the pause in between is lifted last. While the unlock animation plays, taps do
 * nothing.
 */
#include "game/levelflow/hud/QBoosterBtn.h"

#include "base/Preferences.h"
#include "base/Random.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/boosters/QBuyBoosterDialog.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {
namespace {

// Null until the runtime and its user data exist; the callers then report a count of zero and a
// locked booster.
QM3UserData* M3Data() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime && runtime->UserData() ? &runtime->UserData()->m3UserData() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The editor flag and the id must be set before UpdateBooster, which reads both. A null entry
// leaves the id empty, and OnClick then starts nothing.
void QBoosterBtn::Init(QEraseGameDialog* dialog, std::shared_ptr<const QTableM3Booster::Entry> entry,
                       bool isEditor) {
    _dialog = dialog;
    _entry = std::move(entry);
    _boosterId = _entry ? _entry->Id() : std::string();
    _isEditor = isEditor;
    UpdateBooster();
}

void QBoosterBtn::Start() {
    QComponentBase::Start();
    engine::Ref<QBoosterBtn> self(this);
    GetEventComp().Listen<GameEvents::BoosterChange>([self](GameEvents::BoosterChange* event) {
        // Other boosters send the same event, so the id is compared first.
        if (self && event && event->boosterId == self->_boosterId) self->UpdateBooster();
    });
}

// For example 0 gives an empty text, 7 gives "x7" and 12 gives "12".
std::string QBoosterBtn::CountText(int count) {
    if (count <= 0) return {};
    if (count < 10) return "x" + std::to_string(count);
    return std::to_string(count);
}

// The user id is part of the key, so players sharing a device each get their own mark: user "42"
// with booster "abc" gives "booster42abc".
std::string QBoosterBtn::SeenKey(const std::string& boosterId) {
    QGameRuntime* runtime = QGameRuntime::Existing();
    const std::string userId = runtime && runtime->UserData() ? runtime->UserData()->GetUserId() : "";
    return "booster" + userId + boosterId;
}

int QBoosterBtn::BoosterCount() const {
    QM3UserData* data = M3Data();
    // The two calls read two separate stocks, and the button shows their sum: 2 and 1 count as 3.
    return data ? data->GetBoosterCount(_boosterId, false) + data->GetBoosterCount(_boosterId, true) : 0;
}

bool QBoosterBtn::IsUnlocked() const {
    QM3UserData* data = M3Data();
    return data && data->IsBoosterUnlocked(_boosterId);
}

void QBoosterBtn::PlayClip(const char* clip, bool stopFirst) {
    engine::ClipAnimation* player = ani.Get();
    if (!player) return;
    if (stopFirst) player->Stop();
    player->Play(clip);
}

void QBoosterBtn::UpdateBooster() {
    // The icon is loaded once and kept; if the load fails, the next update tries again.
    if (!_origin && _entry) {
        if (QNewResourceManager* resources = QNewResourceManager::Instance())
            _origin = resources->LoadFromAssetBundle<engine::Sprite>("common", _entry->Icon());
        if (engine::UiImage* image = icon.Get(); image && _origin) image->SetOverrideSprite(_origin);
    }
    // Undoes the hiding that an earlier update did at a count of zero.
    if (engine::UiImage* background = numImageBg.Get()) background->SetEnabled(true);
    engine::UiText* label = num.Get();
    if (_isEditor) {
        Show(locked.Get(), false);
        if (label) {
            // This number is for show, as OnClick does not look at the stock in the editor.
            label->SetText("x" + std::to_string(base::Random::Shared().Range(1, 10)));
            label->Owner().SetActive(true);
        }
        Show(buy.Get(), false);
        return;
    }
    const bool unlocked = IsUnlocked();
    base::Preferences& preferences = base::Preferences::Shared();
    const std::string key = SeenKey(_boosterId);
    // An unset key reads as 0, which means the unlock has not been shown yet.
    const bool first = unlocked && preferences.GetInt(key, 0) == 0;
    const int count = BoosterCount();
    if (label) label->SetText(CountText(count));
    // Leaves the key untouched, so the unlock can still be celebrated later.
    if (!unlocked) {
        PlayClip(kLockClip, false);
        return;
    }
    if (count >= 1 && first) {
        // Marked before the animation starts, so an update that comes while it plays takes the
        // ordinary path below and does not start it again.
        preferences.SetInt(key, 1);
        PlayClip(kUnlockClip, true);
        DoAnimation(kUnlockSeconds);
        Show(buy.Get(), false);
        const std::string id = _boosterId;
        GetEventComp().Send(GameEvents::PlayBoosterUnlockAnimation::Create(id));
        // Captures the id alone and sends through the global bus, so the lambda needs nothing from
        // the button. The wait equals the tap lock set by DoAnimation.
        BehaviourExt::Delay(this, kUnlockSeconds, [id] {
            if (QEventManager* bus = QEventManager::Instance())
                bus->Send(GameEvents::BoosterUnlockAnimationDone::Create(id));
        });
        return;
    }
    // Reached on a first look with nothing in stock. The mark is set here too, so boosters gained
    // later do not trigger the unlock animation.
    if (first) preferences.SetInt(key, 1);
    if (count >= 1) {
        if (label) {
            label->SetText("x" + std::to_string(count));
            label->Owner().SetActive(true);
        }
        Show(buy.Get(), false);
    } else {
        if (label) label->Owner().SetActive(false);
        Show(buy.Get(), true);
        if (engine::UiImage* background = numImageBg.Get()) background->SetEnabled(false);
    }
}

void QBoosterBtn::OnClick() {
    QEraseMapController* controller = _dialog ? _dialog->controller() : nullptr;
    // The flag also stops calls that do not come from a tap, such as the one after a purchase.
    if (_isAnimationPlaying || !controller || !controller->CanUserBooster()) return;
    GetEventComp().Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
    if (!_isEditor && !IsUnlocked()) {
        if (QLocalizationManager* texts = QLocalizationManager::Instance())
            GetEventComp().Send(GameEvents::PromptShowTip::Create(
                texts->Translate("TID_CODE_UNLOCK_ITEM", _entry ? _entry->UnlockLevel() : 0)));
        return;
    }
    if (!_entry) return;
    // An empty stock leads to the shop; the editor skips this and the unlock check.
    if (!_isEditor && BoosterCount() <= 0) {
        BuyBooster(_boosterId);
        return;
    }
    // A tap on the booster in use puts it away again.
    if (_boosterButtonPressed) {
        FinishBooster();
        return;
    }
    // The dialog cannot be null here, since the controller above was reached through it.
    _dialog->SetBoosterGuidPage(*_entry, true);
    StartBooster(0);
}

void QBoosterBtn::BuyBooster(const std::string& boosterId) {
    engine::Ref<QBoosterBtn> self(this);
    QBuyBoosterDialog::Show(boosterId, [self](bool success, int gemCost) {
        if (!success || !self) return;
        if (self->_dialog && self->_dialog->runtime()) self->_dialog->runtime()->CostGemInGame(gemCost);
        // Goes through OnClick again from the top, so a bought booster is put to use without
        // another tap, provided the controller still allows it.
        self->OnClick();
    });
}

// The HUD gets its mask and booster id before the controller is told, and the button is lifted
// above the mask after that. The pause comes last and leaves input enabled.
void QBoosterBtn::StartBooster(int itemIndex) {
    PlayClip(kSelectClip, false);
    _boosterButtonPressed = true;
    SetUsing(true);
    if (_dialog) {
        _dialog->SetBoosterMask(_boosterId);
        _dialog->SetBoosterId(_boosterId);
        if (QEraseMapController* controller = _dialog->controller())
            controller->OnBooster(_boosterId, itemIndex);
        _dialog->HighLightBooster(_boosterId, true);
    }
    Pause(false);
}

void QBoosterBtn::FinishBooster() {
    PlayClip(kIdleClip, false);
    _boosterButtonPressed = false;
    SetUsing(false);
    // Redraws the count, which may have dropped while the booster was in use.
    UpdateBooster();
    if (_dialog) {
        _dialog->SetMaskDisable();
        _dialog->SetBoosterId("");
        if (QEraseMapController* controller = _dialog->controller()) controller->OnEndBooster();
        _dialog->HighLightBooster(_boosterId, false);
        // Hides the guide page that OnClick opened.
        if (_entry) _dialog->SetBoosterGuidPage(*_entry, false);
    }
    Resume();
}

void QBoosterBtn::SetUsing(bool isUsing) { Show(choose.Get(), isUsing); }

void QBoosterBtn::Pause(bool disableInput) {
    if (QEraseMapController* controller = _dialog ? _dialog->controller() : nullptr)
        controller->Pause(disableInput);
}

void QBoosterBtn::Resume() {
    if (QEraseMapController* controller = _dialog ? _dialog->controller() : nullptr) controller->Resume();
}

void QBoosterBtn::DoAnimation(float seconds) {
    _isAnimationPlaying = true;
    // Blocks the button itself as well as OnClick; both are released together when the delay ends.
    if (engine::Button* target = button.Get()) target->SetInteractable(false);
    engine::Ref<QBoosterBtn> self(this);
    BehaviourExt::Delay(this, seconds, [self] {
        if (!self) return;
        if (engine::Button* target = self->button.Get()) target->SetInteractable(true);
        self->_isAnimationPlaying = false;
    });
}

void QBoosterBtn::HighLight(bool enable) {
    // Taps go to what is drawn on top, so a canvas of its own above the mask also takes them. The
    // HUD draws on the screen canvas's layer, which lies above the board's layers: the button keeps
    // that layer and sorts above it.
    engine::Canvas* own = Owner().GetComponent<engine::Canvas>();
    if (enable) {
        engine::GameObject* parent = Owner().Parent();
        // The search starts at the parent, so a canvas on the button itself is not mistaken for
        // the screen's.
        const engine::Canvas* screen = parent ? parent->GetComponentInParent<engine::Canvas>(true) : nullptr;
        // A canvas already on the button is reused, so highlighting twice does not add a second.
        if (!own) own = &Owner().AddComponent<engine::Canvas>();
        own->SetOverrideSorting(true);
        if (screen) {
            own->SetSortingLayer(screen->DrawingCanvas().SortingLayer());
            // Relative to the screen: with the screen at order 5 the button sorts at 5 +
            // kHighlightOrder, above it on the same layer.
            own->SetSortingOrder(screen->DrawingCanvas().SortingOrder() + kHighlightOrder);
        } else {
            // Without a screen canvas there is no layer to take over, so a fixed layer and order
            // are used.
            own->SetSortingLayerName(kHighlightLayer);
            own->SetSortingOrder(kHighlightOrder);
        }
        return;
    }
    // Removing the canvas returns the button to its parent's drawing order, below the mask again.
    if (own) engine::Destroy(*own);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QBoosterBtn, "QMatch3.QBoosterBtn", QComponentBase)
