/*
 * Keeps a short rolling record of the plane and the armed enemy shots, and judges from it whether
 * a deadly hit could have been dodged. Each call of observe adds one frame while the plane lives.
 * On the first frame of a death by a shot, withMomentAfter extends the record a little into the
 * future and hasWayOut tries straight escapes through it. If none is clear, the hit is marked as a
 * trap and described on stderr. The deques recent_ and who_ must grow, shrink and clear together,
 * since their indexes pair each position with its shot.
 */
#include "TrapWatch.hpp"

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

#include "engine/physics/Collider.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Bounds.hpp"
#include "game/GameController.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/PlayerController.hpp"
#include "player/bullets/Bullet.hpp"

namespace playtest {

namespace {

// Together these give 32 * 8 = 256 places to try, 11.25 degrees apart, besides staying put.
constexpr int directions = 32;
constexpr int distances = 8;
constexpr int extrapolatedFrames = 12;  // a moment past the hit: clear then is not clear for long

float distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool clearAlong(const std::vector<FieldFrame>& frames, engine::Vector2 start, engine::Vector2 heading,
                float reach, float speed, float planeRadius) {
    // Frame 0 is the starting point, so shots are tested from frame 1 on.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // At speed 9 the plane gains 0.15 units a frame until it has flown `reach`, then holds
        // there while the remaining frames are still tested.
        const float flown = std::min(reach, speed * static_cast<float>(i) / 60.0f);
        const engine::Vector2 plane = start + heading * flown;
        for (const FieldFrame::Shot& shot : frames[i].shots)
            if (distance(plane, shot.at) <= shot.radius + planeRadius) return false;
    }
    return true;
}

/// The frames seen, then the shots of the last one carried on along their last step.
std::vector<FieldFrame> withMomentAfter(const std::deque<FieldFrame>& seen,
                                        const std::vector<const void*>& lastWho,
                                        const std::vector<const void*>& beforeWho) {
    std::vector<FieldFrame> frames(seen.begin(), seen.end());
    if (frames.size() < 2) return frames;
    frames.reserve(frames.size() + static_cast<std::size_t>(extrapolatedFrames));  // keeps `last` in place
    const FieldFrame& last = frames.back();
    const FieldFrame& before = frames[frames.size() - 2];
    // Shots are matched by address rather than index, because the list can change between frames
    // as shots come and go.
    std::map<const void*, engine::Vector2> was;
    for (std::size_t i = 0; i < before.shots.size() && i < beforeWho.size(); ++i)
        was[beforeWho[i]] = before.shots[i].at;
    // Steps start at zero, so a shot that first appears in the last frame is held still in the
    // added ones.
    std::vector<engine::Vector2> steps(last.shots.size());
    for (std::size_t i = 0; i < last.shots.size() && i < lastWho.size(); ++i)
        if (auto found = was.find(lastWho[i]); found != was.end())
            steps[i] = last.shots[i].at - found->second;
    // Each added frame is worked out from the last seen one, not from the one before it: a shot
    // moving 0.1 a frame is 1.2 further on at k = 12.
    for (int k = 1; k <= extrapolatedFrames; ++k) {
        FieldFrame next{.plane = last.plane, .shots = last.shots};
        for (std::size_t i = 0; i < next.shots.size(); ++i)
            next.shots[i].at += steps[i] * static_cast<float>(k);
        frames.push_back(std::move(next));
    }
    return frames;
}

}  // namespace

// Tries staying put first, then nearer places before farther ones, and stops at the first clear
// path. With no frames there is nothing to dodge and the answer is true.
bool hasWayOut(const std::vector<FieldFrame>& frames, float speed, float planeRadius,
               const std::function<bool(engine::Vector2)>& inZone) {
    if (frames.empty()) return true;
    const engine::Vector2 start = frames.front().plane;
    // The farthest the plane can fly in the time covered. The 31 frames seen and 12 added make 42
    // steps, so 9 * 42 / 60 = 6.3 units, tried in eighths of about 0.79.
    const float most = speed * static_cast<float>(frames.size() - 1) / 60.0f;
    if (clearAlong(frames, start, {0, 0}, 0, speed, planeRadius)) return true;
    for (int d = 1; d <= distances; ++d) {
        const float reach = most * static_cast<float>(d) / distances;
        for (int a = 0; a < directions; ++a) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(a) / directions;
            const engine::Vector2 heading{std::cos(angle), std::sin(angle)};
            // The zone is asked about the end of the flight, not the points on the way.
            if (!inZone(start + heading * reach)) continue;
            if (clearAlong(frames, start, heading, reach, speed, planeRadius)) return true;
        }
    }
    return false;
}

