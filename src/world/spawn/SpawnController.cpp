/*
 * Indexes the spawn points under spawnParent and refits their spline paths whenever the camera
 * moves. bootstrap finds the markers, fills allSpawns and spawnMap, and subscribes to the camera
 * notification. Each notification restarts generateSplines, which waits a frame, measures the
 * field between the markers and rebuilds the paths a few at a time. bootstrap has to run before
 * spawnPointForKey or a spline pass can find any points.
 */
#include "world/spawn/SpawnController.hpp"

#include <algorithm>
#include <cmath>

#include "config/SceneSingleton.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "foundation/text/TextForm.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"
#include "world/spawn/SplinePath.hpp"
#include "world/spawn/SplineSpawnPoint.hpp"

namespace zorbly {

using engine::SceneObject;
using Tarnwick::VDebug;
using Tarnwick::AsciiCase::lowered;

ENGINE_REGISTER(SpawnController);

void SpawnController::describe(engine::Type<SpawnController>& type) {
    type.field<&SpawnController::referenceWidth>("referenceWidth")
        .field<&SpawnController::referenceHeight>("referenceHeight")
        .field<&SpawnController::adjustWidthAutomatically>("adjustWidthAutomatically")
        .field<&SpawnController::leftRef>("leftRef")
        .field<&SpawnController::rightRef>("rightRef")
        .field<&SpawnController::bottomLeftRef>("bottomLeftRef")
        .field<&SpawnController::spawnParent>("spawnParent")
        .operation<&SpawnController::bootstrap>("bootstrap")
        .operation<&SpawnController::startGenerateSplines>("startGenerateSplines");
}

SpawnController* SpawnController::instance() {
    static const engine::PerWorld<engine::Ref<SpawnController>> cache;
    return sceneSingleton(cache, "SpawnController");
}

void SpawnController::bootstrap() {
    auto find = [this](engine::Ref<SceneObject>& marker, std::string_view path) {
        // A marker that is already set is kept; the path lookup only fills the gaps.
        if (!marker) marker = world().find(path);
    };
    find(leftRef, "GameCameras/leftRef");
    find(rightRef, "GameCameras/rightRef");
    find(bottomLeftRef, "GameCameras/leftLowerRef");
    allSpawns.clear();
    if (spawnParent) {
        for (engine::Transform* child : spawnParent->transform().children()) {
            SceneObject& point = child->sceneObject();
            std::string name = lowered(point.name());
            // The scene object itself is renamed to lower case, so later readers of its name see
            // the same text as the map key.
            point.setName(name);
            point.setActive(true);
            allSpawns.emplace_back(&point);
            // With two children of the same name the later one wins here, whereas
            // spawnPointWithName returns the first.
            spawnMap[name] = point.getComponent<EnemySpawnPoint>();
        }
    }
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "CameraPositionWasChanged",
                                                         [this] { startGenerateSplines(); });
}

SceneObject* SpawnController::spawnPointWithName(std::string_view pointName) const {
    if (!spawnParent) return nullptr;
    std::string wanted = lowered(pointName);
    // Walks the children directly, so it works without the index that bootstrap builds and also
    // finds points that have no EnemySpawnPoint.
    for (engine::Transform* child : spawnParent->transform().children())
        if (lowered(child->sceneObject().name()) == wanted) return &child->sceneObject();
    return nullptr;
}

bool SpawnController::spawnPointIsSpline(const SceneObject& point) {
    return point.getComponent<SplineSpawnPoint>() != nullptr;
}

EnemySpawnPoint* SpawnController::spawnPointForKey(std::string_view key) const {
    auto found = spawnMap.find(lowered(key));
    // Null can mean an unknown name or a known point that has no EnemySpawnPoint.
    return found == spawnMap.end() ? nullptr : found->second.get();
}

void SpawnController::startGenerateSplines() {
    VDebug::Log("[SPAWNS] Start generating splines");
    // A pass spreads over several frames, so an unfinished one is dropped before it goes on with
    // outdated factors. Several camera changes within one frame thus end in a single pass.
    stopAllRoutines();
    startRoutine(generateSplines());
}

void SpawnController::measureField() {
    // Without all three markers the earlier factors stay in force, which are 1 at the start.
    if (!leftRef || !rightRef || !bottomLeftRef) return;
    engine::Vector3 left = leftRef->transform().position();
    actualWidth = std::abs(left.x - rightRef->transform().position().x);
    actualHeight = std::abs(left.z - bottomLeftRef->transform().position().z);
    // The lower bound of 1 means stretching only: a width of 12.5 against a reference of 10 gives
    // 1.25, while a width of 8 gives 0.8 and is raised to 1.
    widthFactor = std::max(actualWidth / referenceWidth, 1.0f);
    heightFactor = std::max(actualHeight / referenceHeight, 1.0f);
    VDebug::Log("[SPAWNS] Width factor: " + Tarnwick::textForm(widthFactor) +
                "; height factor: " + Tarnwick::textForm(heightFactor));
}

engine::Routine SpawnController::generateSplines() {
    // The markers are read a frame after the request, and a restart before then costs no spline
    // work.
    co_await engine::nextFrame();
    measureField();
    int counted = 0;
    for (const auto& point : allSpawns) {
        if (point) {
            if (auto* path = point->getComponent<SplinePath>()) {
                if (adjustWidthAutomatically)
                    path->generateSpline(widthFactor, heightFactor);
                else
                    path->generateSpline(1, 1);
            }
        }
        // Empty entries and points without a path count too. With 12 points the pass pauses after
        // the 5th and the 10th, so the work is spread over three frames.
        if (++counted % 5 == 0) co_await engine::nextFrame();
    }
}

}  // namespace zorbly
