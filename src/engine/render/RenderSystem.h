#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Camera;
class DrawList;
class RenderDevice;
class Texture;
class World;

// Draws the world in FramePhase::Draw: for each enabled camera by depth, every active renderer
// whose object layer the camera sees (UI canvases are renderers too), sorted by layer, order and
// tree order, then handed to the device. Also renders a subtree or camera into a texture, and
// takes screenshots.
class RenderSystem {
public:
    explicit RenderSystem(RenderDevice& device);
    ~RenderSystem();

    // Hooks drawing into the world's draw phase.
    void Attach(World& world);
    void DrawFrame(World& world);

    // Renders one camera into a texture of `pixels` size and returns it (also kept readable).
    std::shared_ptr<Texture> RenderToTexture(World& world, Camera& camera, int width, int height);
    // Reads the next drawn frame back before it is presented; Screenshot then returns it.
    void CaptureNextFrame();
    // The frame captured after CaptureNextFrame (empty on a null device or before any capture).
    Image Screenshot();

    // Hands the last frame's sorted list of a lone screen camera to the device again and presents
    // it, without collecting or sorting: the floor under what a frame of that scene costs. Nothing
    // after a frame with several screen cameras or debug lines.
    void RedrawLastFrame();

    // Debug lines in world units, drawn over everything for one frame.
    void DebugLine(float x0, float y0, float x1, float y1, std::uint32_t rgba);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
