#pragma once

#include <cstdint>

namespace engine {

class World;

// A hash of a world's whole tree: names, local poses, active flags, and each component's class,
// enabled flag and registered field values. Seeded runs print it so that two runs can be compared.
std::uint64_t HashWorld(const World& world);

}  // namespace engine
