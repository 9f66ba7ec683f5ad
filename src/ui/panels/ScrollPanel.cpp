/*
 * Stateless arithmetic that converts between entries and view positions and shapes coasting and
 * stick speed, from values the caller passes in.
 */
#include "ui/panels/ScrollPanel.hpp"

#include <cmath>
#include <numeric>

namespace zorbly::scrolling {

int nearestEntry(float bannerSpacePos, int count) {
    if (count <= 0) return 0;
    float whole = std::floor(bannerSpacePos);
    const float rest = bannerSpacePos - whole;
    // 2.5 stays at 2, which is even; 3.5 goes up to 4.
    if (rest > 0.5f || (rest == 0.5f && std::fmod(whole, 2.0f) != 0)) whole += 1;
    if (!(whole >= 0)) return 0;  // below the list, or not a number
    return whole > static_cast<float>(count - 1) ? count - 1 : static_cast<int>(whole);
}

float viewPositionForEntry(int index, float span) {
    if (span <= 0) return 1;
    // With five entries the span is 4, so entry 1 shows at 0.75.
    return 1 - static_cast<float>(index) / span;
}

float coastPosition(float start, float velocity, float target, float t, float duration) {
    const float carried = start + velocity * 0.75f * t * duration;
    // At t = 1 the pull is 1, so the coast ends on the target whatever the velocity.
    const float pull = std::clamp(t * t, 0.0f, 1.0f);
    return carried + (target - carried) * pull;
}

float stickSpeed(float velocity, const std::vector<float>& recent) {
    if (recent.empty()) return velocity;
    const float mean =
        std::accumulate(recent.begin(), recent.end(), 0.0f) / static_cast<float>(recent.size());
    return std::max(velocity, mean);
}

}  // namespace zorbly::scrolling
