/*
 * Runs the end of a won level: Open pushes the dialog, Init lays it out with the rewards, and a
 * tap closes it and leads on to the follow-ups. OnContinue goes through the garden watering, then
 * a cave or lily prize screen, and last the caller's answer, while OnNext goes straight to the
 * answer. The steps after closing are static and get the runtime and the answer as arguments, so
 * they don't need the dialog. _continueBreak guards both taps and holds them back until the dialog
 * has opened.
 */
#include "game/levelflow/dialogs/QGameCompleteDialog.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/events/live/QEventInfoLoader.h"
#include "game/events/mini_garden/QMainMiniGardenRewardDialog.h"
#include "game/events/mini_garden/QMiniGardenHelper.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/levelflow/special/MainGreedyCaveRewardDialog.h"
#include "game/levelflow/special/MainSaveLilyRewardDialog.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/platform/AdManager.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QUIManager.h"

namespace {

constexpr int kCaveLevels = 5;
// How long the watered panel stays before the dialog closes.
constexpr float kWaterSeconds = 0.85f;

// Without a player the level counts as 0.
int PlayerLevel() {
    QUserData* player = gamerules::Player();
    return player ? player->GetLevel() : 0;
}

// The garden's panel while the garden is open, shown as the garden stood when the level began.
QMiniGardenEventInfo* LoadMiniGardenPanel(engine::GameObject* holder, const QEraseMapExtraData* extra) {
    auto* loader = holder ? holder->GetComponent<QEventInfoLoader>() : nullptr;
    engine::GameObject* widget = loader ? loader->ManualLoad() : nullptr;
    auto* info = widget ? widget->GetComponentInChildren<QMiniGardenEventInfo>(true) : nullptr;
    // A missing holder, loader, widget or info component ends here with the holder untouched; past
    // this line holder can't be null.
    if (!info) return nullptr;
    holder->SetActive(true);
    info->Init(extra ? extra->miniGardenRewardId() : 0, extra ? extra->miniGardenWaterCount() : 0);
    return info;
}

// Rolls a prize drop once and grants what it rolled; the same items go to the prize screen.
QDropHelper::DropDict RollAndGrant(int dropId, ResourceSlot slot) {
    // A drop that gives nothing becomes an empty map, so no item is sent and the prize screen gets
    // an empty list.
    QDropHelper::DropDict rolled = QDropHelper::GetDropItems(dropId, false).value_or(QDropHelper::DropDict{});
    // Each event gets its own copy of the item, independent of the map returned below.
    for (const auto& [id, item] : rolled)
        QEventManager::Instance()->Send(
            GameEvents::UserAddItem::Create(std::make_shared<DropItem>(item), slot, true));
    return rolled;
}

}  // namespace

// Returns null when there is no dialog stack, the push fails or the dialog is of another type. The
// answer is not called in that case, so the caller has to go on by itself.
QGameCompleteDialog* QGameCompleteDialog::Open(std::shared_ptr<QEraseRuntimeData> runtime,
                                               const std::vector<DropItem>& rewards, Answer callback) {
    // Shared with the push callback, which may run during PushDialog, before the dialog pointer is
    // known, or later. An early call only sets opened; a later one finds the dialog and releases
    // the taps itself.
    struct Opening {
        engine::Ref<QGameCompleteDialog> dialog;
        bool opened = false;
    };
    auto opening = std::make_shared<Opening>();
    QUIManager* stack = QUIManager::Existing();
    QGameDialogBase* pushed = nullptr;
    try {
        if (stack)
            pushed = stack->PushDialog("match3ui", "Main_Level_Success", [opening] {
                opening->opened = true;
                if (opening->dialog) opening->dialog->SetContinueBreak(false);
            });
    } catch (const std::invalid_argument& error) {
        base::Log::Error(std::string("The dialog Main_Level_Success cannot be shown: ") + error.what());
    }
    auto* dialog = dynamic_cast<QGameCompleteDialog*>(pushed);
    if (!dialog) return nullptr;
    opening->dialog = engine::Ref<QGameCompleteDialog>(dialog);
    // Taps stay blocked until the callback has run; if it already ran during the push, they are
    // free at once.
    dialog->SetContinueBreak(!opening->opened);
    dialog->Init(std::move(runtime), rewards, std::move(callback));
    return dialog;
}

