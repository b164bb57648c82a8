// Journey verbs of the device side: the app leaving and returning, as the window's focus says.
#include "app/RunJourney.h"
#include "engine/sdl/SdlEvents.h"

namespace app {
namespace {

JourneyVerb FocusVerb() {
    return {"focus", "lost|gained",
            [](const std::vector<std::string>& args) {
                return args.size() == 1 && (args[0] == "lost" || args[0] == "gained") ? std::string()
                                                                                      : "lost or gained";
            },
            [](const std::vector<std::string>& args) {
                engine::sdl::SdlEvents::PushFocus(args[0] == "gained");
                JourneySay("focus " + args[0]);
            }};
}

}  // namespace

POMVALE_JOURNEY_VERB(FocusVerb)

}  // namespace app
