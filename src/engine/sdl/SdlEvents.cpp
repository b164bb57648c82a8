/*
 * Drains SDL's event queue in Poll and passes the results to the listeners, while the Push
 * functions put made-up events into that same queue for Poll to find. Pointer positions are
 * brought to window coordinates first, and Touch then converts them to screen points. The mouse
 * and the fingers share one touch: holder_ says which of them owns it, and the others are ignored
 * until the owner lets go. The event subsystem has to be running before events are pushed or
 * polled, either through a window or through StartAlone.
 */
#include "engine/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine::sdl {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Read in both directions with the first match winning, so the order matters where a KeyCode
// stands twice. SDLK_ESCAPE and SDLK_AC_BACK both arrive as Escape, but Escape is pushed as
// SDLK_ESCAPE; in the same way Return is pushed as SDLK_RETURN and not as the keypad's key.
constexpr KeyPair kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F11, KeyCode::F11},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_a, KeyCode::A},
    {SDLK_c, KeyCode::C},
    {SDLK_v, KeyCode::V},
    {SDLK_x, KeyCode::X},
    {SDLK_z, KeyCode::Z},
};

KeyCode FromSdl(SDL_Keycode sdl) {
    for (const KeyPair& pair : kKeys) {
        if (pair.sdl == sdl) return pair.key;
    }
    // Poll doesn't report None to the key listener, so a key outside the table goes unnoticed.
    return KeyCode::None;
}

// A KeyCode outside the table, such as MouseRight, becomes SDLK_UNKNOWN. Poll turns that back into
// None, so pushing it as a key reaches no listener; the right button has to go through
// PushMouseButton.
SDL_Keycode ToSdl(KeyCode key) {
    for (const KeyPair& pair : kKeys) {
        if (pair.key == key) return pair.sdl;
    }
    return SDLK_UNKNOWN;
}

// SDL counts the starts and stops of a subsystem. This flag pairs one start with one stop, however
// often StartAlone is called, and keeps StopAlone from undoing a start made elsewhere.
bool gStartedAlone = false;

}  // namespace

bool SdlEvents::StartAlone() {
    if (gStartedAlone) return true;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        base::Log::Errorf("no event queue: {}", SDL_GetError());
        return false;
    }
    gStartedAlone = true;
    return true;
}

