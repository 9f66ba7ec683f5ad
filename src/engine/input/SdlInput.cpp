/*
 * Connects an SDL window to Input. The Bridge listens to window events, translates SDL's codes,
 * ids and coordinates into the engine's, and queues the results; nothing reaches the readable
 * state until Input's next beginFrame. In the other direction, Input calls the same Bridge as its
 * MouseControl to show, confine or poll the pointer. Gamepads and fingers are followed by SDL id
 * in two maps, which live as long as the device or the touch does.
 */
#include "engine/input/SdlInput.hpp"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/input/Input.hpp"
#include "engine/input/VirtualPad.hpp"
#include "engine/platform/Window.hpp"

namespace engine {

namespace {
// Keys whose SDL key code is not in a run of letters, digits or function keys.
const std::unordered_map<SDL_Keycode, Key>& namedKeys() {
    // Built once, on first use. Keypad 0 is listed here because SDL places it after keypad 9,
    // while Key has Pad0 before Pad1; F13 to F15 are not in one run with F12 in SDL either.
    static const std::unordered_map<SDL_Keycode, Key> keys = {
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_LGUI, Key::LeftCommand},
        {SDLK_RGUI, Key::RightCommand},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_BACKQUOTE, Key::Backquote},
        {SDLK_MINUS, Key::Minus},
        {SDLK_EQUALS, Key::Equals},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_LEFTBRACKET, Key::LeftBracket},
        {SDLK_RIGHTBRACKET, Key::RightBracket},
        {SDLK_BACKSLASH, Key::Backslash},
        {SDLK_SEMICOLON, Key::Semicolon},
        {SDLK_QUOTE, Key::Quote},
        {SDLK_RETURN, Key::Return},
        {SDLK_COMMA, Key::Comma},
        {SDLK_PERIOD, Key::Period},
        {SDLK_SLASH, Key::Slash},
        {SDLK_SPACE, Key::Space},
        {SDLK_INSERT, Key::Insert},
        {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LEFT, Key::LeftArrow},
        {SDLK_RIGHT, Key::RightArrow},
        {SDLK_UP, Key::UpArrow},
        {SDLK_DOWN, Key::DownArrow},
        {SDLK_NUMLOCKCLEAR, Key::Numlock},
        {SDLK_KP_DIVIDE, Key::PadDivide},
        {SDLK_KP_MULTIPLY, Key::PadMultiply},
        {SDLK_KP_MINUS, Key::PadMinus},
        {SDLK_KP_PLUS, Key::PadPlus},
        {SDLK_KP_ENTER, Key::PadEnter},
        {SDLK_KP_PERIOD, Key::PadPeriod},
        {SDLK_CLEAR, Key::Clear},
        {SDLK_KP_EQUALS, Key::PadEquals},
        {SDLK_F13, Key::F13},
        {SDLK_F14, Key::F14},
        {SDLK_F15, Key::F15},
        {SDLK_MODE, Key::AltGr},
        {SDLK_CAPSLOCK, Key::CapsLock},
        {SDLK_KP_0, Key::Pad0},
    };
    return keys;
}

// Runs that have the same order in SDL and in Key are mapped by distance: SDLK_c lies 2 after
// SDLK_a, so it gives Key::A + 2, which is Key::C. A code found nowhere gives Key::None, which
// Input drops.
Key keyOf(SDL_Keycode code) {
    auto offset = [](SDL_Keycode from, Key first, SDL_Keycode c) { return Key(int(first) + int(c - from)); };
    if (code >= SDLK_a && code <= SDLK_z) return offset(SDLK_a, Key::A, code);
    if (code >= SDLK_0 && code <= SDLK_9) return offset(SDLK_0, Key::Key0, code);
    if (code >= SDLK_F1 && code <= SDLK_F12) return offset(SDLK_F1, Key::F1, code);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return offset(SDLK_KP_1, Key::Pad1, code);
    auto found = namedKeys().find(code);
    return found == namedKeys().end() ? Key::None : found->second;
}

// Buttons outside the standard fifteen give an empty result and are not queued.
std::optional<PadButton> padButtonOf(Uint8 button) {
    static const std::map<Uint8, PadButton> buttons = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::face1},
        {SDL_CONTROLLER_BUTTON_B, PadButton::face2},
        {SDL_CONTROLLER_BUTTON_X, PadButton::face3},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::face4},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::leftBumper},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::rightBumper},
        {SDL_CONTROLLER_BUTTON_START, PadButton::start},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::menu},
        {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::options},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::leftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::rightStick},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::dpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::dpadRight},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::dpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::dpadDown},
    };
    auto found = buttons.find(button);
    return found == buttons.end() ? std::nullopt : std::optional(found->second);
}

