#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace playtest {

/// Watches the enemies in play against the stretch of the field the plane can reach: an enemy
/// whose body stands wholly to the side of every place the plane's wings can fly to cannot be
/// lined up with and shot, and stands off the play column. It counts, by kind, how long enemies
/// stood there while in play (hit box on, not leaving), on the play camera of whatever window shape
/// the game has; a change of shape lets the enemies settle before they count again.
class ReachWatch {
public:
    /// Longer than this out of reach, in game seconds, and an enemy counts as having left the column:
    /// a swoop or a turn may carry one past the edge for a moment.
    static constexpr float graceSeconds = 1.0f;
    /// After the window changes shape, the enemies in play take this long to reach their new places.
    static constexpr float settleSeconds = 5.0f;

    void observe(engine::World& world);
    /// The enemy kinds that stood out of reach for longer than `graceSeconds` at a stretch, each
    /// with its longest stretch in seconds.
    const std::map<std::string, float>& kindsOutOfReach() const { return kinds_; }

private:
    struct Stretch {
        const engine::SceneObject* enemy;
        int frames;  // out of reach in a row, up to now
        bool seen;   // this frame
    };
    std::vector<Stretch> out_;  // the enemies out of reach now; few, and its room is kept
    std::map<std::string, float> kinds_;
    std::optional<float> wingspan_;  // half of it, from the plane's middle
    int width_ = 0, height_ = 0;     // of the window, as last seen
    int quietFrames_ = 0;            // left to wait after the window changed shape
};

}  // namespace playtest
