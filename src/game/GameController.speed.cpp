/*
 * Works out how fast the game runs, where a point lies relative to the screen and the cull
 * markers, and which enemies can be picked. Speed is a product of factors, some computed on
 * request and some held in members that change handlers such as proModeDidChange refresh. Screen
 * tests share one projection to viewport coordinates, where 0 to 1 spans the view, while culling
 * compares world x and z with four marker objects. setCullPositions moves the left and right
 * markers to fit the camera, so the side culling tests follow whatever it placed last. Enemy
 * queries walk the children of enemyContainer afresh on each call.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"
#include "engine/values/Plane.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
constexpr float longestClockStep = 0.1f;  // seconds; a stalled frame adds no more than this

// A missing object reads as a default vector, so a culling test against an unassigned marker still
// gets a position to compare with.
engine::Vector3 positionOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->transform().position() : engine::Vector3{};
}

// The controller's own camera comes first, then the engine's main one. With no camera at all the
// result is (-1, -1, 0), whose y fails every range test below, so the point counts as off screen.
engine::Vector3 viewportPoint(engine::Vector3 position) {
    const GameController* game = GameController::instance();
    const engine::Camera* camera = game && game->mainCamera ? game->mainCamera.get() : engine::Camera::main();
    return camera ? camera->worldToViewportPoint(position) : engine::Vector3{-1, -1, 0};
}

std::string pointText(engine::Vector3 p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }

bool inUnit(float value) { return value >= 0 && value <= 1; }
}  // namespace

void GameController::update() {
    // The clock stands still while the player is inactive or the game is paused. A frame of 0.25 s
    // adds only 0.1.
    if (playerIsActive && !gameIsPaused) elapsedGameTime += std::min(world().deltaTime(), longestClockStep);
}

// gamePlaySpeed is rebuilt here from the difficulty on each call and keeps only the difficulty and
// fast-reflexes parts. The other factors go into the returned value alone, so they don't pile up
// from call to call.
float GameController::GetGamePlaySpeed() {
    gamePlaySpeed = difficultyGameplaySpeed();
    // A reduction in percent: 25 turns a speed of 8 into 6.
    if (const std::optional<float> percent = fastReflexesPercent()) gamePlaySpeed *= 1 - *percent / 100;
    const float factor = accelerationModifierIsActive() ? accelerationModSpeedFactor : 1;
    return factor * gamePlaySpeed * globalTimeScale() * currentProModeTimeScale * sidekickTimeFactor();
}

float GameController::globalTimeScale() {
    const float count = playlistCount();
    // The curve is evaluated again only when the playlist count has moved. Both counts are floats,
    // hence the approximate comparison.
    if (engine::mathf::approximately(count, pCount)) return cacheTimeValue;
    pCount = count;
    cacheTimeValue = countVsTimeScale.evaluate(count);
    return cacheTimeValue;
}

// Grows as the time scale shrinks: a scale of 0.25 gives 1 / 0.125 = 8, and a scale of 1 gives 1.
// The scale must not be zero.
float GameController::ProModeTimeBulletScale() const { return 1 / std::pow(currentProModeTimeScale, 1.5f); }

// Has to run whenever pro mode changes, because the speed and bullet scale read the stored factor
// and don't ask for the mode again. Outside pro mode the factor is 1, which leaves both products
// alone.
void GameController::proModeDidChange() {
    currentProModeTimeScale = proModeIsActive() ? proModeTimeScale : 1;
}

// A setting that was never stored reads as 0, which means off; only a stored 1 turns the mode on.
void GameController::goldModeDidChange() {
    goldMode = world().platform().settings->getInt("GoldModeEnabled", 0) == 1;
}

// gamePlaySpeed holds this value until the next GetGamePlaySpeed, which overwrites it; normalSpeed
// is left alone there.
void GameController::setGameSpeed(float newSpeed) { normalSpeed = gamePlaySpeed = newSpeed; }

bool GameController::isOnScreen(engine::Vector3 worldPosition) {
    const engine::Vector3 v = viewportPoint(worldPosition);
    const engine::Screen& screen = engine::Screen::current();
    const float r = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    // Screens taller than 1.8:1 let a point stand a little beyond either side.
    const float allowance = r > 1.8f ? (r / 1.778f - 1) * 0.5f : 0;
    // On a 2:1 screen the allowance is (2 / 1.778 - 1) * 0.5, about 0.062, so x may run from
    // -0.062 to 1.062. The vertical range gets no such margin.
    return inUnit(v.y) && v.x >= -allowance && v.x <= 1 + allowance;
}

// Stricter than isOnScreen on tall screens, as x gets no allowance here.
bool GameController::positionIsInViewFrustrum(engine::Vector3 position) {
    const engine::Vector3 v = viewportPoint(position);
    return inUnit(v.x) && inUnit(v.y);
}

bool GameController::positionIsInFiringRange(engine::Vector3 position) {
    const engine::Vector3 v = viewportPoint(position);
    const GameController* game = instance();
    const float backstop = game ? game->canShootBackstop : 0.3f;
    return inUnit(v.x) && v.y >= backstop && v.y <= 1;
}

bool GameController::positionIsOutsideCullingBounds(engine::Vector3 position) {
    return positionIsOutsideCullingBounds(position, false, false, false, true);
}

// The lower bound is tested whatever the flags say; they only add the upper bound and the two
// sides, the sides as a pair.
bool GameController::positionIsOutsideCullingBounds(engine::Vector3 position, bool checkUpperBounds,
                                                    bool checkLeftAndRight) {
    if (positionIsOutsideCullingBounds(position, false, false, false, true)) return true;
    if (checkUpperBounds && positionIsOutsideCullingBounds(position, true, false, false, false)) return true;
    return checkLeftAndRight && positionIsOutsideCullingBounds(position, false, true, true, false);
}

bool GameController::positionIsOutsideCullingBounds(engine::Vector3 position, bool checkUpper, bool checkLeft,
                                                    bool checkRight, bool checkLower) {
    const GameController* game = instance();
    // Without a controller there are no bounds, so nothing counts as outside. The comparisons
    // below are strict: a point exactly on a marker is still inside, and its height y plays no
    // part.
    if (!game) return false;
    return (checkLower && position.z < positionOf(game->lowerCullingTransform).z) ||
           (checkUpper && position.z > positionOf(game->upperCullingTransform).z) ||
           (checkRight && position.x > positionOf(game->rightCullingTransform).x) ||
           (checkLeft && position.x < positionOf(game->leftCullingTransform).x);
}

void GameController::setCullPositions() {
    if (!leftCullingTransform || !rightCullingTransform) return;
    // The defaults are taken once, before the first move. Taken again later, they would be the
    // already shifted markers, and the limit on how far in the sides may come would drift with
    // them.
    if (!defaultLeftCullPos) {
        defaultLeftCullPos = positionOf(leftCullingTransform);
        defaultRightCullPos = positionOf(rightCullingTransform);
        VDebug::Log("Default left cull point: " + pointText(*defaultLeftCullPos));
        VDebug::Log("Default right cull point: " + pointText(*defaultRightCullPos));
    }
    // A horizontal plane at the left marker's height. Both sides are projected onto it, so
    // calculated points share one height.
    const engine::Plane plane({0, 1, 0}, positionOf(leftCullingTransform));
    // The viewport points sit at the top edge, a tenth of the screen's width beyond the left and
    // right sides.
    placeCullPoint(leftCullingTransform, plane, {-0.1f, 1, 1}, *defaultLeftCullPos, -1, "left");
    placeCullPoint(rightCullingTransform, plane, {1.1f, 1, 1}, *defaultRightCullPos, 1, "right");
}

// The outward sign lets one comparison serve both sides. For the left, with -1 and a default x of
// -5, a candidate at -6 compares as 6 > 5 and is used, while one at -4 compares as 4 > 5 and the
// default stays.
void GameController::placeCullPoint(const engine::Ref<engine::SceneObject>& point, const engine::Plane& plane,
                                    engine::Vector3 viewport, engine::Vector3 fallback, float outward,
                                    std::string_view side) {
    // Starting from the fallback covers both a missing camera and a ray that doesn't meet the
    // plane.
    engine::Vector3 candidate = fallback;
    const engine::Camera* camera = mainCamera ? mainCamera.get() : nullptr;
    if (camera) {
        const engine::Ray ray = camera->viewportPointToRay(viewport);
        if (const std::optional<float> distance = plane.raycast(ray)) {
            candidate = ray.getPoint(*distance);
            VDebug::Log("Calculated " + std::string(side) + " cull point: " + pointText(candidate));
        }
    }
    // The sides follow the screen's top edge but never come closer to the middle than the defaults.
    point->transform().setPosition(candidate.x * outward > fallback.x * outward ? candidate : fallback);
}

std::string GameController::currentTerrainTag() { return terrainTag(); }

// Lists enemies that are alive and active, whether or not they can be targeted. The entries are
// plain pointers, so use them before the enemies can be destroyed.
std::vector<engine::SceneObject*> GameController::currentlyActiveEnemies() const {
    std::vector<engine::SceneObject*> enemies;
    if (!enemyContainer) return enemies;
    for (engine::Transform* child : enemyContainer->transform().children()) {
        const EnemyController* enemy = child->sceneObject().getComponent<EnemyController>();
        if (enemy && !enemy->killed && child->sceneObject().isActiveInHierarchy())
            enemies.push_back(&child->sceneObject());
    }
    return enemies;
}

void GameController::currentlyTargetableEnemyControllers(
    std::vector<engine::Ref<EnemyController>>& into) const {
    // Cleared before the container check, so a caller that reuses its vector never keeps enemies
    // from an earlier call.
    into.clear();
    if (!enemyContainer) return;
    for (engine::Transform* child : enemyContainer->transform().children()) {
        EnemyController* enemy = child->sceneObject().getComponent<EnemyController>();
        if (enemy && !enemy->killed && enemy->canBeTargeted()) into.emplace_back(enemy);
    }
}

// Counted, then the one drawn found by a second walk: guns ask at every shot, and no list is made.
engine::SceneObject* GameController::randomEnemyTarget() const {
    if (!enemyContainer) return nullptr;
    const auto targetable = [](const engine::Transform* child) -> EnemyController* {
        EnemyController* enemy = child->sceneObject().getComponent<EnemyController>();
        return enemy && !enemy->killed && enemy->canBeTargeted() ? enemy : nullptr;
    };
    const auto children = enemyContainer->transform().children();
    // Counting and picking share one predicate, so the number drawn indexes the same enemies that
    // were counted.
    const auto count = static_cast<int>(std::ranges::count_if(children, targetable));
    if (count == 0) return nullptr;
    // Runs down on targetable children only. With three of them and a draw of 1, the first lowers
    // it to 0 and the second is returned.
    int chosen = engine::World::current().random().range(0, count);
    for (const engine::Transform* child : children)
        if (EnemyController* enemy = targetable(child); enemy && chosen-- == 0) return &enemy->sceneObject();
    return nullptr;
}

}  // namespace zorbly