// What closed in on the plane, as the look back began: each shot near it, who fired it, where it was
// against the plane and how it flew, and which ways the edges of its part of the screen barred.
void TrapWatch::describeTrap(const std::function<bool(engine::Vector2)>& inZone) const {
    // Needs two frames in the record; observe calls this only when more than leadFrames are held.
    const FieldFrame& first = recent_.front();
    const FieldFrame& next = recent_[1];
    std::map<const void*, engine::Vector2> then;
    for (std::size_t i = 0; i < next.shots.size() && i < who_[1].size(); ++i)
        then[who_[1][i]] = next.shots[i].at;
    const engine::Vector2 plane = first.plane;
    std::string barred;
    for (const auto& [name, step] :
         {std::pair{"left", engine::Vector2{-1, 0}}, std::pair{"right", engine::Vector2{1, 0}},
          std::pair{"back", engine::Vector2{0, -1}}, std::pair{"ahead", engine::Vector2{0, 1}}})
        if (!inZone(plane + step)) barred += std::string(barred.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "trap: the plane at (%.1f, %.1f), edges within a unit: %s\n", plane.x, plane.y,
                 barred.empty() ? "none" : barred.c_str());
    for (std::size_t i = 0; i < first.shots.size() && i < who_.front().size(); ++i) {
        const engine::Vector2 at = first.shots[i].at - plane;
        // Positions are relative to the plane here, so this leaves out shots more than 6 units
        // away.
        if (std::hypot(at.x, at.y) > 6) continue;
        const auto* shot = static_cast<const zorbly::Bullet*>(who_.front()[i]);
        const auto later = then.find(who_.front()[i]);
        // One frame's movement times 60 gives units a second: a step of 0.15 is 9. A shot absent
        // from the second frame is printed with zero velocity.
        const engine::Vector2 velocity =
            later == then.end() ? engine::Vector2{} : (later->second - first.shots[i].at) * 60.0f;
        std::fprintf(stderr, "trap:   %s at (%.1f, %.1f) flying (%.1f, %.1f), radius %.2f\n",
                     shot->firedBy.c_str(), at.x, at.y, velocity.x, velocity.y, first.shots[i].radius);
    }
}

void TrapWatch::observe(engine::World& world) {
    auto* game = world.findObjectOfType<zorbly::GameController>();
    const zorbly::PlayerController* player = game && game->hasBooted ? game->player.get() : nullptr;
    if (!player) return;
    const bool dead = player->isDead;
    // Judged once, on the change from alive to dead. The verdict is reset first, so a death by
    // anything but a shot, or one too early to judge, does not keep the previous answer.
    if (dead && !wasDead_) {
        trapped_ = false;
        if (player->killedByShot && recent_.size() > leadFrames) {
            auto* collector = world.findObjectOfType<zorbly::TouchEventCollector>();
            const engine::Camera* camera = collector ? collector->playerCamera.get() : nullptr;
            const float height = player->transform().position().y;
            const engine::Screen& screen = engine::Screen::current();
            const engine::Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
            // A place is projected at the plane's own height and compared with the collector's
            // bounds, which are fractions of the screen and so are scaled by its size. Without a
            // camera or collector, every place is allowed.
            auto inZone = [&](engine::Vector2 at) {
                if (!camera || !collector) return true;
                const engine::Vector3 seen = camera->worldToScreenPoint({at.x, height, at.y});
                return seen.z > 0 && seen.x >= collector->screenPointMin.x * size.x &&
                       seen.x <= collector->screenPointMax.x * size.x &&
                       seen.y >= collector->screenPointMin.y * size.y &&
                       seen.y <= collector->screenPointMax.y * size.y;
            };
            // Used when no sphere is found on the collider mount. Otherwise half the width of the
            // sphere's bounds is taken as its radius.
            float planeRadius = 0.3f;
            if (player->colliderMount)
                if (auto* box = player->colliderMount->getComponentInChildren<engine::SphereCollider>())
                    planeRadius = box->bounds().extents.x;
            // The last two lists of who_ belong to the last two frames of recent_, which the
            // extension compares to get each shot's step.
            trapped_ = !hasWayOut(withMomentAfter(recent_, who_.back(), who_[who_.size() - 2]), keySpeed,
                                  planeRadius, inZone);
            if (trapped_) describeTrap(inZone);
        }
        recent_.clear();
        who_.clear();
    }
    wasDead_ = dead;
    // A break in play empties the record, so the frames held come from one unbroken stretch of
    // active play.
    if (dead || !game->playerIsActive) {
        recent_.clear();
        who_.clear();
        return;
    }
    // The oldest frame's room is taken for the new one, so that watching allocates nothing.
    FieldFrame frame;
    std::vector<const void*> who;
    // The record tops out at leadFrames + 1 = 31 frames, which span 30 steps or half a second.
    if (recent_.size() > leadFrames) {
        frame = std::move(recent_.front());
        who = std::move(who_.front());
        recent_.pop_front();
        who_.pop_front();
        // Moved-in lists still hold the oldest frame's shots; they are emptied before being filled
        // again.
        frame.shots.clear();
        who.clear();
    }
    const engine::Vector3 plane = player->transform().position();
    frame.plane = {plane.x, plane.z};
    shots_.clear();
    world.findObjectsOfType(shots_);
    for (const zorbly::Bullet* shot : shots_) {
        if (!shot->sceneObject().isActiveInHierarchy() || shot->isExploded || shot->firedBy == "player")
            continue;
        // Only what can hurt now: a bomb's collider waits out its warning, and beams, boxes
        // that warn before they light, are left to their warning.
        const auto* ball = dynamic_cast<const engine::SphereCollider*>(shot->myCollider.get());
        if (!ball || !ball->isActiveAndEnabled()) continue;
        const engine::Bounds bounds = ball->bounds();
        // Position and address are pushed as a pair, which keeps the indexes of both lists in
        // step.
        frame.shots.push_back({{bounds.center.x, bounds.center.z}, bounds.extents.x});
        who.push_back(shot);
    }
    recent_.push_back(std::move(frame));
    who_.push_back(std::move(who));
}

}  // namespace playtest
