#pragma once

#include <cstdint>

namespace app {

// The seeded stress scene "soak" used by headless runs.
void RegisterSoakScene();

// The seed given to `run --seed`.
std::uint64_t RunSeed();

}  // namespace app
