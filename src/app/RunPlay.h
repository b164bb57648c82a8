#pragma once

namespace engine {
class World;
}

namespace app {

// The play trace of `--trace play`: every operation the level's flow takes as "move N swap X,Y X,Y"
// or "move N tap X,Y", the end of the play as "end win|lose moves N page P", then the play's
// "digest:" as `play --headless` prints it for the same moves; the run quits a second after the
// end. The journey's `bot` verb plays the level as `play --player bot` does, through SDL input.
void InstallPlayTrace(engine::World& world);

// The swaps and taps the level's flows have taken in this run. A verb that enters a move compares
// two counts to see it taken, also on a level against the clock, where no move is counted.
int OperationsTaken();

}  // namespace app
