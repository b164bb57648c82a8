/*
 * Turns touches, typed text and queued actions into calls on the nearest handlers in the UI tree.
 * Once per input phase, Process reads the live input first and then the queue, and both feed the
 * same down, move and up steps. Those share one pointer record: down fills in the press and drag
 * targets, move may turn the press into a drag, and up delivers the release, a click or the drag's
 * end and clears the targets. Ray casts order the hits by how they are drawn, topmost first.
 */
#include "engine/gui/EventSystem.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

// Returns a reference to the pointer itself, so callers can assign the current system through it.
EventSystem*& CurrentSystem() {
    static EventSystem* current = nullptr;
    return current;
}

// Masks above the element and filters on it and its parents may refuse the point.
bool PassesMasksAndFilters(const GameObject& object, glm::vec2 screenPoint) {
    // The walk starts at the element, so its own mask or filter can refuse the point as well.
    for (const GameObject* at = &object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (dynamic_cast<const RectMask*>(component.get())) {
                if (!RectTransform::Of(const_cast<GameObject&>(*at)).ContainsScreenPoint(screenPoint)) return false;
            } else if (auto* filter = dynamic_cast<const RaycastFilter*>(component.get())) {
                if (!filter->IsRaycastLocationValid(screenPoint)) return false;
            }
        }
    }
    return true;
}

// Layer, order and tree number are compared in that sequence to find what is drawn on top.
struct Candidate {
    int layer;
    int order;
    std::uint32_t tree;
    EventSystem::Hit hit;
};

void Collect(GameObject& object, std::uint32_t& tree, glm::vec2 screenPoint, std::vector<Candidate>& out) {
    if (!object.ActiveInHierarchy()) return;
    // Numbered before its children, through a counter shared by all roots, so a child ranks above
    // its parent and a later sibling above an earlier one.
    const std::uint32_t index = tree++;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        Canvas* canvas = graphic->GetCanvas();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        const glm::vec2 local = graphic->Rect().ScreenPointToLocal(screenPoint);
        if (!graphic->Rect().Rect().Contains(local) || !graphic->HitsLocalPoint(local)) continue;
        // These walks up the parents come last, only for graphics that the point really touches.
        if (!PassesMasksAndFilters(object, screenPoint) || CanvasGroup::LetsRaycastsThrough(object)) continue;
        // A nested canvas that does not override sorting ranks with the canvas that draws it, so
        // hits follow what is seen.
        const Canvas& drawing = canvas->DrawingCanvas();
        out.push_back({drawing.SortingLayer(), drawing.SortingOrder(), index, {graphic, &object}});
    }
    for (GameObject* child : object.Children()) Collect(*child, tree, screenPoint, out);
}

}  // namespace

glm::vec2 PointerEventData::WorldPosition() const { return ScreenToWorld(position); }

// Looks only at the object's own graphics; canvas, masks and groups play no part.
bool IsRaycastTargetGraphic(const GameObject& object) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget()) return true;
    }
    return false;
}

EventSystem* EventSystem::Current() { return CurrentSystem(); }

void EventSystem::OnEnable() {
    CurrentSystem() = this;
    Ref<EventSystem> self(this);
    inputSystem_ = Owner().GetWorld().AddSystem(FramePhase::Input, [self](World&) {
        if (EventSystem* system = self.Get()) system->Process();
    });
}

void EventSystem::OnDisable() {
    // Another system may have been enabled since and become current; it must not be cleared here.
    if (CurrentSystem() == this) CurrentSystem() = nullptr;
    if (inputSystem_ != 0) Owner().GetWorld().RemoveSystem(inputSystem_);
    inputSystem_ = 0;
}

// These calls only queue. Nothing reaches a handler until Process runs, and then in the order
// queued.
void EventSystem::PointerDown(glm::vec2 screenPoint) { queue_.push_back({Action::Down, screenPoint, {}}); }
void EventSystem::PointerMove(glm::vec2 screenPoint) { queue_.push_back({Action::Move, screenPoint, {}}); }
void EventSystem::PointerUp(glm::vec2 screenPoint) { queue_.push_back({Action::Up, screenPoint, {}}); }
void EventSystem::TypeText(std::string_view utf8) { queue_.push_back({Action::Text, {}, std::string(utf8)}); }
void EventSystem::Backspace() { queue_.push_back({Action::Backspace, {}, {}}); }
void EventSystem::Submit() { queue_.push_back({Action::Submit, {}, {}}); }

