#pragma once
#include <bit>
#include <cstdint>
#include <string>

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace playtest {

/// A checksum of a run: the pose and activity of every object and the player's values, folded in
/// frame after frame. Two runs that part anywhere give two digests; drawing never changes it.
class Digest {
public:
    void fold(const engine::World& world);
    std::string hex() const;

private:
    // A word at a time: each fold is a one-to-one map of the state, so two runs that part stay apart.
    void add(std::uint64_t word) {
        hash_ ^= word;
        hash_ *= 0x100000001b3ULL;
    }
    void add(float value) { add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void add(std::int64_t value) { add(static_cast<std::uint64_t>(value)); }
    void addTree(const engine::Transform& transform);
    void addPlayer(const engine::World& world);
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace playtest