DeviceStyle styleOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
            return DeviceStyle::xbox360;
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return DeviceStyle::xboxOne;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return DeviceStyle::playStation;
        // Controllers of other types still work; only the style shown in prompts is the general
        // one.
        default:
            return DeviceStyle::otherPad;
    }
}

std::optional<MouseButton> mouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::middle;
        case SDL_BUTTON_X1:
            return MouseButton::back;
        case SDL_BUTTON_X2:
            return MouseButton::forward;
        default:
            return std::nullopt;
    }
}
}  // namespace

/// Hears the window's events and turns them into input events; does what input asks of the pointer.
class SdlInput::Bridge final : public WindowListener, public MouseControl {
public:
    Bridge(Window& window, Input& input, const std::string& virtualPadCommands)
        : window_(window), events_(input.events()) {
        // If the gamepad subsystem fails to start, keyboard, mouse and touch go on without it. The
        // result is kept because the destructor may only quit what was started here.
        padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (padsStarted_ && !virtualPadCommands.empty())
            virtualPad_ = std::make_unique<VirtualPad>(virtualPadCommands);
    }
    ~Bridge() override {
        for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
        // Reset by hand, since members are otherwise destroyed after this body, when the subsystem
        // has already been quit. Controllers are closed before that for the same reason.
        virtualPad_.reset();
        if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void windowEvent(const SDL_Event& event) override;
    void focusChanged(bool focused) override {
        // Lets Input release what is held, as the key-up events may go to another window from now
        // on.
        if (!focused) events_.focusLost();
    }

    void setCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
    void setConfined(bool confined) override {
        if (SDL_Window* window = SDL_GetKeyboardFocus())
            SDL_SetWindowGrab(window, confined ? SDL_TRUE : SDL_FALSE);
    }
    void setRelative(bool relative) override { SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE); }
    void poll(InputEvents& events) override;

private:
    // Drawable pixels for each window unit: a window 1280 wide with 2560 pixels gives 2. The lower
    // bound of 1 keeps a window of zero width from dividing by zero.
    float scale() const { return float(window_.drawableWidth()) / float(std::max(window_.width(), 1)); }
    /// Window units from the top left to pixels from the bottom left.
    Vector2 toScreen(float x, float y) const {
        // SDL counts y downwards, the engine upwards. At scale 2 and a drawable height of 1440,
        // the point (100, 50) becomes (200, 1340).
        return {x * scale(), float(window_.drawableHeight()) - y * scale()};
    }
    void mouseMotion(const SDL_MouseMotionEvent& motion);
    void finger(const SDL_TouchFingerEvent& finger, TouchPhase phase);
    int freeFingerNumber() const;
    void padAdded(int joystickIndex);
    void padRemoved(SDL_JoystickID id);
    void padAxis(const SDL_ControllerAxisEvent& axis);

    Window& window_;
    // Refers to the queue inside the Input given to the constructor, which must still exist
    // whenever an event arrives.
    InputEvents& events_;
    bool padsStarted_ = false;
    // Follows the window's enter and leave events and tells poll() when to ask for the pointer
    // itself.
    bool outside_ = false;
    // Each entry is an open controller that the Bridge must close, on removal or at the end.
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    // From SDL's finger ids to the small numbers that Input sees.
    std::map<SDL_FingerID, int> fingers_;
    std::unique_ptr<VirtualPad> virtualPad_;
};

void SdlInput::Bridge::windowEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's key repeats are left out; text fields still get repeated characters
            // through the text events.
            if (!event.key.repeat) events_.key(keyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            events_.text(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            mouseMotion(event.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers
            if (auto button = mouseButtonOf(event.button.button))
                events_.mouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            // The mouse events that SDL makes up from touches are skipped, here as for buttons and
            // motion, or a finger would count twice. The precise values keep fractions of a step.
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                events_.wheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            finger(event.tfinger, TouchPhase::began);
            break;
        case SDL_FINGERMOTION:
            finger(event.tfinger, TouchPhase::moved);
            break;
        case SDL_FINGERUP:
            finger(event.tfinger, TouchPhase::ended);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL puts a device index in which; for a removed one, and for
            // buttons and axes, it is the instance id. Hence padAdded looks the id up itself.
            padAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = padButtonOf(event.cbutton.button))
                events_.padButton(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(event.caxis);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) outside_ = true;
            if (event.window.event == SDL_WINDOWEVENT_ENTER) outside_ = false;
            break;
        default:
            break;
    }
}

void SdlInput::Bridge::mouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    events_.mouseMoved(toScreen(float(motion.x), float(motion.y)),
                       Vector2(float(motion.xrel), -float(motion.yrel)) * scale());
}