void EventSystem::ReadInput() {
    // Only the first touch drives the pointer; further fingers are ignored.
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        switch (touch.phase) {
            case TouchPhase::Began: HandleDown(touch.position); break;
            case TouchPhase::Moved: HandleMove(touch.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: HandleUp(touch.position); break;
            case TouchPhase::Stationary: break;
        }
    }
    // Looked up after the touch, because a press may just have moved the selection.
    SelectHandler* selected = FindHandler<SelectHandler>(selected_.Get());
    if (!selected) return;
    // The window reports the erase key as "\b" among the typed text, in the order typed.
    const std::string& typed = Input::InputString();
    std::size_t from = 0;
    // Splits the text at each erase: "ab\bc" sends "ab", one backspace, then "c". The last piece
    // ends at the string's size, which moves from past the end and stops the loop.
    for (std::size_t at = typed.find('\b'); from < typed.size(); at = typed.find('\b', from)) {
        if (at == std::string::npos) at = typed.size();
        if (at > from) selected->OnTextInput(std::string_view(typed).substr(from, at - from));
        if (at < typed.size()) selected->OnBackspace();
        from = at + 1;
    }
    if (Input::GetKeyDown(KeyCode::Return)) selected->OnSubmit();
}

void EventSystem::Process() {
    ReadInput();
    std::vector<Queued> queued;
    // Swapped out first, so actions that handlers queue meanwhile wait for the next Process and do
    // not disturb this loop.
    queued.swap(queue_);
    for (const Queued& entry : queued) {
        // Looked up for every entry, since a queued press can change who gets the text after it.
        SelectHandler* selected = FindHandler<SelectHandler>(selected_.Get());
        switch (entry.action) {
            case Action::Down: HandleDown(entry.position); break;
            case Action::Move: HandleMove(entry.position); break;
            case Action::Up: HandleUp(entry.position); break;
            case Action::Text:
                if (selected) selected->OnTextInput(entry.text);
                break;
            case Action::Backspace:
                if (selected) selected->OnBackspace();
                break;
            case Action::Submit:
                if (selected) selected->OnSubmit();
                break;
        }
    }
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<Candidate> candidates;
    std::uint32_t tree = 0;
    for (GameObject* root : Owner().GetWorld().Roots()) Collect(*root, tree, screenPoint, candidates);
    // Sorted from the top down: as (layer, order, tree), (1, 0, 9) comes before (1, 0, 5), and
    // both before (0, 7, 20). Graphics on one object tie and keep their component order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.layer, a.order, a.tree) > std::tie(b.layer, b.order, b.tree);
    });
    std::vector<Hit> hits;
    hits.reserve(candidates.size());
    for (const Candidate& candidate : candidates) hits.push_back(candidate.hit);
    return hits;
}

void EventSystem::UpdateRaycast(glm::vec2 position) {
    const auto hits = RaycastAll(position);
    pointer_.pointerCurrentRaycast = hits.empty() ? nullptr : hits.front().object;
}

void EventSystem::SetSelected(GameObject* object) {
    // Pressing the selected element again sends no callbacks. Otherwise the old one hears
    // OnDeselect before the change and the new one OnSelect after it; null just clears the
    // selection.
    if (selected_.Get() == object) return;
    if (SelectHandler* old = FindHandler<SelectHandler>(selected_.Get())) old->OnDeselect();
    selected_ = object;
    if (SelectHandler* now = FindHandler<SelectHandler>(object)) now->OnSelect();
}

