#pragma once

#include <array>
#include <string_view>

namespace engine {

// The sorting layers in drawing order. Everything drawn (sprites, meshes, text, particles and UI
// graphics, which take their canvas's layer) sorts by layer, then order in layer, then tree order.
class SortingLayers {
public:
    static constexpr std::array<std::string_view, 8> kNames = {
        "MapGround", "Default", "Ground", "Element", "Effect", "GameUI", "UponGameUI", "UI"};

    // Index of a layer by name; "Default" for an unknown name (logged once per name).
    static int IdOf(std::string_view name);
    static std::string_view NameOf(int id);
    static constexpr int kDefault = 1;
};

}  // namespace engine
