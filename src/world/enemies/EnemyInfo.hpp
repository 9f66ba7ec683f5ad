#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Value.hpp"

namespace zorbly {

/// The flip-book frames of one enemy kind, as the configuration defines them.
struct AnimationInfo {
    std::string animID;
    float fps = 8;
    std::vector<std::string> frames;

    /// The frame at `index`, or the first one past the end; empty without frames.
    const std::string& frame(std::size_t index) const;
    std::string toString() const;
};

/// One kind of enemy as the configuration defines it: base health, score and free tags.
struct EnemyInfo {
    std::string enemyID;
    float health = 0;
    int score = 0;
    bool isBoss = false;
    std::vector<std::string> tags;
    std::string defaultGeometry;
    std::shared_ptr<AnimationInfo> myAnimation;
    engine::Value announcedID;  // the id as a death announces it, made once for all the kind's copies

    EnemyInfo(std::string id, float health, int score);

    bool matchesTag(std::string_view tag) const;
    bool matchesTags(std::span<const std::string> wanted) const;
    bool matchesHealth(float min, float max) const { return min <= health && health <= max; }
    void addTag(std::string_view tag);
    std::string toString() const;
};

}  // namespace zorbly
