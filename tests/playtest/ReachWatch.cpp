#include "ReachWatch.hpp"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Bounds.hpp"
#include "engine/values/Plane.hpp"
#include "game/GameController.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/PlayerController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/movers/Movement.hpp"

namespace playtest {

namespace {
constexpr float stepSeconds = 1.0f / 60.0f;
}  // namespace

void ReachWatch::observe(engine::World& world) {
    auto* game = world.findObjectOfType<zorbly::GameController>();
    const zorbly::PlayerController* player = game && game->hasBooted ? game->player.get() : nullptr;
    auto* collector = world.findObjectOfType<zorbly::TouchEventCollector>();
    const engine::Camera* camera = collector ? collector->playerCamera.get() : nullptr;
    if (!player || player->isDead || !game->playerIsActive || !camera || !game->enemyContainer) {
        out_.clear();
        wingspan_.reset();
        return;
    }
    // The plane's guns reach as far to the side as its wings; measured once a run.
    if (!wingspan_) {
        const std::optional<engine::Bounds> box = collector->planeBox();
        wingspan_ = box ? box->extents.x : 0.0f;
    }
    // A new window shape lays the field out anew: the enemies in play move to their new places.
    const engine::Screen& screen = engine::Screen::current();
    if (screen.width != width_ || screen.height != height_) {
        width_ = screen.width;
        height_ = screen.height;
        quietFrames_ = static_cast<int>(settleSeconds / stepSeconds);
        out_.clear();
    }
    if (game->gameIsPaused) return;  // nothing moves, and no time passes in play
    if (quietFrames_ > 0) {
        --quietFrames_;
        return;
    }
    // The plane's zone on the screen, laid on the plane's own height: the widest it can go.
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const engine::Plane ground({0, 1, 0}, player->transform().position());
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const float x : {collector->screenPointMin.x, collector->screenPointMax.x})
        for (const float y : {collector->screenPointMin.y, collector->screenPointMax.y}) {
            const engine::Ray ray = camera->screenPointToRay({x * w, y * h, 0});
            if (const auto along = ground.raycast(ray)) {
                left = std::min(left, ray.getPoint(*along).x);
                right = std::max(right, ray.getPoint(*along).x);
            }
        }
    if (left > right) return;
    left -= *wingspan_;
    right += *wingspan_;
    for (Stretch& stretch : out_) stretch.seen = false;
    for (engine::Transform* child : game->enemyContainer->transform().children()) {
        engine::SceneObject& object = child->sceneObject();
        const auto* enemy = object.getComponent<zorbly::EnemyController>();
        if (!enemy || enemy->killed || !enemy->canBeHit || !object.isActiveInHierarchy() ||
            !enemy->mainCollider || (enemy->mover && enemy->mover->fleeing))
            continue;
        // One whose middle is off the screen is on its way in or out.
        const engine::Bounds body = enemy->mainCollider->bounds();
        const engine::Vector3 seen = camera->worldToViewportPoint(body.center);
        if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
        if (body.max().x >= left && body.min().x <= right) continue;
        auto stretch = std::ranges::find(out_, &object, &Stretch::enemy);
        if (stretch == out_.end()) stretch = out_.insert(out_.end(), {&object, 0, true});
        stretch->seen = true;
        const float seconds = static_cast<float>(++stretch->frames) * stepSeconds;
        if (seconds > graceSeconds) {
            float& most = kinds_[enemy->enemyID];
            most = std::max(most, seconds);
        }
    }
    std::erase_if(out_, [](const Stretch& stretch) { return !stretch.seen; });
}

}  // namespace playtest
