#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace packer {

class Diagnostics;

// Reads animation clips (*.clip.yaml: eased property curves on child paths, sprite swaps, wrap
// mode, events) and animators (*.animator.yaml: states that play clips, bool parameters and the
// transitions between them) into exactly the JSON that the engine's clips and animators load
// (docs/animation.md). Eases become Hermite keys, so the game needs no ease names at run time.
class ClipConverter {
public:
    explicit ClipConverter(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

    // False when the source has problems; they are in the diagnostics. `name` is the asset's name,
    // which the clip keeps unless its source gives it another one to be played by.
    bool Clip(const std::filesystem::path& file, const std::string& name, nlohmann::ordered_json& out);
    // `clips` are the converted clips of the same bundle by asset name (null where a clip failed);
    // the animator carries a copy of each clip its states play.
    bool Animator(const std::filesystem::path& file, const std::map<std::string, nlohmann::ordered_json>& clips,
                  nlohmann::ordered_json& out);

private:
    Diagnostics& diagnostics_;
};

}  // namespace packer
