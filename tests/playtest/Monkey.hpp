#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/values/Vector2.hpp"

namespace engine {
class InputEvents;
class World;
}  // namespace engine

namespace playtest {

/// A player with no idea: seeded random taps, drags, keys, gamepad input, window resizes, trips to
/// the background and, now and then, closing the game. Its chance is its own, apart from the game's.
class Monkey {
public:
    /// What the monkey does to the program around the game.
    struct Hands {
        std::function<void(int width, int height)> resize;
        std::function<void()> quit;
    };
    Monkey(unsigned long long seed, Hands hands) : random_(seed), hands_(std::move(hands)) {}

    /// The monkey's turn, before a frame of the world.
    void act(engine::World& world, engine::InputEvents& events);
    /// While the game is in the background no frame runs, as with a real window.
    bool isAway() const { return awayUntil_ > frame_; }
    /// A new launch: what was under way belonged to the old one.
    void relaunched() {
        pending_.clear();
        awayUntil_ = 0;
        padPlugged_ = false;
    }

private:
    using Later = std::function<void(engine::World&, engine::InputEvents&)>;
    void startSomething(engine::World& world, engine::InputEvents& events);
    void tap(engine::InputEvents& events);
    void drag(engine::InputEvents& events);
    void key(engine::InputEvents& events);
    void pad(engine::InputEvents& events);
    void resize();
    void leave(engine::World& world, engine::InputEvents& events);
    void later(int frames, Later what);
    engine::Vector2 somewhere();
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::mt19937_64 random_;
    Hands hands_;
    int width_ = 540, height_ = 960;
    bool padPlugged_ = false;
    std::int64_t frame_ = 0;
    std::int64_t awayUntil_ = 0;
    std::vector<std::pair<std::int64_t, Later>> pending_;
};

}  // namespace playtest