void SdlEvents::StopAlone() {
    if (!gStartedAlone) return;
    gStartedAlone = false;
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Scales window coordinates to output pixels, then lets ScreenFit turn pixels into screen points.
// With a window of 800 x 600 and an output of 1600 x 1200, the point (400, 300) becomes pixel
// (800, 600). Without a window size the point is taken as a pixel already, which also avoids a
// division by zero.
glm::vec2 SdlEvents::WindowToScreen(glm::vec2 point) const {
    const glm::ivec2 window = geometry_.windowSize ? geometry_.windowSize() : glm::ivec2(0);
    const glm::ivec2 output = geometry_.outputSize ? geometry_.outputSize() : window;
    const glm::vec2 pixel =
        window.x > 0 && window.y > 0 ? point * glm::vec2(output) / glm::vec2(window) : point;
    return ScreenFit::Of(output).PixelToPoint(pixel);
}

// The same steps backwards: pixel (800, 600) of a 1600 x 1200 output becomes (400, 300) in an 800
// x 600 window. Here the output size is the divisor, so that is the size checked for zero.
glm::vec2 SdlEvents::ScreenToWindow(glm::vec2 point) const {
    const glm::ivec2 window = geometry_.windowSize ? geometry_.windowSize() : glm::ivec2(0);
    const glm::ivec2 output = geometry_.outputSize ? geometry_.outputSize() : window;
    const glm::vec2 pixel = ScreenFit::Of(output).PointToPixel(point);
    return output.x > 0 && output.y > 0 ? pixel * glm::vec2(window) / glm::vec2(output) : pixel;
}

// SDL reports fingers as fractions of the window: 0.25 across a window 800 wide is 200. This
// brings them to the mouse's coordinates, so that Touch treats both alike.
glm::vec2 SdlEvents::FingerToWindow(float x, float y) const {
    const glm::ivec2 window = geometry_.windowSize ? geometry_.windowSize() : glm::ivec2(0);
    return {x * static_cast<float>(window.x), y * static_cast<float>(window.y)};
}

void SdlEvents::Touch(TouchPhase phase, glm::vec2 windowPoint) {
    if (listeners_.touch) listeners_.touch(phase, WindowToScreen(windowPoint));
}

// The second button is a key of its own: it never touches, so play and gestures never see it.
void SdlEvents::RightButton(bool down, glm::vec2 windowPoint) {
    // Only a change of state goes on, so a second press without a release between them sends no
    // second key event.
    if (rightHeld_ == down) return;
    rightHeld_ = down;
    // The position goes out before the key, so the listeners know where the pointer is when the
    // button arrives. While a touch is held this is left out, as it would put a stray move into
    // that drag.
    if (holder_ == Holder::None) Touch(TouchPhase::Moved, windowPoint);
    if (listeners_.key) listeners_.key(KeyCode::MouseRight, down);
}

void SdlEvents::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (listeners_.quit) listeners_.quit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // No earlier state is remembered here, so the listener can hear the same value
                    // twice, for instance when minimising also takes the focus away. It has to
                    // cope with repeats.
                    if (listeners_.pause) listeners_.pause(true);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                           event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    if (listeners_.pause) listeners_.pause(false);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Repeats from a held key are dropped, so the key listener gets one down for each
                // press.
                if (event.key.repeat) break;
                const bool down = event.type == SDL_KEYDOWN;
                const KeyCode key = FromSdl(event.key.keysym.sym);
                if (key != KeyCode::None && listeners_.key) listeners_.key(key, down);
                // An input field reads the erase key as text, in order with what is typed.
                if (down && key == KeyCode::Backspace && SDL_IsTextInputActive() && listeners_.text)
                    listeners_.text("\b");
                break;
            }
            case SDL_TEXTINPUT:
                // The listener gets a view into this event's own buffer, which the next event
                // overwrites; text that is to be kept must be copied during the call.
                if (listeners_.text) listeners_.text(event.text.text);
                break;
            // A mouse that a touch screen drives arrives as the fingers themselves.
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_RIGHT) {
                    RightButton(true, {event.button.x, event.button.y});
                    break;
                }
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                // A press that finds the touch taken never becomes the holder, so its motion and
                // release are ignored below as well.
                if (holder_ != Holder::None) break;
                holder_ = Holder::Mouse;
                Touch(TouchPhase::Began, {event.button.x, event.button.y});
                break;
            case SDL_MOUSEMOTION:
                // While only the second button is held the pointer moves without touching.
                if (event.motion.which != SDL_TOUCH_MOUSEID && rightHeld_ && holder_ == Holder::None) {
                    Touch(TouchPhase::Moved, {event.motion.x, event.motion.y});
                    break;
                }
                if (event.motion.which == SDL_TOUCH_MOUSEID || holder_ != Holder::Mouse) break;
                Touch(TouchPhase::Moved, {event.motion.x, event.motion.y});
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_RIGHT) {
                    RightButton(false, {event.button.x, event.button.y});
                    break;
                }
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                // A release counts only if its press began the touch. Otherwise letting go of the
                // mouse would end a finger's touch.
                if (holder_ != Holder::Mouse) break;
                holder_ = Holder::None;
                Touch(TouchPhase::Ended, {event.button.x, event.button.y});
                break;
            // One touch only: a finger that lands while another touch is down is ignored for its
            // whole life.
            case SDL_FINGERDOWN:
                if (holder_ != Holder::None) break;
                holder_ = Holder::Finger;
                // Remembered so that motion and release can be matched to the finger that began
                // the touch. It means something only while holder_ is Finger.
                finger_ = event.tfinger.fingerId;
                Touch(TouchPhase::Began, FingerToWindow(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                if (holder_ != Holder::Finger || event.tfinger.fingerId != finger_) break;
                Touch(TouchPhase::Moved, FingerToWindow(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (holder_ != Holder::Finger || event.tfinger.fingerId != finger_) break;
                holder_ = Holder::None;
                Touch(TouchPhase::Ended, FingerToWindow(event.tfinger.x, event.tfinger.y));
                break;
            default:
                break;
        }
    }
}

// The point is in window coordinates and loses its fraction: 10.7 becomes 10. A device id other
// than SDL_TOUCH_MOUSEID makes Poll take the event for a real mouse.
void SdlEvents::PushMouseButton(glm::vec2 point, bool down, bool right) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = 0;
    event.button.button = right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(point.x);
    event.button.y = static_cast<Sint32>(point.y);
    SDL_PushEvent(&event);
}

// The held flag only fills in SDL's button state, which Poll doesn't read. Poll goes by the
// presses it has handled, so a drag needs a PushMouseButton first; with no button down the motion
// reaches no listener.
void SdlEvents::PushMouseMotion(glm::vec2 point, bool held) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = 0;
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
    event.motion.x = static_cast<Sint32>(point.x);
    event.motion.y = static_cast<Sint32>(point.y);
    SDL_PushEvent(&event);
}

// The same finger id has to be used from Began to Ended, because Poll drops motion and release
// from any finger but the one that began the touch.
void SdlEvents::PushFinger(std::int64_t finger, TouchPhase phase, glm::vec2 fraction) {
    SDL_Event event{};
    event.type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
                 : phase == TouchPhase::Moved ? SDL_FINGERMOTION
                                              : SDL_FINGERUP;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = fraction.x;
    event.tfinger.y = fraction.y;
    event.tfinger.pressure = phase == TouchPhase::Ended ? 0.0f : 1.0f;
    SDL_PushEvent(&event);
}

void SdlEvents::PushKey(KeyCode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = ToSdl(key);
    SDL_PushEvent(&event);
}

// Poll turns this into the pause listener's call: losing the focus gives true, gaining it gives
// false.
void SdlEvents::PushFocus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
}

// Long text is cut into several events, so the text listener can be called more than once for one
// push: 70 ASCII bytes arrive as 31, 31 and 8. Where a cut would land on a UTF-8 continuation byte
// it moves back: a two-byte character at bytes 30 and 31 leaves 30 bytes in the first event and
// opens the second.
void SdlEvents::PushText(std::string_view utf8) {
    std::size_t start = 0;
    while (start < utf8.size()) {
        // One event holds fewer than 32 bytes; a cut never falls inside a character.
        std::size_t end = std::min(utf8.size(), start + sizeof(SDL_TextInputEvent::text) - 1);
        while (end < utf8.size() && end > start && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        utf8.copy(event.text.text, end - start, start);
        SDL_PushEvent(&event);
        start = end;
    }
}

void SdlEvents::PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace engine::sdl
