#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/values/Vector2.hpp"

namespace engine {
class Camera;
class InputEvents;
class SceneObject;
class World;
}  // namespace engine

namespace playtest {

/// How a test pilot plays. `still` holds the pointer down where a run starts and never steers;
/// `novice` steers at the nearest enemy ahead and away from what would reach the plane soon, late
/// and with a shaky aim; `skilled` does the same at once, further ahead and with a steady aim. In a
/// day's mission both steer for what its goal asks to be caught, before the enemies.
enum class PilotKind : std::uint8_t { still, novice, skilled };
const char* pilotName(PilotKind kind);

/// A player who plays by what the screen shows, with the mouse alone: it reads the screens by
/// their panels and clicks their buttons, and in flight it sees the plane, the enemies and their
/// shots where they are drawn, and drags the pointer. It declines every continue and buys
/// nothing. Its chance is its own, apart from the game's.
class Pilot {
public:
    /// With `daily`, it plays the day's mission from the hangar rather than a run.
    Pilot(PilotKind kind, unsigned long long seed, bool daily = false);

    /// The pilot's turn, before a frame of the world.
    void act(engine::World& world, engine::InputEvents& events);
    /// A new launch: what was under way belonged to the old one.
    void relaunched();

    /// A thing seen on the screen, in pixels from the bottom left.
    struct Sighting {
        engine::Vector2 at;
        engine::Vector2 velocity;  // pixels a second, from its last few frames
        float radius = 0;
        bool enemy = false;         // an enemy's body, which can be shot; else its shot
        const void* who = nullptr;  // the same thing from frame to frame
    };
    /// What the screen showed in one frame.
    struct View {
        bool flying = false;
        engine::Vector2 plane;
        float planeRadius = 0;
        engine::Vector2 touchMin, touchMax;  // where the pointer steers, in pixels
        std::vector<Sighting> things;
        /// What the day's goal asks the plane to fly into: its stars, coins on a day of coins, and
        /// on any day the weapon pickups, which a day that starts without a gun needs.
        std::vector<Sighting> goals;
        int planeShots = 0;       // the plane's own, anywhere
        bool dayMission = false;  // a day's goal is shown
        bool ballUp = false;      // a ball of the day's goal is in play
    };
    /// Where the pilot wants the plane next, from what it saw: the plan alone, for tests.
    engine::Vector2 choose(const View& view, engine::Vector2 screen);

private:
    struct Params {
        int reactionFrames;   // how old what it acts on is
        int thinkFrames;      // how often it makes up its mind
        float lookAhead;      // seconds of threats it sees coming
        float aimError;       // pixels, standard deviation
        float handSpeed;      // pixels a second the pointer moves at most
        float margin;         // pixels kept clear round the plane
        float planeFraction;  // of the drawn plane, the part it takes for the hit box
    };
    static Params paramsOf(PilotKind kind);

    void useMenus(engine::World& world, engine::InputEvents& events);
    bool pressButton(engine::World& world, engine::InputEvents& events, const std::string& panel,
                     const std::string& button);
    void clickAt(engine::InputEvents& events, engine::Vector2 at);
    void fly(engine::World& world, engine::InputEvents& events);
    View look(engine::World& world);
    void seeGoals(engine::World& world, const engine::Camera& camera, engine::Vector2 size, View& view);
    void track(View& view);
    bool endangered(const View& view) const;
    void later(int frames, std::function<void(engine::InputEvents&)> what);
    float gaussian(float deviation) { return std::normal_distribution<float>(0, deviation)(random_); }

    PilotKind kind_;
    Params params_;
    bool daily_ = false;
    std::mt19937_64 random_;
    std::int64_t frame_ = 0;
    std::int64_t busyUntil_ = 0;  // a click under way, or a pause before the next
    std::vector<std::pair<std::int64_t, std::function<void(engine::InputEvents&)>>> pending_;
    // In flight.
    bool holding_ = false;
    engine::Vector2 pointer_;
    engine::Vector2 wanted_;                 // where the plane should go, as last decided
    std::optional<engine::Vector2> offset_;  // of the plane from the pointer, as learnt
    engine::Vector2 aimJitter_;
    std::int64_t nextJitter_ = 0;
    std::int64_t flyingSince_ = -1;
    std::int64_t heldSince_ = 0;
    std::int64_t lastFired_ = 0;
    std::int64_t chargingSince_ = -1;  // the hand lifted to charge the missiles
    /// Frames of a lifted finger that charge the missiles (a little over the game's two seconds).
    static constexpr std::int64_t missileChargeFrames = 140;
    std::deque<View> seen_;  // the last frames, newest last
    std::map<const void*, std::pair<engine::Vector2, engine::Vector2>> tracks_;  // last place, velocity
    std::map<std::string, std::int64_t> unknownScreens_;
    std::string screen_;  // the screen last looked at, before its button is pressed
};

}  // namespace playtest
