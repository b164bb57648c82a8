#pragma once

#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct ImGuiContext;

namespace engine {

class Texture;

// Editor panels made with Dear ImGui, living in the scene like any renderer. Each frame, in late
// update, it hands ImGui this frame's pointer, keys and typed text from Input, runs the panels and
// keeps what ImGui drew; the draw phase turns those triangles into our own draw items on the top
// layer ("UI", highest order), so panels sort, clip and capture like everything else. ImGui works
// in canvas units with y down from the canvas's top left; the layer maps them to the world.
//
// Its font atlas is WenQuanYi Micro Hei with the Latin letters, the common simplified Chinese set
// and any extra text given to AddGlyphs, so the editor's Chinese labels never show missing boxes.
// Each layer has its own ImGui context; panels call ImGui:: while their layer's is current.
class ImGuiLayer : public Renderer {
public:
    static constexpr int kSortingOrder = 32767;

    ImGuiLayer();
    ~ImGuiLayer() override;

    // ImGui's display: `size` in ImGui points, each `unitsPerPoint` world units, centred on the
    // world's origin. By default the reference canvas, one point a unit; a desktop tool gives the
    // window's pixels, so that its panels keep their size whatever the window's shape.
    void SetDisplay(glm::vec2 size, float unitsPerPoint);
    glm::vec2 DisplaySize() const { return displaySize_; }
    // A world point as an ImGui point, and back.
    glm::vec2 ToPoint(glm::vec2 world) const;
    glm::vec2 ToWorld(glm::vec2 point) const;

    // What the panels draw: called once a frame between ImGui's NewFrame and Render.
    void SetPanels(std::function<void()> panels) { panels_ = std::move(panels); }
    // Adds the glyphs of `utf8` to the atlas (rebuilt on the next frame).
    void AddGlyphs(std::string_view utf8);
    // The font size in canvas units; takes effect with the next atlas build.
    void SetFontSize(float size);
    float FontSize() const { return fontSize_; }

    // Whether ImGui used the pointer or the keyboard last frame (a panel under the pointer, a text
    // box in focus), so that the game can leave such input alone.
    bool WantsPointer() const;
    bool WantsKeyboard() const;
    // Whether a text box has the focus, so that the window should deliver typed text.
    bool WantsTextInput() const;

    // The font atlas as uploaded; null before the first frame or without the font.
    const Texture* FontTexture() const { return fontTexture_.get(); }
    // Whether the atlas holds a glyph of its own for the code point (not the fallback).
    bool HasGlyph(unsigned int codePoint) const;
    ImGuiContext* Context() const { return context_; }

    void Collect(DrawList& list, std::uint32_t treeOrder) override;

protected:
    void LateUpdate() override;

private:
    void BuildFont();
    void FeedInput();

    ImGuiContext* context_ = nullptr;
    std::function<void()> panels_;
    std::string extraGlyphs_;
    float fontSize_ = 30.0f;
    glm::vec2 displaySize_{1080.0f, 1920.0f};
    float unitsPerPoint_ = 1.0f;
    bool fontDirty_ = true;
    bool drawn_ = false;
    std::shared_ptr<Texture> fontTexture_;
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
};

}  // namespace engine
