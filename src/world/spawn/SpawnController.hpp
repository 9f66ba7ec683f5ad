#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class EnemySpawnPoint;

/// The scene's spawn points, indexed by lower-cased name, and the fitting of every spline path to
/// the visible play field: paths are authored for a 10 x 19.2 field and stretched, never shrunk.
class SpawnController : public engine::Component {
public:
    float referenceWidth = 10;
    float referenceHeight = 19.2f;
    float actualWidth = 10;
    float widthFactor = 1;
    float actualHeight = 10;
    float heightFactor = 1;
    bool adjustWidthAutomatically = false;
    engine::Ref<engine::SceneObject> leftRef;
    engine::Ref<engine::SceneObject> rightRef;
    engine::Ref<engine::SceneObject> bottomLeftRef;
    engine::Ref<engine::SceneObject> spawnParent;
    std::vector<engine::Ref<engine::SceneObject>> allSpawns;
    /// None for a point that carries no spawn-point component.
    std::unordered_map<std::string, engine::Ref<EnemySpawnPoint>> spawnMap;

    static void describe(engine::Type<SpawnController>& type);
    /// The scene's controller, or none.
    static SpawnController* instance();

    void bootstrap();
    engine::SceneObject* spawnPointWithName(std::string_view pointName) const;
    static bool spawnPointIsSpline(const engine::SceneObject& point);
    EnemySpawnPoint* spawnPointForKey(std::string_view key) const;
    void startGenerateSplines();

private:
    engine::Routine generateSplines();
    void measureField();
};

}  // namespace zorbly
