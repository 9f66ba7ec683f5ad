/*
 * Implements the record of an enemy kind: tags are trimmed when added and compared as exact text,
 * and both types can print themselves on one line.
 */
#include "world/enemies/EnemyInfo.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "config/TextHelpers.hpp"

namespace zorbly {

const std::string& AnimationInfo::frame(std::size_t index) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    if (frames.empty()) return none;
    return index < frames.size() ? frames[index] : frames.front();
}

std::string AnimationInfo::toString() const {
    std::string text = fmt::format("{{fps:{}}} ", fps);
    for (const std::string& f : frames) text += f + " ";
    return text;
}

// defaultGeometry and announcedID copy the member enemyID, not the moved-from parameter, so
// enemyID must stay declared before them.
EnemyInfo::EnemyInfo(std::string id, float health, int score)
    : enemyID(std::move(id)), health(health), score(score), defaultGeometry(enemyID), announcedID(enemyID) {}

bool EnemyInfo::matchesTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// An empty list of wanted tags matches every kind.
bool EnemyInfo::matchesTags(std::span<const std::string> wanted) const {
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& tag) { return matchesTag(tag); });
}

void EnemyInfo::addTag(std::string_view tag) {
    tags.emplace_back(text::trim(tag));
    // Nothing here clears the flag again; " boss " counts too, since the stored tag is trimmed.
    if (matchesTag("boss")) isBoss = true;
}

std::string EnemyInfo::toString() const {
    if (!myAnimation) return fmt::format("{{{}}} {} {}[{}]", enemyID, health, score, defaultGeometry);
    return fmt::format("{{{}}} {} {}anim: {}", enemyID, health, score, myAnimation->toString());
}

}  // namespace zorbly
