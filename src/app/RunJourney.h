#pragma once

namespace engine {
class RenderSystem;
class World;
}

namespace app {

// A journey plays the real game from the command line: timed actions a player or the settings
// could cause (push a dialog, switch the language, the music switch), a recording of what the
// mixer puts out, and a dump of every label a language switch touched. Its clock starts when
// start-up has finished and the start screen stands for home.
void InstallJourney(engine::World& world);
void StartJourney();
// The drawing a `shot` action reads back; none on a null device (headless runs).
void SetJourneyRender(engine::RenderSystem* render);

}  // namespace app