void QGameCompleteDialog::Init(std::shared_ptr<QEraseRuntimeData> runtime,
                               const std::vector<DropItem>& rewards, Answer callback) {
    _callback = std::move(callback);
    _runtime = std::move(runtime);
    const auto* extra = _runtime ? _runtime->extraMapData.get() : nullptr;
    const float bannerHeight = AdManager::GetBannerHeight();
    // Lifts the dialog above the banner when the level showed one.
    if (extra && extra->shownBanner() && bannerHeight > 1.0f)
        if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
            // Read before the anchors change, since the size delta is worked out from the height
            // the dialog had. With a height of 1000 and a banner of 100, the dialog stands at 100
            // and is 900 high, so it ends at 1000 again.
            const float height = rect->Rect().size.y;
            rect->SetAnchorMin({rect->AnchorMin().x, 0.0f});
            rect->SetAnchorMax({rect->AnchorMax().x, 0.0f});
            rect->SetPivot({rect->Pivot().x, 0.0f});
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, bannerHeight});
            rect->SetSizeDelta({rect->SizeDelta().x, height - bannerHeight});
        }
    _miniGardenEventInfo =
        engine::Ref<QMiniGardenEventInfo>(LoadMiniGardenPanel(miniGardenInfoLoader.Get(), extra));
    _miniGardenLoaded = static_cast<bool>(_miniGardenEventInfo);
    if (_miniGardenLoaded && buttonContinue)
        buttonContinue->SetAnchoredPosition({0.0f, kContinueWithGardenY});
    // Only OnContinue waters the garden, so with a garden panel the direct way to the next level
    // is taken away.
    if (engine::GameObject* next = buttonNext.Get(); next && _miniGardenLoaded) next->SetActive(false);
    if (rewardRoot)
        for (const DropItem& item : rewards)
            QGameTools::ShowNormalItem(rewardRoot->Owner().GetTransform(), item, 1.0f, true);
    GetEventComp().Send(GameEvents::PlayAudio::Create("ui_win"));
}

// The follow-up is passed to PopDialog as a copy, so it can still be run here when there is no
// manager or the pop is refused. Otherwise the flow would stop with the dialog.
void QGameCompleteDialog::CloseThen(std::function<void()> next) {
    QUIManager* manager = dialogManager();
    if (!manager || !manager->PopDialog(this, next))
        if (next) next();
}

void QGameCompleteDialog::OnContinue() {
    if (_continueBreak) return;
    // Set before anything else, so a second tap, on either button, during the delay or the closing
    // does nothing.
    _continueBreak = true;
    // The dialog goes before its follow-up runs; the follow-up holds what it needs by value.
    auto runtime = _runtime;
    auto answer = _callback;
    if (QMiniGardenEventInfo* garden = _miniGardenEventInfo.Get();
        garden && QMiniGardenHelper::IsEventOpen(true)) {
        // One watering on the panel, a moment to see it, then the flower's reward when it is full.
        const bool full = garden->AddWater();
        // The flower is the one recorded for this level, the same id the panel was set up with.
        const int flower = runtime && runtime->extraMapData ? runtime->extraMapData->miniGardenRewardId() : 0;
        engine::Ref<QGameCompleteDialog> self(this);
        BehaviourExt::Delay(this, kWaterSeconds, [self, runtime, answer, full, flower] {
            if (!self) return;
            self->CloseThen([runtime, answer, full, flower] {
                auto next = [runtime, answer] { QGameCompleteDialog::RunSpecialLevel(runtime, answer); };
                auto* reward = full ? dynamic_cast<QMainMiniGardenRewardDialog*>(
                                          PushPrizeScreen("Main_Flower_Reward_Dialog"))
                                    : nullptr;
                // The reward screen receives next and leads on from there; when the flower isn't
                // full or the screen can't be shown, the flow continues directly.
                if (reward)
                    reward->Init(flower, next);
                else
                    next();
            });
        });
        return;
    }
    CloseThen([runtime, answer] { QGameCompleteDialog::RunSpecialLevel(runtime, answer); });
}

