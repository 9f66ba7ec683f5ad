// The check of a wave's content at load: it must find enemies that the game knows and a spawn
// point of the right kind, and have something to count.
#include "world/waves/WaveDefinition.hpp"

#include "config/TextHelpers.hpp"
#include "engine/scene/World.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/spawn/SpawnController.hpp"
#include "world/spawn/SplineSpawnPoint.hpp"

namespace zorbly {

void WaveDefinition::validationPass(PlaylistController& playlist, QuestDefinition& quest,
                                    MissionDefinition& mission) {
    myController = &playlist;
    auto report = [&](const std::string& text) { playlist.addValidationError(quest, mission, *this, text); };
    // A command wave runs its lines and spawns nothing: it needs no enemies, spawn point or count.
    if (shape == WaveShape::command) return;
    const auto list = chooseEnemyList();
    if (!list || list->empty()) {
        report("No Enemies Found: " + description());
    } else {
        if (text::equalsIgnoringCase(list->front(), playlist.defaultEnemyKey))
            report("No Enemies! falling back to default" + list->front());
        EnemyInfoController* registry = EnemyInfoController::instance();
        for (const std::string& id : *list) {
            if (!registry || !registry->infoForEnemy(id)) report("No Meta For Enemy: " + id);
            if (!playlist.templateNameIsValid(id)) report("No object template exists for enemy: " + id);
        }
    }
    const std::string_view point = chooseSpawnPoint();
    if (point == "none") {
        report("Cannot find a spawn point (bad spawn table?): " + description());
    } else {
        // The spawn controller renames its points to lower case at boot, so the scene's names no
        // longer match the table's; it looks them up as it indexed them.
        const auto* spawns = engine::World::current().findObjectOfType<SpawnController>();
        engine::SceneObject* found = spawns ? spawns->spawnPointWithName(point) : nullptr;
        if (!found) {
            report(std::string("Spawn point does not exist: ").append(point));
        } else {
            const bool isSpline = found->getComponent<SplineSpawnPoint>() != nullptr;
            if (isSpline && shape != WaveShape::spline)
                report(std::string("Using a spline spawn for a non spline shape: ").append(point));
            if (!isSpline && shape == WaveShape::spline)
                report(std::string("Using non spline spawn for spline shape: ").append(point));
        }
    }
    if ((countType == WaveCountType::count && spawnCount <= 0) ||
        (countType == WaveCountType::maxHealth && spawnCountMaxHealth <= 0))
        report("Wave has zero spawn count: " + description());
}

}  // namespace zorbly
