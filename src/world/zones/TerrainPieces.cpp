/*
 * Places terrain tiles on a grid, picks a template's key, slides the terrain against the player's
 * sideways position and runs a turning piece with changing faces. The pieces work separately, each
 * driven by its own engine calls. The turning piece has a life cycle: a reset starts its routine,
 * which turns and changes the face at each interval, and a death fires its guns and stops it.
 */
#include "world/zones/TerrainPieces.hpp"

#include <cmath>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "player/guns/AutoGun.hpp"

namespace zorbly {

ENGINE_REGISTER(TerrainTile);
ENGINE_REGISTER(TerrainTemplate);
ENGINE_REGISTER(TerrainSideToSide);
ENGINE_REGISTER(TerrainTileFactory);
ENGINE_REGISTER(TetronimoController);

void TerrainTile::describe(engine::Type<TerrainTile>& type) {
    type.field<&TerrainTile::xPosition>("xPosition")
        .field<&TerrainTile::zPosition>("zPosition")
        .field<&TerrainTile::gridSize>("gridSize");
}

void TerrainTile::moveToIndex(int x, int z) {
    xPosition = x;
    zPosition = z;
    transform().setLocalPosition({static_cast<float>(x) * gridSize, 0, static_cast<float>(z) * gridSize});
}

bool TerrainTile::isAtPosition(engine::Vector3 position) const {
    return static_cast<int>(std::floor(position.x / gridSize)) == xPosition &&
           static_cast<int>(std::floor(position.z / gridSize)) == zPosition;
}

void TerrainTemplate::describe(engine::Type<TerrainTemplate>& type) {
    type.field<&TerrainTemplate::gizmoColor>("gizmoColor")
        .field<&TerrainTemplate::terrainSize>("terrainSize")
        .field<&TerrainTemplate::randomKeys>("randomKeys");
}

void TerrainTemplate::awake() {
    // With no keys to draw from, templateKey keeps the value it had.
    if (randomKeys.empty()) return;
    templateKey =
        randomKeys[static_cast<std::size_t>(world().random().range(0, static_cast<int>(randomKeys.size())))];
}

void TerrainSideToSide::describe(engine::Type<TerrainSideToSide>& type) {
    type.field<&TerrainSideToSide::playerTarget>("playerTarget")
        .field<&TerrainSideToSide::maxX>("maxX")
        .field<&TerrainSideToSide::minX>("minX")
        .field<&TerrainSideToSide::followSpeed>("followSpeed");
}

void TerrainSideToSide::awake() { myDestination = transform().position(); }

void TerrainSideToSide::update() {
    GameController* game = GameController::instance();
    if (game && game->gameIsPaused) return;
    // Without a target the player counts as centred, so the destination stays where it is.
    const float playerX = playerTarget ? playerTarget->transform().position().x : 0.0f;
    const float step = world().deltaTime() * followSpeed;
    // The terrain moves opposite to the player, up to maxX or minX. Within 0.015 of the centre
    // neither branch runs, which keeps small offsets from moving it.
    if (playerX < -0.015f) myDestination.x = std::min(myDestination.x + step, maxX);
    if (playerX > 0.015f) myDestination.x = std::max(myDestination.x - step, minX);
    // Covers half of the remaining gap each frame, so the terrain eases towards the destination
    // instead of jumping.
    transform().setLocalPosition(engine::Vector3::lerp(transform().localPosition(), myDestination, 0.5f));
}

void TerrainTileFactory::describe(engine::Type<TerrainTileFactory>&) {}

void TetronimoController::describe(engine::Type<TetronimoController>& type) {
    type.field<&TetronimoController::geometry>("geometry")
        .field<&TetronimoController::faceObjects>("faceObjects")
        .field<&TetronimoController::guns>("guns")
        .field<&TetronimoController::interval>("interval")
        .field<&TetronimoController::randomStartDelay>("randomStartDelay")
        .field<&TetronimoController::rotateAmount>("rotateAmount")
        .operation<&TetronimoController::enemyDidReset>("enemyDidReset")
        .operation<&TetronimoController::enemyDidDie>("enemyDidDie");
}

// Old routines are stopped first, or a second reset would leave two loops turning the piece. A
// face is placed at once because rotateMe may wait up to a second before its first turn.
void TetronimoController::enemyDidReset() {
    stopAllRoutines();
    placeFace();
    startRoutine(rotateMe());
}

void TetronimoController::placeFace() {
    if (faceObjects.empty()) return;
    // All faces go off before the draw, so at most one shows; the same face may be drawn again,
    // and an empty entry leaves none showing.
    for (const auto& face : faceObjects)
        if (face) face->setActive(false);
    const auto& chosen = faceObjects[static_cast<std::size_t>(
        world().random().range(0, static_cast<int>(faceObjects.size())))];
    if (!chosen) return;
    chosen->setActive(true);
    engine::Vector3 angles = chosen->transform().eulerAngles();
    // Clears the roll only; rotate turns the geometry about z before it calls placeFace, so the
    // face is straightened after the turn.
    chosen->transform().setEulerAngles({angles.x, angles.y, 0});
}

void TetronimoController::rotate(float) {
    if (geometry) geometry->transform().rotate({0, 0, rotateAmount});
    placeFace();
}

// Loops until stopAllRoutines ends it, from a reset or a death.
engine::Routine TetronimoController::rotateMe() {
    if (randomStartDelay) co_await engine::seconds(world().random().range(0.0f, 1.0f));
    // Flips the direction about half the time. The sign stays in the field, so the next reset
    // starts from whatever this one left.
    if (world().random().value() > 0.5f) rotateAmount = -rotateAmount;
    for (;;) {
        rotate(rotateAmount);
        co_await engine::seconds(interval);
    }
}

// The guns fire once as the piece dies, before its routines are stopped; empty entries are
// skipped.
void TetronimoController::enemyDidDie() {
    for (const auto& gun : guns)
        if (gun) gun->shootBullet();
    stopAllRoutines();
}

}  // namespace zorbly
