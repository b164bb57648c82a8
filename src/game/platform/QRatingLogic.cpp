/*
 * Decides when the rating question may appear, remembers the answer in the preferences and opens
 * the review. A pop-up request for the rating sends AskRateApp, whose handler checks level,
 * earlier rating and cool-down and replies through a callback that pushes the dialog. A
 * confirmation or a refusal then comes back as an event of its own and writes the key that later
 * checks read. OpenReview runs as a routine, since the review service answers through callbacks.
 */
#include "game/platform/QRatingLogic.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/RatingEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/platform/AdHelper.h"
#include "game/ui/dialogs/QDialogPush.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "sdk/review/Review.h"

POMVALE_COMPONENT(QRatingLogic, "QRatingLogic", QLogicBase)

namespace {

int PlayerLevel() {
    auto source = QRatingLogic::Current().playerLevel;
    return source ? source() : 1;
}

// The game-config row's first level and cool-down; 0 each without a runtime.
std::pair<int, int> RatingConfig() {
    // With 0 for both values, even the default level 1 is past the first level and a cool-down is
    // over as soon as it starts.
    QGameRuntime* runtime = QGameRuntime::Existing();
    auto config = runtime ? runtime->TableGameConfig() : nullptr;
    return config ? std::pair{config->RatingFirstLevel(), config->RatingUsCd()} : std::pair{0, 0};
}

}  // namespace

QRatingLogic::Lookups& QRatingLogic::Current() {
    static Lookups lookups;
    return lookups;
}

bool QRatingLogic::IsHaveRated() { return base::Preferences::Shared().GetInt(kHaveRatedKey, 0) > 0; }

bool QRatingLogic::IsRatingTimeCdPass() {
    const base::Preferences& prefs = base::Preferences::Shared();
    // Without a recorded refusal there is nothing to wait for.
    if (!prefs.HasKey(kLastFailedKey)) return true;
    const long long lastFailed = prefs.GetInt(kLastFailedKey, 0);
    // The end of the cool-down is included: a refusal at 1000 with a cool-down of 300 allows the
    // question again from 1300.
    return QNewTimeUtils::GetLocalNowTime() >= lastFailed + RatingConfig().second;
}

bool QRatingLogic::MayAsk() {
    // The level must be greater than the configured one: with a first level of 5 the question is
    // possible from level 6.
    return PlayerLevel() > RatingConfig().first && !IsHaveRated() && IsRatingTimeCdPass();
}

void QRatingLogic::registerEvents() {
    // The handlers that need the component hold this reference and test it before use, as an event
    // may arrive after the component is gone.
    engine::Ref<QRatingLogic> self(this);
    QGameEventComponent& events = GetEventComp();
    events.Listen<GameEvents::AskRateApp>([](GameEvents::AskRateApp* event) {
        // Up to the first level the callback is not called at all, which differs from an answer of
        // false; a sender must not count on a reply.
        if (!event || PlayerLevel() <= RatingConfig().first) return;
        const bool allowed = !IsHaveRated() && IsRatingTimeCdPass();
        if (event->callback) event->callback(allowed);
    });
    events.Listen<GameEvents::UserConfirmRateApp>([self](GameEvents::UserConfirmRateApp*) {
        // Stored before the review opens, so the player is not asked again even when the review
        // fails and the store page takes over.
        base::Preferences::Shared().SetInt(kHaveRatedKey, 1);
        base::Preferences::SaveShared();
        if (self) self->StartRoutine(self->OpenReview());
    });
    events.Listen<GameEvents::RateFailed>([](GameEvents::RateFailed*) {
        // Starts the cool-down that IsRatingTimeCdPass measures; a later refusal overwrites the
        // time and starts it anew.
        base::Preferences::Shared().SetInt(kLastFailedKey, static_cast<int>(QNewTimeUtils::GetServerTime()));
        base::Preferences::SaveShared();
    });
    events.Listen<GameEvents::OutputRatingLog>([self](GameEvents::OutputRatingLog*) {
        if (self) self->OutputRatingLog();
    });
    events.Listen<GameEvents::TryPopDialog>([self](GameEvents::TryPopDialog* event) {
        if (!self || !event || event->eventType != PopEvent::rate) return;
        auto trigger = event->trigger;
        // Stays empty unless the question is allowed and the dialog is pushed.
        engine::Ref<QGameDialogBase> dialog;
        const long long sinceAd = QNewTimeUtils::GetLocalNowTime() - AdHelper::lastTimeShowInterAd;
        // An ad shown at 100 blocks the question up to 119; from 120 it may be asked.
        if (event->condition == PopCondition::m3_pass && sinceAd >= kAdDistanceSeconds) {
            // The callback writes to a local variable by reference, so this relies on Send running
            // the handler before it returns. Delivery in a later frame would write to a variable
            // that no longer exists.
            self->GetEventComp().Send(GameEvents::AskRateApp::Create([&dialog](bool allowed) {
                if (allowed)
                    dialog =
                        engine::Ref<QGameDialogBase>(QDialogPush::TryPush("otherui", "Main_Rate_A_Dialog"));
            }));
        }
        // Called with an empty dialog too, so the sender learns that no rating dialog came up and
        // can go on.
        if (trigger) trigger(dialog);
    });
}

void QRatingLogic::OutputRatingLog() {
    auto versionUpdate = Current().versionUpdate;
    const bool update = versionUpdate && versionUpdate();
    const base::Preferences& prefs = base::Preferences::Shared();
    const std::string text = fmt::format(
        "VersionUpdate = {}  HaveRated = {} RatingTimeCdPass ={} lastRatingTime = {}  nowTime = {}  "
        "configTime = {}",
        update, IsHaveRated(), IsRatingTimeCdPass(), prefs.GetInt(kLastFailedKey, 0),
        QNewTimeUtils::GetLocalNowTime(), RatingConfig().second);
    GetEventComp().Send(GameEvents::DebugSetValue::Create("Rating", text));
}

// The review's answers come in later frames and may outlive this routine (its owner can go first),
// so they land in state the routine shares with them rather than in its own frame.
engine::Routine QRatingLogic::OpenReview() {
    struct Answer {
        bool done = false;
        std::string error;
        sdk::ReviewInfo info;
    };
    // Shared with the callback, which keeps the state alive if the routine is destroyed before the
    // answer comes.
    auto request = std::make_shared<Answer>();
    sdk::ReviewService::Get().RequestReviewFlow(
        [request](const std::string& error, const sdk::ReviewInfo& info) {
            request->error = error;
            request->info = info;
            // Set last, because the waiting routine reads the error and the info as soon as this
            // is true.
            request->done = true;
        });
    co_await engine::WaitUntil([request] { return request->done; });
    // A state of its own for the second step. When the request failed, the launch is skipped and
    // this error stays empty.
    auto launch = std::make_shared<Answer>();
    if (request->error.empty()) {
        sdk::ReviewService::Get().LaunchReviewFlow(request->info, [launch](const std::string& error) {
            launch->error = error;
            launch->done = true;
        });
        co_await engine::WaitUntil([launch] { return launch->done; });
    }
    // The request's error comes first; the launch's error counts only when the request succeeded.
    // Both strings belong to states the routine still holds, so a reference is enough.
    const std::string& error = request->error.empty() ? launch->error : request->error;
    if (error.empty()) {
        base::Log::Info("open review over !");
        co_return;
    }
    base::Log::Error(fmt::format("requestFlowOperation:{}", error));
    // Either step's failure leads to the store page, provided a runtime exists.
    if (QGameRuntime* runtime = QGameRuntime::Existing()) runtime->RateApp();
}
