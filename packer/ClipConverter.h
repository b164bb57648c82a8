#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace packer {

class Diagnostics;

// Reads animation clips (*.clip.yaml: property curves on child paths, wrap mode, events) and
// animators (*.animator.yaml: states that play clips, and the triggers between them) into the
// plain JSON the game's animation code plays.
class ClipConverter {
public:
    explicit ClipConverter(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

    // False when the source has problems; they are in the diagnostics.
    bool Clip(const std::filesystem::path& file, const std::string& name, nlohmann::ordered_json& out);
    // `clips` are the clip names of the same bundle, which the states must name.
    bool Animator(const std::filesystem::path& file, const std::string& name, const std::set<std::string>& clips,
                  nlohmann::ordered_json& out);

private:
    Diagnostics& diagnostics_;
};

}  // namespace packer
