#pragma once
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
    void add(const void* bytes, std::size_t size);
    void add(float value) { add(&value, sizeof value); }
    void add(std::int64_t value) { add(&value, sizeof value); }
    void addTree(const engine::Transform& transform);
    void addPlayer(const engine::World& world);
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;  // FNV-1a
};

}  // namespace playtest
