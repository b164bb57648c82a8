#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace packer {

class Diagnostics;

// A particle effect recipe (*.particles.yaml). A family of effects that differ only in a few
// values (shards by piece colour) is one recipe with parameters and a list of members; each
// member becomes a template of its own holding a ParticleSystem component per system.
class ParticleRecipe {
public:
    ParticleRecipe(Diagnostics& diagnostics, const std::set<std::string>& sprites)
        : diagnostics_(diagnostics), sprites_(sprites) {}

    // Appends one template per effect to `out`; false when the recipe has problems.
    bool Expand(const std::filesystem::path& file, const std::string& stem, std::vector<nlohmann::ordered_json>& out);

private:
    Diagnostics& diagnostics_;
    const std::set<std::string>& sprites_;
};

}  // namespace packer
