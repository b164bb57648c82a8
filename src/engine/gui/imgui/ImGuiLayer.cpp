/*
 * Runs a set of Dear ImGui panels once per frame and turns their output into draw items for the
 * engine's renderer. LateUpdate works in a fixed order: rebuild the font atlas if it is dirty,
 * feed input, NewFrame, panels, Render, then copy the triangles into buffers_ in world
 * coordinates. Collect later reads only those buffers, so it needs no ImGui context. Public calls
 * that use ImGui's IO make this layer's context current through ContextScope, while BuildFont and
 * FeedInput rely on LateUpdate having done so.
 */
#include "engine/gui/imgui/ImGuiLayer.h"

#include "base/Log.h"
#include "engine/gui/imgui/ImGuiFont.h"
#include "engine/input/Input.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/common.hpp>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

// Our keys in ImGui's key map; ImGui reads them by our KeyCode's number.
constexpr std::array<std::pair<ImGuiKey_, KeyCode>, 17> kKeys{{
    {ImGuiKey_Tab, KeyCode::Tab},         {ImGuiKey_LeftArrow, KeyCode::Left}, {ImGuiKey_RightArrow, KeyCode::Right},
    {ImGuiKey_UpArrow, KeyCode::Up},      {ImGuiKey_DownArrow, KeyCode::Down}, {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},         {ImGuiKey_Delete, KeyCode::Delete},  {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Space, KeyCode::Space},     {ImGuiKey_Enter, KeyCode::Return},   {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_A, KeyCode::A},             {ImGuiKey_C, KeyCode::C},            {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},             {ImGuiKey_Z, KeyCode::Z},
}};

// Makes a layer's context current for the length of a call and restores the one before.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(context); }
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous_;
};

// ImGui's note of each window a failed panel left open, which it closes.
void LogRecovery(void*, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    base::Log::Warningf("editor panels: {}", text);
}

}  // namespace

