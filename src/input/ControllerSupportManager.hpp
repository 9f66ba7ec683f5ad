#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ActionSet.hpp"
#include "engine/input/Key.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "foundation/singletons/SingletonScript.hpp"

namespace engine {
class UIActionFeed;
namespace ui {
class GraphicRaycaster;
}
}  // namespace engine

namespace zorbly {

/// The scene's keyboard and gamepad reader: named actions with their bindings and the player's
/// rebound keys, the kind of input used last, the fire queries with reversed fire, and the UI
/// navigation direction of the frame.
class ControllerSupportManager : public Tarnwick::SingletonScript<ControllerSupportManager> {
public:
    enum class InputType : std::uint8_t { MouseOrTouch = 0, Keyboard = 1, Controller = 2 };
    using NavDirection = engine::ui::MoveDirection;
    using InputTypeChangedDelegate = std::function<void(InputType)>;

    /// The game's actions over one action set, with the five rebindable keys.
    class InputModuleActions : public engine::ActionSet {
    public:
        InputModuleActions();
        engine::Action &UISubmit, &UICancel, &UISpecial, &Menu, &ShowInfo;
        engine::Action &FlyLeft, &FlyRight, &FlyUp, &FlyDown;
        engine::Action &UINavigateLeft, &UINavigateRight, &UINavigateUp, &UINavigateDown;
        engine::Action &ScrollLeft, &ScrollRight, &ScrollUp, &ScrollDown;
        engine::Action &FlyAnalogLeft, &FlyAnalogRight, &UIAnalogLeft, &UIAnalogRight;
        engine::Action &FlyDiscreteLeft, &FlyDiscreteRight, &FlyDiscreteUp, &FlyDiscreteDown;
        engine::Action &UIDiscreteLeft, &UIDiscreteRight, &UIDiscreteUp, &UIDiscreteDown;
        engine::Action &PrevSection, &NextSection;
        engine::TwoAxisAction &Fly, &UINavigate, &Scroll;
        engine::Action &Fire, &MouseLeft, &MouseRight, &MouseUp, &MouseDown;
        /// "Fly Up", "Fly Down", "Fly Left", "Fly Right" and "Fire" to their keys.
        std::map<engine::Action*, engine::Key> currentKeys;
        std::function<void(engine::Key)> keyRebindCallback;
        std::function<void()> cancelRebindCallback;

        /// Listens for a new key for one of the five rebindable actions.
        void RebindKey(engine::Action& action, std::function<void(engine::Key)> onResult,
                       std::function<void()> onCancel);
        /// Whether another rebindable action than `action` has `key`.
        bool keyIsTaken(const engine::Action& action, engine::Key key) const;
    };

    engine::Ref<engine::UIActionFeed> InputModule;
    engine::Key arcadeFireKey = engine::Key::None;
    engine::Key arcadeUpKey = engine::Key::None;
    engine::Key arcadeDownKey = engine::Key::None;
    engine::Key arcadeLeftKey = engine::Key::None;
    engine::Key arcadeRightKey = engine::Key::None;
    bool reverseFireGamepadButton = false;
    bool reverseFireKey = false;
    float autoFireStartDelay = 0.5f;        // seconds
    float scrollWheelEventInterval = 0.3f;  // seconds
    NavDirection lastNavDirection = NavDirection::none;
    bool lastFlyWasDiscrete = false;
    bool lastUINavWasDiscrete = false;
    bool ControllerIsPluggedIn = false;
    InputType LastInputType = InputType::MouseOrTouch;
    InputType LastNonMouseInputType = InputType::Keyboard;
    double lastControllerCheckTime = -std::numeric_limits<double>::infinity();  // real seconds
    std::uint64_t prevInputTick = 0;
    double lastScrollWheelEventTime = 0;  // game seconds
    engine::Ref<engine::ui::GraphicRaycaster> raycaster;

    static void describe(engine::Type<ControllerSupportManager>& type);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    InputModuleActions* PlayerActions() const { return actions_.get(); }
    void addInputTypeChanged(const engine::Ref<engine::Object>& owner, InputTypeChangedDelegate callback);
    void removeInputTypeChanged(const engine::Ref<engine::Object>& owner);

    bool fireIsReversed() const;
    bool fireWasPressed() const;
    bool fireIsPressed() const;
    bool fireWasReleased() const;
    NavDirection currentNavDirection();
    bool navDirectionChanged() { return currentNavDirection() != lastNavDirection; }
    bool discreteUINav() const;
    bool discreteFly() const;
    bool usingScrollWheel() const;

    void SetFireButtonMode(bool reversed);
    void bootstrapDidComplete();

    /// The stored setting of a rebindable action's key.
    static std::string keySettingName(const engine::Action& action) { return action.name() + "_key"; }

private:
    struct Subscriber {
        engine::Ref<engine::Object> owner;
        InputTypeChangedDelegate callback;
    };
    engine::Routine everyFrame();
    void checkPluggedIn();
    InputType inputTypeFromActions() const;
    void followPointerInput(InputType type);
    void announce(InputType type);
    void noteInputActivity();
    void bindDefaults();
    void readStoredKeys();
    void listenOptions();
    bool reversedFor(InputType type) const;

    std::unique_ptr<InputModuleActions> actions_;
    std::vector<Subscriber> inputTypeChanged_;
    NavDirection currentNavDirection_ = NavDirection::none;
    std::int64_t lastNavCheckFrame = -1;
    engine::RoutineHandle everyFrame_;
};

}  // namespace zorbly
