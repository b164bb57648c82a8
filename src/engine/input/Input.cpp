/*
 * Queues raw pointer, key and text events and turns them, once per frame, into the state that the
 * getters read. The Push functions only append to pending; BeginFrame, run by the hook that Attach
 * adds, resets the one-frame flags and applies carried events first, then pending ones. Events
 * that would hide a press or a release go to carried and are tried again next frame. All of it
 * lives in one static InputState without locking, so every caller shares the same input.
 */
#include "engine/input/Input.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

struct RawEvent {
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text } kind;
    glm::vec2 point{0.0f};
    KeyCode key = KeyCode::None;
    std::string text{};
};

constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
    std::vector<RawEvent> pending;
    std::vector<RawEvent> carried;  // events that belong to the next frame
    bool touching = false;          // finger 0 is on the screen (or leaves it this frame)
    Touch touch;
    glm::vec2 lastPosition{0.0f};
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
    std::string text;
};

InputState& State() {
    static InputState state;
    return state;
}

// Clamps to the last slot, so no key value can index past the arrays.
std::size_t KeyIndex(KeyCode key) { return std::min(static_cast<std::size_t>(key), kKeyCount - 1); }

void Push(RawEvent event) { State().pending.push_back(std::move(event)); }

}  // namespace

int Input::TouchCount() { return State().touching ? 1 : 0; }

// Another index, or no touch, gives a default Touch whose phase is Began, so callers need
// TouchCount to tell it from a real press.
Touch Input::GetTouch(int index) {
    const auto& state = State();
    return index == 0 && state.touching ? state.touch : Touch{};
}

glm::vec2 Input::MousePosition() { return State().lastPosition; }

bool Input::GetMouseButton(int button) {
    const auto& state = State();
    if (button == 1) return GetKey(KeyCode::MouseRight);
    // In the frame of its release the touch still counts in TouchCount, but the button no longer
    // reads as held.
    return button == 0 && state.touching && state.touch.phase != TouchPhase::Ended &&
           state.touch.phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    const auto& state = State();
    if (button == 1) return GetKeyDown(KeyCode::MouseRight);
    return button == 0 && state.touching && state.touch.phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const auto& state = State();
    if (button == 1) return GetKeyUp(KeyCode::MouseRight);
    return button == 0 && state.touching &&
           (state.touch.phase == TouchPhase::Ended || state.touch.phase == TouchPhase::Canceled);
}