void EventSystem::HandleDown(glm::vec2 position) {
    if (down_) HandleUp(pointer_.position);  // a lost release ends the old press first
    down_ = true;
    // A fresh record keeps the last press's targets and drag state out of this one.
    pointer_ = PointerEventData{};
    pointer_.position = position;
    pointer_.pressPosition = position;
    pointer_.pressTime = Owner().GetWorld().GetTime().RealTimeSinceStart();
    pointer_.eligibleForClick = true;
    UpdateRaycast(position);
    GameObject* hit = pointer_.pointerCurrentRaycast.Get();
    caughtByUi_ = hit != nullptr;
    pointer_.pointerPressRaycast = hit;
    pointer_.rawPointerPress = hit;

    GameObject* press = nullptr;
    // The nearest down handler takes the press, and a click handler only if there is none. If a
    // child handles down and only its parent handles clicks, the child holds the press and no
    // click follows.
    if (auto* handler = FindHandler<PointerDownHandler>(hit, &press)) {
        handler->OnPointerDown(pointer_);
    } else {
        FindHandler<PointerClickHandler>(hit, &press);
    }
    pointer_.pointerPress = press;

    GameObject* selectable = nullptr;
    FindHandler<SelectHandler>(hit, &selectable);
    // A press on something that cannot be selected, or on nothing, clears the selection.
    SetSelected(selectable);

    GameObject* drag = nullptr;
    // This only notes who would drag; HandleMove starts the drag once the pointer has gone far
    // enough.
    if (auto* handler = FindHandler<DragHandler>(hit, &drag)) {
        (void)handler;
        pointer_.pointerDrag = drag;
        if (auto* initialize = FindHandler<InitializePotentialDragHandler>(drag); initialize) {
            initialize->OnInitializePotentialDrag(pointer_);
        }
    }
}

void EventSystem::HandleMove(glm::vec2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    // The element under the pointer is kept up to date even with nothing pressed.
    UpdateRaycast(position);
    if (!down_) return;
    GameObject* drag = pointer_.pointerDrag.Get();
    if (drag && !pointer_.dragging) {
        // Measured from the press, not the last move: with a threshold of 10, moves to 6 and then
        // 12 along a line start the drag on the second. OnBeginDrag and OnDrag then both come from
        // that same move.
        const float moved = glm::length(position - pointer_.pressPosition);
        if (!pointer_.useDragThreshold || moved >= dragThreshold_) {
            // The drag starts from the press, so that the first step moves the whole way.
            if (auto* begin = FindHandler<BeginDragHandler>(drag)) begin->OnBeginDrag(pointer_);
            pointer_.dragging = true;
            // A press that becomes someone else's drag is released without a click.
            if (GameObject* press = pointer_.pointerPress.Get(); press && press != drag) {
                if (auto* up = FindHandler<PointerUpHandler>(press)) up->OnPointerUp(pointer_);
                // Forgetting the press keeps HandleUp from sending a second release.
                pointer_.pointerPress = nullptr;
            }
            // Cleared even when the drag's owner also took the press, so a drag never ends as a
            // click.
            pointer_.eligibleForClick = false;
        }
    }
    if (pointer_.dragging) {
        // Fetched again, since the handlers called above may have removed the object.
        if (GameObject* dragged = pointer_.pointerDrag.Get()) {
            if (auto* handler = FindHandler<DragHandler>(dragged)) handler->OnDrag(pointer_);
        }
    }
}

void EventSystem::HandleUp(glm::vec2 position) {
    if (!down_) return;
    // The last stretch is handled as a move while down_ is still set. A drag thus gets its final
    // position, and a jump past the threshold becomes a drag instead of a click.
    if (position != pointer_.position) HandleMove(position);
    down_ = false;
    pointer_.delta = {0.0f, 0.0f};
    // Needed even without a move, as the tree may have changed under a still pointer.
    UpdateRaycast(position);
    GameObject* press = pointer_.pointerPress.Get();
    if (press) {
        // The pressed element hears the release wherever it happens, so it cannot stay pressed.
        if (auto* up = FindHandler<PointerUpHandler>(press)) up->OnPointerUp(pointer_);
    }
    // A click needs the release over the element that took the press.
    GameObject* clickTarget = nullptr;
    // The search goes up from what lies under the release, so letting go over a button's label
    // still finds the button.
    FindHandler<PointerClickHandler>(pointer_.pointerCurrentRaycast.Get(), &clickTarget);
    if (press && pointer_.eligibleForClick && clickTarget == press) {
        ++pointer_.clickCount;
        if (auto* click = FindHandler<PointerClickHandler>(press)) click->OnPointerClick(pointer_);
    }
    // The drag state is cleared only after OnEndDrag, so handlers can still read it from the event
    // data.
    if (pointer_.dragging) {
        if (GameObject* dragged = pointer_.pointerDrag.Get()) {
            if (auto* end = FindHandler<EndDragHandler>(dragged)) end->OnEndDrag(pointer_);
        }
    }
    pointer_.dragging = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
}

}  // namespace engine

POMVALE_COMPONENT(engine::EventSystem, "EventSystem", engine::Component)
