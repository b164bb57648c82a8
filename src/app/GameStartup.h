#pragma once

#include <string>

namespace app {

// The game's start-up wiring: the main scene "Main" (the runtime and the UI root), the start-up
// task list in its order with the 27 logic components, the stand-in services, and the run
// options that steer them (--offline, --sdk, --trace, --lang, --country, --notch, --memory),
// which it adds to the run command.

// Installs the runtime's wiring; the main scene and tests that run the whole start-up call it.
void WireStartup();
// The stand-in services as a run without service options has them, on a device of that language
// (as `run --lang` takes it), for commands other than run that start the whole game.
void InstallDefaultServices(const std::string& deviceLanguage);

}  // namespace app