void SdlInput::Bridge::poll(InputEvents& events) {
    // Comes before the early returns, so the virtual pad advances each frame wherever the pointer
    // is.
    if (virtualPad_) virtualPad_->frame();
    // Inside the window, motion events already tell the position, and in relative mode the
    // position means nothing.
    if (!outside_ || SDL_GetRelativeMouseMode()) return;
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window) return;
    int globalX = 0, globalY = 0, windowX = 0, windowY = 0;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(window, &windowX, &windowY);
    // The difference makes the position relative to the window: a pointer at 250 with the window
    // at 300 gives x = -50 before scaling. The zero delta leaves mouseDelta() as the real motion
    // events made it.
    events.mouseMoved(toScreen(float(globalX - windowX), float(globalY - windowY)), {});
}

void SdlInput::Bridge::finger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    auto entry = fingers_.find(finger.fingerId);
    // A finger not yet known gets a number whatever its phase. The number is chosen before the
    // entry is inserted, so the new finger doesn't count as taking one.
    if (entry == fingers_.end()) entry = fingers_.emplace(finger.fingerId, freeFingerNumber()).first;
    // SDL gives touch positions as fractions of the window, so they are multiplied by the drawable
    // size without scale(). On 1000 by 800 pixels, (0.25, 0.25) becomes (250, 600).
    const Vector2 position{finger.x * float(window_.drawableWidth()),
                           (1 - finger.y) * float(window_.drawableHeight())};
    events_.touch(entry->second, phase, position);
    // Done after the event is queued, since it reads the entry. The number is then free for the
    // next finger, and Input makes a quick reuse wait a frame.
    if (phase == TouchPhase::ended) fingers_.erase(entry);
}

/// Fingers are numbered from 0 as they touch, each taking the lowest number free.
int SdlInput::Bridge::freeFingerNumber() const {
    int number = 0;
    // Tries 0, 1, 2 and so on against all fingers down: with 0 and 2 taken, the result is 1.
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [number](const auto& f) { return f.second == number; }))
        ++number;
    return number;
}

void SdlInput::Bridge::padAdded(int joystickIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(joystickIndex);
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts how often a controller is opened. One that is already known was opened a second
    // time above, so the extra reference is given back and no event is queued.
    if (controllers_.contains(id)) return SDL_GameControllerClose(controller);
    controllers_[id] = controller;
    // The name can be null for a controller that SDL has no name for.
    const char* name = SDL_GameControllerName(controller);
    events_.padAdded(id, name ? name : "Gamepad", styleOf(controller));
}

void SdlInput::Bridge::padRemoved(SDL_JoystickID id) {
    auto found = controllers_.find(id);
    // Also covers a device that was never opened here, so Input hears only of pads it was told
    // about.
    if (found == controllers_.end()) return;
    SDL_GameControllerClose(found->second);
    controllers_.erase(found);
    events_.padRemoved(id);
}

void SdlInput::Bridge::padAxis(const SDL_ControllerAxisEvent& axis) {
    static const std::map<Uint8, std::pair<PadAxis, float>> axes = {
        {SDL_CONTROLLER_AXIS_LEFTX, {PadAxis::leftX, 1.0f}},
        {SDL_CONTROLLER_AXIS_LEFTY, {PadAxis::leftY, -1.0f}},
        {SDL_CONTROLLER_AXIS_RIGHTX, {PadAxis::rightX, 1.0f}},
        {SDL_CONTROLLER_AXIS_RIGHTY, {PadAxis::rightY, -1.0f}},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, {PadAxis::leftTrigger, 1.0f}},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, {PadAxis::rightTrigger, 1.0f}},
    };
    auto found = axes.find(axis.axis);
    if (found == axes.end()) return;
    const auto [which, sign] = found->second;
    // SDL's sticks have y growing downwards, so those two axes change sign. A stick pushed fully
    // up reads -32768 and becomes about 1.00003, which Input clamps to 1; 16384 on an x axis gives
    // about 0.5.
    events_.padAxis(axis.which, which, sign * float(axis.value) / 32767.0f);  // y up
}

SdlInput::SdlInput(Window& window, Input& input, const std::string& virtualPadCommands)
    : bridge_(std::make_shared<Bridge>(window, input, virtualPadCommands)) {
    window.addListener(*bridge_);
    // Input shares ownership of the Bridge, and at once applies its current cursor settings
    // through it.
    input.setMouseControl(bridge_);
    // Kept for the destructor, so the window must outlive this object.
    window_ = &window;
}

// The window holds the listener by reference, so it is taken off before this object gives up its
// share of the Bridge.
SdlInput::~SdlInput() { window_->removeListener(*bridge_); }

}  // namespace engine
