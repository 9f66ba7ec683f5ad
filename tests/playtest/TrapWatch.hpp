#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/values/Vector2.hpp"

namespace engine {
class World;
}
namespace zorbly {
class Bullet;
}

namespace playtest {

/// Where the enemy shots and the plane were in one frame, on the ground plane (world x and z).
struct FieldFrame {
    struct Shot {
        engine::Vector2 at;
        float radius = 0;
    };
    engine::Vector2 plane;
    std::vector<Shot> shots;
};

/// Whether a plane at `frames.front().plane`, moving at `speed` units a second in a straight line
/// to any place of the zone and holding there, stays clear of every shot of every frame after.
/// `inZone` says which places the plane can be at; frames are 1/60 s apart.
bool hasWayOut(const std::vector<FieldFrame>& frames, float speed, float planeRadius,
               const std::function<bool(engine::Vector2)>& inZone);

/// Watches the armed shots (their spheres) round the plane during a run, and at a hit by a shot tells whether
/// the plane still had a way out a moment before: whether a hand that had seen the danger then could have got
/// clear at the speed of the keys. A hit with no way out is a trap of the content's making, not the pilot's.
class TrapWatch {
public:
    /// The moment looked back from the hit, a player's reaction, and the plane's speed with keys.
    static constexpr int leadFrames = 30;
    static constexpr float keySpeed = 9;  // units a second, the plane's top speed with keys

    void observe(engine::World& world);
    /// Whether the last hit by a shot had no way out; read once the plane is dead.
    bool lastHitWasTrap() const { return trapped_; }

private:
    void describeTrap(const std::function<bool(engine::Vector2)>& inZone) const;

    std::deque<FieldFrame> recent_;
    std::deque<std::vector<const void*>> who_;  // the shots of each frame of `recent_`, in order
    std::vector<zorbly::Bullet*> shots_;
    bool wasDead_ = false;
    bool trapped_ = false;
};

}  // namespace playtest
