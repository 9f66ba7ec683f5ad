#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/input/InputEvents.hpp"
#include "engine/scene/WorldSystem.hpp"

namespace engine {

class ActionSet;
class World;

/// One button for one frame: held, and whether it went down or up in this frame.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    /// False when the button already changed in this frame: the event waits for the next one.
    bool press();
    bool release();
    bool changed() const { return pressed || released; }
};

/// A finger on the screen.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::began;
    Vector2 position;
    Vector2 delta;  // since the last frame
    /// 1 for a first tap; a touch that begins soon after a tap ended close by counts on from it.
    int tapCount = 1;
};

/// A gamepad, plugged in. After it is unplugged it stays one frame, released, then leaves.
struct Pad {
    int id = 0;
    std::string name;
    DeviceStyle style = DeviceStyle::otherPad;
    bool connected = true;
    std::array<ButtonState, padButtonCount> buttons{};
    std::array<float, padAxisCount> axes{};  // raw, before dead zones
};

/// Something that can hold input: the keyboard, the mouse or a gamepad.
struct InputDevice {
    int id = 0;  // a gamepad's id; -1 for the keyboard, -2 for the mouse
    std::string name;
    DeviceStyle style = DeviceStyle::keyboard;
};

/// What the interface hears of pointers: the mouse's left button (pointer -1) and each finger.
/// Input hands them, and the wheel, to the scene's interface input module at the start of each frame.
struct PointerInput {
    enum class Kind : std::uint8_t { down, move, up };
    Kind kind = Kind::move;
    int pointer = -1;
    Vector2 position;  // screen pixels from the bottom left
};
inline constexpr int mousePointer = -1;

/// The window's side of the mouse: what input asks of the system pointer. Tests leave it out.
class MouseControl {
public:
    virtual ~MouseControl() = default;
    virtual void setCursorVisible(bool visible) = 0;
    virtual void setConfined(bool confined) = 0;
    virtual void setRelative(bool relative) = 0;
    /// Called at the start of each frame: may queue where the pointer is while outside the window.
    virtual void poll(InputEvents& events) { (void)events; }
};

/// The player's keys, mouse, touches and gamepads, read at the start of each frame from the queued
/// events, and the same for every reader until the next. A press and release that both come
/// between two frames are seen in turn, one frame each, so nothing is lost and nothing is seen twice
/// when frames catch up. Losing focus releases everything held.
class Input final : public WorldSystem {
public:
    Input() = default;
    ~Input() override;
    /// The input system of the current world; a world without one gets an idle one that hears nothing.
    static Input& current();

    InputEvents& events() { return events_; }
    void setMouseControl(std::shared_ptr<MouseControl> control);

    void beginFrame() override;
    void applicationPaused(bool paused) override;

    // ---- Keys -------------------------------------------------------------------------------------
    bool key(Key key) const { return keys_[index(key)].held; }
    bool keyDown(Key key) const { return keys_[index(key)].pressed; }
    bool keyUp(Key key) const { return keys_[index(key)].released; }
    bool anyKey() const;
    bool anyKeyDown() const;
    /// Text typed in this frame, for text fields.
    const std::string& typedText() const { return typed_; }

    // ---- Mouse ------------------------------------------------------------------------------------
    bool mouseButton(MouseButton button) const { return mouse_[index(button)].held; }
    bool mouseButtonDown(MouseButton button) const { return mouse_[index(button)].pressed; }
    bool mouseButtonUp(MouseButton button) const { return mouse_[index(button)].released; }
    /// Screen pixels from the bottom left; outside the window it goes on past its edges.
    Vector2 mousePosition() const { return mousePosition_; }
    /// Relative motion in pixels in this frame, y up; also while the pointer is relative or confined.
    Vector2 mouseDelta() const { return mouseDelta_; }
    /// Wheel steps in this frame; y is away from the player.
    Vector2 wheel() const { return wheel_; }
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool visible);
    bool cursorConfined() const { return confined_; }
    void setCursorConfined(bool confined);
    bool relativeMouse() const { return relative_; }
    void setRelativeMouse(bool relative);

    // ---- Touches and pointers ---------------------------------------------------------------------
    std::span<const Touch> touches() const { return touches_; }
    std::span<const PointerInput> pointerInputs() const { return pointers_; }
    /// When off, a finger that touches while another is down is ignored until it lifts.
    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }
    /// A tap is a touch that lifts within `tapInterval` unscaled seconds and `tapRadius` inches of
    /// where it began; the next touch that begins within the same time and distance of it counts on.
    float tapInterval = 0.4f;
    float tapRadius = 0.25f;

    // ---- Gamepads ---------------------------------------------------------------------------------
    std::span<const Pad> pads() const { return pads_; }
    /// The gamepad used last (or the first plugged in), or none.
    const Pad* activePad() const;
    /// A stick with its round dead zone taken out: zero inside it, growing from there to 1.
    Vector2 stick(const Pad& pad, bool right) const;
    float trigger(const Pad& pad, bool right) const;
    float deadZone = 0.2f;
    float triggerDeadZone = 0.1f;

    /// The keyboard, the mouse and each gamepad plugged in.
    std::vector<InputDevice> devices() const;
    /// A key, a gamepad button, a trigger or a stick out of its dead zone is held.
    bool anyNonMouseHeld() const;
    /// A mouse button or a finger went down, or the wheel turned, in this frame. Touch counts as mouse.
    bool mouseOrTouchUsed() const { return mouseOrTouchUsed_; }

private:
    friend class ActionSet;
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t index(MouseButton button) { return static_cast<std::size_t>(button); }
    void startFrame();
    void feedInterface() const;
    bool apply(const InputEvent& event);
    bool applyKey(const InputEvent& event);
    bool applyMouseButton(const InputEvent& event);
    void applyMouseMoved(const InputEvent& event);
    bool applyTouch(const InputEvent& event);
    void addPad(const InputEvent& event);
    bool removePad(int id);
    bool applyPadButton(const InputEvent& event);
    void applyPadAxis(const InputEvent& event);
    bool releaseAll();
    Pad* findPad(int id);
    Touch* findTouch(int finger);
    int tapCountFor(Vector2 position, double now) const;
    void endTap(const Touch& touch, double now);

    InputEvents events_;
    std::shared_ptr<MouseControl> control_;
    std::array<ButtonState, keyCount> keys_{};
    std::array<ButtonState, mouseButtonCount> mouse_{};
    Vector2 mousePosition_, mouseDelta_, wheel_;
    std::vector<Touch> touches_;
    struct TapStart {
        int finger;
        Vector2 position;
        double time;
    };
    std::vector<TapStart> tapStarts_;
    struct LastTap {
        Vector2 position;
        double time = 0;
        int count = 0;  // 0: none to count on from
    } lastTap_;
    std::vector<PointerInput> pointers_;
    std::vector<Pad> pads_;
    int activePad_ = -1;
    std::string typed_;
    bool cursorVisible_ = true, confined_ = false, relative_ = false, multiTouch_ = true;
    bool mouseOrTouchUsed_ = false;
    std::vector<ActionSet*> sets_;
};

}  // namespace engine
