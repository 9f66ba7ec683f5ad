#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectMemory.hpp"
#include "engine/values/Vector2.hpp"
#include "world/zones/GameZoneType.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class Movement;

/// One mover waiting for, or holding, a screen zone.
struct LookingForZone {
    using TargetAction = std::function<void(engine::Transform&)>;
    engine::Ref<Movement> theMover;
    GameZoneType zoneType = GameZoneType::any;
    TargetAction setTargetAction;
    int zoneIndex = -1;  // -1: a zone is to be drawn

    void updateTarget(engine::Transform& target) const;
};

/// The movers pointed at one zone in this frame.
struct ZoneBucket {
    engine::ObjectList<LookingForZone*> items;  // refilled every frame: room another bucket gave back
    engine::Ref<engine::SceneObject> zoneTarget;

    void empty() { items.clear(); }
    void addItem(LookingForZone& looker);
};

/// The scene's screen zones and flee points: hands each zone-seeking mover a zone of its group, and
/// every frame keeps one mover to a zone (later arrivals draw again).
class ZoneController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> zones;  // 0-8 grid, 9-13 back wall, 14-15 boss
    std::vector<engine::Ref<engine::SceneObject>> fleeZones;
    engine::Ref<engine::SceneObject> topLeftScreen;
    engine::Ref<engine::SceneObject> topRightScreen;
    bool hasBooted = false;

    static void describe(engine::Type<ZoneController>& type);
    /// The scene's controller; none, and an error in the log, when there is none.
    static ZoneController* instance();

    void bootstrap();
    void update() override;

    void lookingForZone(Movement& mover, GameZoneType zoneType, LookingForZone::TargetAction callback);
    void remove(Movement& mover);
    engine::SceneObject* fleeTarget();

    int randomZoneIndex(GameZoneType zoneType);
    void setZoneIndexes(GameZoneType zoneType, std::vector<int> indexes);
    void fillZoneMap();
    std::vector<engine::Vector2> zoneFrustrumPositions(GameZoneType zoneType);
    engine::Vector2 frustrumPositionForIndex(int index) const;

    const std::vector<std::unique_ptr<LookingForZone>>& lookers() const { return lookers_; }

private:
    void assignZones();

    std::vector<std::unique_ptr<LookingForZone>> lookers_;       // stable, as buckets point at them
    std::vector<std::unique_ptr<LookingForZone>> spareLookers_;  // dropped, for the next movers
    std::vector<ZoneBucket> buckets_;
    std::vector<LookingForZone*> snapshot_;  // the lookers walked this frame
    std::map<GameZoneType, std::vector<int>> zoneMap_;
};

}  // namespace zorbly
