#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace YAML {
class Node;
}

namespace packer {

class BundleWriter;
class Diagnostics;
class Image;

// Renders a bundle's SVG sprites to pictures at the bundle's scale, reads their pivots, nine-slice
// borders and pixels per unit from sprites.yaml, and packs them into one atlas when the bundle asks
// for it; a sprite kept apart (a texture a mesh spans from 0 to 1) stays a picture of its own.
// Aliases give one picture more names, as it is or painted in one colour. A bundle's `picture`
// composites some of its SVGs into one JPEG (or PNG) picture instead.
class SpriteBuilder {
public:
    explicit SpriteBuilder(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

    // `svgs` are in name order; `settings` is the bundle's sprites.yaml or empty. Adds the pictures
    // and their metadata to the bundle and one manifest entry per sprite to `assets`.
    bool Build(const std::vector<std::filesystem::path>& svgs, const std::filesystem::path& settings, BundleWriter& bundle,
               nlohmann::ordered_json& assets);
    // The SVGs of a folder's sprites.yaml that only make its picture and are no sprites; empty when
    // the file is absent or unreadable (the build reports that).
    static std::vector<std::string> LayersOnly(const std::filesystem::path& settings);
    // The files of another folder that a sprites.yaml's picture takes its layers `from` (that
    // folder's sprites.yaml and layer SVGs), so a change there rebuilds this bundle too.
    static std::vector<std::filesystem::path> PictureSources(const std::filesystem::path& settings);
    // The second names a folder's sprites.yaml gives its sprites; empty when it gives none or the
    // file is unreadable (the build reports that).
    static std::vector<std::string> AliasNames(const std::filesystem::path& settings);

private:
    struct Settings;
    static YAML::Node FromPicture(const std::filesystem::path& folder);
    void ReadPicture(const YAML::Node& node, const std::vector<std::filesystem::path>& svgs, const std::string& settingsPath,
                     Settings& settings);
    void ReadAliases(const YAML::Node& node, const std::vector<std::filesystem::path>& svgs, const std::string& settingsPath,
                     Settings& settings);
    void ReadJigsaw(const YAML::Node& node, const std::string& settingsPath, Settings& settings);
    bool BuildJigsaw(const Settings& settings, const std::string& settingsPath, BundleWriter& bundle, nlohmann::ordered_json& assets);
    bool BuildPicture(const Settings& settings, const std::map<std::string, Image>& layers, const std::string& settingsPath,
                      BundleWriter& bundle, nlohmann::ordered_json& assets);

    Diagnostics& diagnostics_;
};

}  // namespace packer
