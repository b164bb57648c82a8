/*
 * Draws a tree of graphics and keeps the root canvas fitted to the screen. On enable, a root
 * canvas registers two systems: one fits the size in the input phase, the other settles layout in
 * late update. Collect then rebuilds the mesh by walking the tree, carrying clip and alpha down,
 * and adds each run to the draw list. A canvas that does not draw itself adds nothing, since the
 * walk from the canvas above reaches its graphics.
 */
#include "engine/gui/Canvas.h"

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/LayoutPass.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {

// Late updates of components run first; the layout system settles after them, before drawing.
constexpr int kLayoutSystemOrder = 1000;

// Rectangles hold their minimum in x, y and maximum in z, w: (0, 0, 100, 100) with (50, 20, 200,
// 80) gives (50, 20, 100, 80). No clip yet means the new one is taken whole.
std::optional<glm::vec4> Intersect(const std::optional<glm::vec4>& a, const glm::vec4& b) {
    if (!a) return b;
    return glm::vec4(std::max(a->x, b.x), std::max(a->y, b.y), std::min(a->z, b.z), std::min(a->w, b.w));
}

// Parents come before their children, so children draw on top. Clip and alpha are passed by value,
// so what one branch adds does not reach its siblings; groups of 0.5 inside 0.5 give 0.25.
void Visit(const GameObject& object, const Canvas& self, std::optional<glm::vec4> clip, float alpha,
           const Canvas::GraphicVisitor& visit) {
    if (!object.ActiveInHierarchy()) return;
    // Self is let through, or an overriding canvas would stop at its own root. A disabled
    // overriding canvas is not skipped: its graphics go to the canvas above.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas != &self && canvas->Enabled() &&
                                                           canvas->OverrideSorting()) {
        return;  // draws itself, with its own order
    }
    // Mask and group are applied before the object's own graphics, so they affect those as well as
    // the children.
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) clip = Intersect(clip, mask->WorldClip());
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) alpha *= group->Alpha();
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) visit(*graphic, clip, alpha);
    }
    for (const GameObject* child : object.Children()) Visit(*child, self, clip, alpha, visit);
}

}  // namespace

void Canvas::Describe(ClassBuilder<Canvas>& c) {
    c.Field("sortingLayer", &Canvas::sortingLayerName_);
    c.Field("sortingOrder", &Canvas::order_);
    c.Field("overrideSorting", &Canvas::overrideSorting_);
}

int Canvas::LayerIndex(std::string_view name) {
    for (std::size_t i = 0; i < SortingLayers::kNames.size(); ++i) {
        if (SortingLayers::kNames[i] == name) return static_cast<int>(i);
    }
    return SortingLayers::kDefault;
}

void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerName_ = std::string(name);
    SetSortingLayer(LayerIndex(name));
}

void Canvas::Awake() {
    // The described fields are only a name and a number; here they reach the renderer's own
    // sorting state.
    SetSortingLayer(LayerIndex(sortingLayerName_));
    SetSortingOrder(order_);
    if (IsRootCanvas()) {
        RectTransform& rect = RectTransform::Of(Owner());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(RenderDevice::ScreenSizeInPoints());
        rect.SetAnchoredPosition({0.0f, 0.0f});
    }
}

void Canvas::OnEnable() {
    if (!IsRootCanvas()) return;
    // The systems hold a reference that is checked on each call, not a bare pointer to the canvas.
    Ref<Canvas> self(this);
    // The screen's new size holds from the frame's start, so that every update sees it.
    fitSystem_ = Owner().GetWorld().AddSystem(FramePhase::Input, [self](World&) {
        if (Canvas* canvas = self.Get()) canvas->FitScreen();
    });
    layoutSystem_ = Owner().GetWorld().AddSystem(
        FramePhase::LateUpdate,
        [self](World&) {
            if (Canvas* canvas = self.Get()) canvas->UpdateLayout();
        },
        kLayoutSystemOrder);
}

void Canvas::OnDisable() {
    // Zero means not registered, as on a nested canvas, whose OnEnable adds no systems.
    if (layoutSystem_ != 0) Owner().GetWorld().RemoveSystem(layoutSystem_);
    if (fitSystem_ != 0) Owner().GetWorld().RemoveSystem(fitSystem_);
    layoutSystem_ = 0;
    fitSystem_ = 0;
}

Canvas* Canvas::ParentCanvas() const {
    GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

const Canvas& Canvas::DrawingCanvas() const {
    // The climb ends at the latest at the root canvas, which always draws itself, so the parent is
    // not null inside the loop.
    const Canvas* canvas = this;
    while (!canvas->DrawsItself()) canvas = canvas->ParentCanvas();
    return *canvas;
}

void Canvas::VisitGraphics(const GraphicVisitor& visit) const {
    // A canvas that sorts itself still fades with the groups above it (a dialog inside a fading screen).
    const GameObject* parent = Owner().Parent();
    // Alpha starts from the parent because Visit multiplies in this object's own group; starting
    // here would count a 0.5 group twice, as 0.25. The clip starts empty, so masks above a
    // self-sorting canvas do not cut it.
    Visit(Owner(), *this, std::nullopt, parent ? CanvasGroup::AlphaAbove(*parent) : 1.0f, visit);
}

void Canvas::BuildMesh(UiMesh& mesh) const {
    mesh.Clear();
    std::uint32_t sub = 0;
    VisitGraphics([&](Graphic& graphic, const std::optional<glm::vec4>& clip, float alpha) {
        // A graphic's material chooses how it blends: a flash material adds light to a piece.
        const auto& material = graphic.GetMaterial();
        // Each graphic gets the next sub number, which becomes part of its sorting key in Collect.
        mesh.Begin(sub++, clip, graphic.MainTexture(), material ? material->Blend() : BlendMode::Alpha, alpha);
        graphic.Populate(mesh);
    });
}

void Canvas::Collect(DrawList& list, std::uint32_t treeOrder) {
    if (!DrawsItself()) return;  // drawn by the canvas above
    BuildMesh(mesh_);
    for (const UiMesh::Run& run : mesh_.Runs()) {
        const glm::vec4* clip = run.clip ? &*run.clip : nullptr;
        // The list is given pointers into mesh_, which is a member so that they outlive this call;
        // the next BuildMesh on it invalidates them.
        list.Add(KeyFor(treeOrder, run.sub), run.texture, run.blend, mesh_.Vertices().data() + run.firstVertex,
                 run.vertexCount, mesh_.Indices().data() + run.firstIndex, run.indexCount, clip);
    }
}

void Canvas::FitScreen() {
    if (!IsRootCanvas()) return;
    RectTransform& rect = RectTransform::Of(Owner());
    const glm::vec2 screen = RenderDevice::ScreenSizeInPoints();
    // A canvas with stretched anchors keeps its size delta; only coinciding anchors take the
    // screen's size.
    if (rect.SizeDelta() != screen && rect.AnchorMin() == rect.AnchorMax()) rect.SetSizeDelta(screen);
}

void Canvas::UpdateLayout() {
    FitScreen();
    LayoutPass::Run(Owner());
}

void Canvas::ForceUpdateCanvases(World& world) {
    // Roots are gathered first, so no layout runs while the tree is being searched.
    std::vector<Canvas*> roots;
    for (GameObject* root : world.Roots()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
            if (canvas->IsRootCanvas() && canvas->IsActiveAndEnabled()) roots.push_back(canvas);
        }
    }
    for (Canvas* canvas : roots) canvas->UpdateLayout();
}

}  // namespace engine

POMVALE_COMPONENT(engine::Canvas, "Canvas", engine::Component)
