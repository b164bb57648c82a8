#pragma once

#include "engine/gui/UiMesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentClass.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Graphic;
class World;

// The root of a UI tree and the renderer that draws it: it walks its graphics in tree order and
// draws them with its own sorting layer and order. A nested canvas draws with its parent unless
// it overrides the sorting, in which case it is a renderer of its own (a dialog above another).
// A root canvas is the screen (the 1080 x 1920 reference canvas, more on a window of another
// shape) and follows it through resizes; its layout settles in late update, before drawing.
class Canvas : public Renderer {
public:
    static void Describe(ClassBuilder<Canvas>& c);

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }
    void SetSortingLayerName(std::string_view name);
    // The parent canvas, null for a root canvas.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // The canvas this one draws with: itself when root or overriding, else its parent's.
    const Canvas& DrawingCanvas() const;
    bool DrawsItself() const { return IsRootCanvas() || overrideSorting_; }

    // Each graphic drawn by this canvas, in tree order, with the clip of the rect masks above it
    // and the alpha of the canvas groups above it.
    using GraphicVisitor = std::function<void(Graphic&, const std::optional<glm::vec4>& clip, float groupAlpha)>;
    void VisitGraphics(const GraphicVisitor& visit) const;
    // The canvas's triangles this frame, in drawing order.
    void BuildMesh(UiMesh& mesh) const;
    const UiMesh& Mesh() const { return mesh_; }

    void Collect(DrawList& list, std::uint32_t treeOrder) override;

    // A root canvas takes the screen's size in points (a resize, full screen); others keep theirs.
    void FitScreen();
    // Settles layout (sizes, layout groups, fitters, rectangles) of this canvas's tree now.
    void UpdateLayout();
    // Settles every root canvas of the world; the engine does this in late update of each frame.
    static void ForceUpdateCanvases(World& world);

    // Sorting layer index of a layer name, "Default" for an unknown one.
    static int LayerIndex(std::string_view name);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayerName_ = "UI";
    int order_ = 0;
    bool overrideSorting_ = false;
    int layoutSystem_ = 0;
    int fitSystem_ = 0;
    UiMesh mesh_;
};

}  // namespace engine