// Skips the garden and the special levels and answers true whatever the player's level is.
void QGameCompleteDialog::OnNext() {
    if (_continueBreak) return;
    _continueBreak = true;
    auto answer = _callback;
    CloseThen([answer] {
        if (answer) answer(true);
    });
}

void QGameCompleteDialog::DoSpecialLevel() { RunSpecialLevel(_runtime, _callback); }

void QGameCompleteDialog::DoCallBack() { RunCallBack(_callback); }

// Answers true up to and including the configured level: with a limit of 10, level 10 gives true
// and 11 gives false. Without a config the answer is false.
void QGameCompleteDialog::RunCallBack(const Answer& answer) {
    if (!answer) return;
    auto config = gamerules::Config();
    answer(config && PlayerLevel() <= config->M3DirectEnterNext());
}

// The cave is checked first and returns, so a play with both settings shows only the cave screen.
// Each branch either calls done itself or hands it to a prize screen; a new branch must do one of
// the two, or the caller never gets its answer.
void QGameCompleteDialog::RunSpecialLevel(const std::shared_ptr<QEraseRuntimeData>& runtime,
                                          const Answer& answer) {
    const auto* extra = runtime ? runtime->extraMapData.get() : nullptr;
    auto done = [answer] { RunCallBack(answer); };
    QUIManager* stack = QUIManager::Existing();
    if (extra && extra->greedyCaveCfg() && stack) {
        const auto& cave = extra->greedyCaveCfg();
        QDropHelper::DropDict granted;
        // The prize falls due at exactly kCaveLevels past the cave's level: for a cave at 20 it is
        // granted at 25, but not at 24 or 26. At other levels the screen gets an empty list.
        if (PlayerLevel() - cave->Level() == kCaveLevels)
            granted = RollAndGrant(cave->Reward(), ResourceSlot::GreedyCave);
        // The prize screen leads on through done, once, whether continued or closed.
        auto* dialog = dynamic_cast<MainGreedyCaveRewardDialog*>(PushPrizeScreen("Main_Greedy_Cave_Reward"));
        if (!dialog)
            done();
        else
            dialog->Init(done, cave, std::move(granted));
        return;
    }
    // Level 1 never shows this screen. runtime can be used without a check here, as extra is only
    // set when it exists.
    if (extra && extra->saveLilyCfg() && runtime->levelId != 1 && stack) {
        auto* dialog =
            dynamic_cast<MainSaveLilyRewardDialog*>(PushPrizeScreen("Main_Save_Lily_Reward_Dialog"));
        // Granted before the screen is checked, so the player gets the items even when it can't be
        // shown.
        QDropHelper::DropDict granted = RollAndGrant(extra->saveLilyCfg()->Reward(), ResourceSlot::SaveLily);
        if (!dialog)
            done();
        else
            dialog->Init(extra->saveLilyCfg(), done, granted);
        return;
    }
    done();
}

// A name the stack rejects is logged and becomes null, the same result as having no stack, so
// callers have one case to handle and can still lead on.
QGameDialogBase* QGameCompleteDialog::PushPrizeScreen(const std::string& name) {
    QUIManager* stack = QUIManager::Existing();
    if (!stack) return nullptr;
    try {
        return stack->PushDialog("otherui", name);
    } catch (const std::invalid_argument& error) {
        base::Log::Error("The dialog " + name + " cannot be shown: " + error.what());
        return nullptr;
    }
}

POMVALE_COMPONENT(QGameCompleteDialog, "QGameCompleteDialog", QGameDialogBase)