bool Input::GetKey(KeyCode key) { return State().held[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return State().down[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().up[KeyIndex(key)]; }
const std::string& Input::InputString() { return State().text; }

void Input::PushPointerDown(glm::vec2 point) { Push({RawEvent::Kind::Down, point, KeyCode::None, {}}); }
void Input::PushPointerMove(glm::vec2 point) { Push({RawEvent::Kind::Move, point, KeyCode::None, {}}); }
void Input::PushPointerUp(glm::vec2 point) { Push({RawEvent::Kind::Up, point, KeyCode::None, {}}); }
void Input::PushPointerCancel() { Push({RawEvent::Kind::Cancel, {}, KeyCode::None, {}}); }
void Input::PushKey(KeyCode key, bool isDown) {
    Push({isDown ? RawEvent::Kind::KeyDown : RawEvent::Kind::KeyUp, {}, key, {}});
}
void Input::PushText(const std::string& utf8) { Push({RawEvent::Kind::Text, {}, KeyCode::None, utf8}); }

void Input::Attach(World& world) {
    world.AddSystem(FramePhase::Input, [](World& w) { BeginFrame(w.GetTime().RealTimeSinceStart()); });
}

void Input::BeginFrame(double realTime) {
    auto& state = State();
    // A touch that ended last frame is gone now; one that stays down is stationary until it moves.
    if (state.touching && (state.touch.phase == TouchPhase::Ended || state.touch.phase == TouchPhase::Canceled))
        state.touching = false;
    // Taken before the events are applied, so the delta covers all moves of the frame together.
    const glm::vec2 before = state.touch.position;
    bool began = false;
    bool ended = false;
    state.down.fill(false);
    state.up.fill(false);
    state.text.clear();

    // Carried events are older than pending ones, so they go first; the swap also empties carried
    // for this frame's deferrals.
    std::vector<RawEvent> events;
    events.swap(state.carried);
    events.insert(events.end(), std::make_move_iterator(state.pending.begin()),
                  std::make_move_iterator(state.pending.end()));
    state.pending.clear();

    // A press and its release in one frame would never be seen as pressed, so a change that would
    // undo one made this frame waits for the next frame, with every later event of its kind: the
    // pointer and each key keep their own order. Text is never held back.
    bool pointerHeld = false;
    // Take down, up, down of one key in one frame: the first is applied, the up is deferred and
    // sets this flag, and the last waits behind it. The next frame applies the up and defers the
    // down again, so the three changes spread over three frames.
    std::array<bool, kKeyCount> keyHeld{};
    for (RawEvent& event : events) {
        bool defer = false;
        switch (event.kind) {
            case RawEvent::Kind::Down:
                // A press after this frame's release waits, so the ended touch is seen before a
                // new one replaces it. A second press while the pointer is down is dropped.
                defer = pointerHeld || ended;
                if (!defer && !state.touching) {
                    state.touching = true;
                    began = true;
                    state.touch = Touch{0, event.point, {0.0f, 0.0f}, TouchPhase::Began, realTime};
                }
                break;
            case RawEvent::Kind::Move:
                // Moves after the release wait too, or they would shift the position at which the
                // touch ended.
                defer = pointerHeld || ended;
                if (!defer) {
                    if (state.touching) state.touch.position = event.point;
                    state.lastPosition = event.point;
                }
                break;
            case RawEvent::Kind::Up:
            case RawEvent::Kind::Cancel:
                // A release in the frame of its press waits one frame, so the touch is seen as
                // Began.
                defer = pointerHeld || (state.touching && began);
                if (!defer && state.touching && !ended) {
                    // A cancel brings no position of its own, so the touch stays at its last one.
                    if (event.kind == RawEvent::Kind::Up) state.touch.position = event.point;
                    state.touch.phase = event.kind == RawEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                    ended = true;
                }
                break;
            case RawEvent::Kind::KeyDown: {
                auto k = KeyIndex(event.key);
                defer = keyHeld[k] || state.up[k];
                if (!defer) {
                    // A repeated down event for a key already held, such as keyboard auto-repeat,
                    // sets no new down flag.
                    if (!state.held[k]) state.down[k] = true;
                    state.held[k] = true;
                }
                keyHeld[k] = keyHeld[k] || defer;
                break;
            }
            case RawEvent::Kind::KeyUp: {
                auto k = KeyIndex(event.key);
                defer = keyHeld[k] || state.down[k];
                if (!defer) {
                    if (state.held[k]) state.up[k] = true;
                    state.held[k] = false;
                }
                keyHeld[k] = keyHeld[k] || defer;
                break;
            }
            case RawEvent::Kind::Text:
                state.text += event.text;
                break;
        }
        // One flag serves the whole pointer, so a deferred press also holds back the moves and the
        // release behind it.
        if (event.kind == RawEvent::Kind::Down || event.kind == RawEvent::Kind::Move ||
            event.kind == RawEvent::Kind::Up || event.kind == RawEvent::Kind::Cancel)
            pointerHeld = pointerHeld || defer;
        if (defer) state.carried.push_back(std::move(event));
    }

    // Settled after the loop because a press or release outranks movement: moves in the frame of a
    // press change the position but leave the delta at zero.
    if (state.touching) {
        state.lastPosition = state.touch.position;
        if (began) {
            state.touch.phase = TouchPhase::Began;
            state.touch.deltaPosition = {0.0f, 0.0f};
        } else if (!ended) {
            state.touch.deltaPosition = state.touch.position - before;
            state.touch.phase = state.touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        } else {
            state.touch.deltaPosition = state.touch.position - before;
        }
    }
}

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
