// The journey's social verb: the settings page's login and logout buttons, as events.
#include "app/RunJourney.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/runtime/QGameRuntime.h"

namespace app {
namespace {

JourneyVerb SocialVerb() {
    return {
        "social", "login|logout",
        [](const std::vector<std::string>& args) {
            return args.size() == 1 && (args[0] == "login" || args[0] == "logout") ? std::string()
                                                                                   : "login or logout";
        },
        [](const std::vector<std::string>& args) {
            // As the settings page sends them for the social network's button.
            QGameRuntime* runtime = QGameRuntime::Existing();
            if (!runtime) return;
            if (args[0] == "login")
                runtime->GetEventComp().Send(
                    GameEvents::SocialManualLogin::Create(SocialPlatformType::Facebook));
            else
                runtime->GetEventComp().Send(GameEvents::SocialLogout::Create(SocialPlatformType::Facebook));
        }};
}

}  // namespace

POMVALE_JOURNEY_VERB(SocialVerb)

}  // namespace app