// What one frame's panels drew, copied out of ImGui when it finished, so that drawing does not
// depend on ImGui's state at draw time. Kept frame to frame so a steady frame allocates nothing.
struct ImGuiLayer::Buffers {
    struct Command {
        // Borrowed, taken from ImGui's texture id; for text it is the layer's fontTexture_, which
        // must live as long as the command is drawn.
        const Texture* texture = nullptr;
        glm::vec4 clip{0.0f};
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // relative to each command's first vertex
    std::vector<Command> commands;
    ImVector<ImWchar> ranges;            // must outlive the atlas build
};

ImGuiLayer::ImGuiLayer() : buffers_(std::make_unique<Buffers>()) {
    context_ = ImGui::CreateContext();
    ContextScope scope(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // panels start where the code puts them; nothing is written beside the game
    io.LogFilename = nullptr;
    io.BackendPlatformName = "pomvale";
    io.BackendRendererName = "pomvale";
    // Promises that VtxOffset is honoured, so a draw list may pass 65,536 vertices even with
    // 16-bit indices; LateUpdate adds the offset when it copies.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.DisplaySize = ImVec2(kCanvasWidth, kCanvasHeight);
    // KeyMap holds indices into KeysDown, so FeedInput must write KeysDown under the same KeyCode
    // numbers.
    for (const auto& [imguiKey, key] : kKeys) io.KeyMap[imguiKey] = static_cast<int>(key);
    ImGui::StyleColorsDark();
    SetSortingLayerName("UI");
    SetSortingOrder(kSortingOrder);
}

ImGuiLayer::~ImGuiLayer() {
    if (context_) ImGui::DestroyContext(context_);
}

// Both limits keep the mappings usable: ToPoint divides by unitsPerPoint_, so zero or a negative
// value is raised to 0.0001, and the display is at least 1 by 1 point.
void ImGuiLayer::SetDisplay(glm::vec2 size, float unitsPerPoint) {
    displaySize_ = glm::max(size, glm::vec2(1.0f));
    unitsPerPoint_ = std::max(unitsPerPoint, 1e-4f);
    ContextScope scope(context_);
    ImGui::GetIO().DisplaySize = ImVec2(displaySize_.x, displaySize_.y);
}

// ImGui's points run y down from the display's top left; the world's y runs up from its centre.
glm::vec2 ImGuiLayer::ToWorld(glm::vec2 point) const {
    // With a display of 800 x 600 and 2 units per point, point (0, 0) becomes world (-800, 600)
    // and the centre (400, 300) becomes (0, 0).
    return {(point.x - displaySize_.x / 2.0f) * unitsPerPoint_, (displaySize_.y / 2.0f - point.y) * unitsPerPoint_};
}

glm::vec2 ImGuiLayer::ToPoint(glm::vec2 world) const {
    return {world.x / unitsPerPoint_ + displaySize_.x / 2.0f, displaySize_.y / 2.0f - world.y / unitsPerPoint_};
}

// Text accumulates over calls; repeated characters add no glyphs, since the range builder only
// marks each code point as used.
void ImGuiLayer::AddGlyphs(std::string_view utf8) {
    extraGlyphs_.append(utf8);
    fontDirty_ = true;
}

void ImGuiLayer::SetFontSize(float size) {
    fontSize_ = std::max(6.0f, size);
    fontDirty_ = true;
}

bool ImGuiLayer::WantsPointer() const {
    ContextScope scope(context_);
    return ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiLayer::WantsKeyboard() const {
    ContextScope scope(context_);
    return ImGui::GetIO().WantCaptureKeyboard;
}

bool ImGuiLayer::WantsTextInput() const {
    ContextScope scope(context_);
    return ImGui::GetIO().WantTextInput;
}

// Before the first BuildFont there is no font and the answer is false; glyphs passed to AddGlyphs
// can be found only after the next LateUpdate.
bool ImGuiLayer::HasGlyph(unsigned int codePoint) const {
    ContextScope scope(context_);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (atlas.Fonts.empty() || !atlas.IsBuilt()) return false;
    return atlas.Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(codePoint)) != nullptr;
}

// Needs the layer's context current and no ImGui frame open, because NewFrame locks the atlas
// against changes.
void ImGuiLayer::BuildFont() {
    fontDirty_ = false;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    ImFontGlyphRangesBuilder ranges;
    ranges.AddRanges(atlas.GetGlyphRangesDefault());
    ranges.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
    ranges.AddText(extraGlyphs_.data(), extraGlyphs_.data() + extraGlyphs_.size());
    // BuildRanges appends to its output, so the ranges of the last build must go first.
    buffers_->ranges.clear();
    ranges.BuildRanges(&buffers_->ranges);

    const auto file = ImGuiFont::Find();
    ImFontConfig config;
    config.OversampleH = 1;  // CJK strokes gain little from horizontal oversampling; the atlas stays small
    config.OversampleV = 1;
    if (file) {
        config.FontNo = file->index;
        if (!atlas.AddFontFromFileTTF(file->path.c_str(), fontSize_, &config, buffers_->ranges.Data))
            base::Log::Errorf("editor panels: cannot read the font {}", file->path.string());
    } else {
        base::Log::Warningf("editor panels: {} is not installed; Chinese labels will show boxes", ImGuiFont::kFamily);
    }
    // Covers both a missing font and a file that failed to load: ImGui's built-in font keeps the
    // panels readable in Latin letters, and a fresh config drops the settings meant for the other
    // file.
    if (atlas.Fonts.empty()) {
        config = ImFontConfig();
        config.SizePixels = fontSize_;
        atlas.AddFontDefault(&config);
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    Image image;
    image.width = width;
    image.height = height;
    // Four bytes a pixel; the cast makes the product size_t rather than int. The copy must come
    // before ClearTexData, which frees pixels.
    image.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    fontTexture_ = Texture::Create(std::move(image), "imgui_font");
    // The id is the Texture pointer itself and LateUpdate casts it back, so a panel that draws its
    // own image must also pass a Texture pointer as the id.
    atlas.SetTexID(static_cast<ImTextureID>(fontTexture_.get()));
    atlas.ClearTexData();  // the device holds the pixels now
}

void ImGuiLayer::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui requires a time step above zero, so a frame of length 0 counts as 0.0001 s.
    io.DeltaTime = std::max(1e-4f, Owner().GetWorld().GetTime().UnscaledDeltaTime());
    // Input's screen points have their origin at the canvas's bottom left, y up.
    const glm::vec2 pointer = ToPoint(Input::MousePosition() - glm::vec2(kCanvasWidth, kCanvasHeight) / 2.0f);
    // For example, on the default display a pointer at (540, 1900) is world (0, 940) and so ImGui
    // point (540, 20), near the top edge.
    io.MousePos = ImVec2(pointer.x, pointer.y);
    // A press and release within one frame still shows ImGui a frame held down.
    io.MouseDown[0] = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
    for (const auto& [imguiKey, key] : kKeys) io.KeysDown[static_cast<int>(key)] = Input::GetKey(key) || Input::GetKeyDown(key);
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift);
    if (!Input::InputString().empty()) io.AddInputCharactersUTF8(Input::InputString().c_str());
}

void ImGuiLayer::LateUpdate() {
    ContextScope scope(context_);
    // The atlas must be complete before NewFrame, which uses and locks it, and the input must be
    // in place because NewFrame evaluates it.
    if (fontDirty_) BuildFont();
    FeedInput();
    ImGui::NewFrame();
    try {
        if (panels_) panels_();
    } catch (const std::exception& error) {
        base::Log::Errorf("editor panels on {}: {}", Owner().Path(), error.what());
        // The panel stopped halfway: its open windows are closed so the frame still renders.
        ImGui::ErrorCheckEndFrameRecover(&LogRecovery);
    }
    ImGui::Render();

    Buffers& out = *buffers_;
    out.vertices.clear();
    out.indices.clear();
    out.commands.clear();
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; data && l < data->CmdListsCount; ++l) {
        const ImDrawList& list = *data->CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            // Only the vertices this command uses, so that each becomes one compact draw item.
            const ImDrawIdx* first = list.IdxBuffer.Data + cmd.IdxOffset;
            // Indices 40 41 42 40 42 43 give low 40 and high 43: four vertices are copied and the
            // indices become 0 1 2 0 2 3.
            const auto [low, high] = std::minmax_element(first, first + cmd.ElemCount);
            Buffers::Command command;
            command.texture = static_cast<const Texture*>(cmd.TextureId);
            const glm::vec2 topLeft = ToWorld({cmd.ClipRect.x, cmd.ClipRect.y});
            const glm::vec2 bottomRight = ToWorld({cmd.ClipRect.z, cmd.ClipRect.w});
            // The y axis flips, so the lower world y comes from bottomRight: on the default
            // display ClipRect (100, 200, 300, 400) becomes (-440, 560, -240, 760).
            command.clip = {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
            command.firstVertex = static_cast<std::uint32_t>(out.vertices.size());
            command.vertexCount = static_cast<std::uint32_t>(*high - *low + 1);
            command.firstIndex = static_cast<std::uint32_t>(out.indices.size());
            command.indexCount = cmd.ElemCount;
            // ImGui's indices count from VtxOffset; without adding it, commands with a nonzero
            // offset would copy the wrong vertices.
            for (std::uint32_t v = cmd.VtxOffset + *low; v <= cmd.VtxOffset + *high; ++v) {
                const ImDrawVert& source = list.VtxBuffer[static_cast<int>(v)];
                Vertex vertex;
                vertex.position = ToWorld({source.pos.x, source.pos.y});
                vertex.uv = {source.uv.x, source.uv.y};
                vertex.r = static_cast<std::uint8_t>(source.col >> IM_COL32_R_SHIFT);
                vertex.g = static_cast<std::uint8_t>(source.col >> IM_COL32_G_SHIFT);
                vertex.b = static_cast<std::uint8_t>(source.col >> IM_COL32_B_SHIFT);
                vertex.a = static_cast<std::uint8_t>(source.col >> IM_COL32_A_SHIFT);
                out.vertices.push_back(vertex);
            }
            for (std::uint32_t i = 0; i < cmd.ElemCount; ++i) out.indices.push_back(first[i] - *low);
            out.commands.push_back(command);
        }
    }
    drawn_ = true;
}

void ImGuiLayer::Collect(DrawList& list, std::uint32_t treeOrder) {
    // Nothing exists to draw until the first LateUpdate is done; after that the last finished
    // frame is repeated if no new one was made.
    if (!drawn_) return;
    const Buffers& in = *buffers_;
    std::uint32_t sub = 0;
    for (const Buffers::Command& command : in.commands) {
        // Rising sub numbers follow the order in which ImGui recorded the commands. The pointers
        // lead into buffers_, whose contents hold until the next LateUpdate refills them.
        list.Add(KeyFor(treeOrder, sub++), command.texture, BlendMode::Alpha, in.vertices.data() + command.firstVertex,
                 command.vertexCount, in.indices.data() + command.firstIndex, command.indexCount, &command.clip);
    }
}

}  // namespace engine

POMVALE_COMPONENT(engine::ImGuiLayer, "ImGuiLayer", engine::Component)
