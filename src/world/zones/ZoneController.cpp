/*
 * Spreads zone-seeking movers over the screen's zones so that they settle one to a zone.
 * lookingForZone draws a zone from the mover's group at once but only stores it; the pass made by
 * update sorts the lookers into buckets, runs their target actions and marks those that must draw
 * again. The pass waits for bootstrap, which fills the group map and the buckets. Removal takes
 * two steps: remove clears the mover, and the next pass recycles its looker.
 */
#include "world/zones/ZoneController.hpp"

#include <algorithm>

#include "config/SceneSingleton.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/containers/EngineRandom.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

ENGINE_REGISTER(ZoneController);

namespace {
const engine::PerWorld<engine::Ref<ZoneController>> sharedInstance;

// The zone indexes of each group, in the order a draw sees them. `any` leaves out the boss places.
const std::vector<std::pair<GameZoneType, std::vector<int>>>& zoneTable() {
    using Z = GameZoneType;
    // Zones 0 to 8 form a grid numbered as row times 3 plus column: zone 5 is row 1, column 2, so
    // it is in both midHorizontal and right. Groups overlap, so movers of different groups can
    // meet in one zone.
    static const std::vector<std::pair<GameZoneType, std::vector<int>>> table = {
        {Z::any, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {Z::back, {0, 1, 2}},
        {Z::midHorizontal, {3, 4, 5}},
        {Z::front, {6, 7, 8}},
        {Z::left, {0, 3, 6}},
        {Z::midVertical, {1, 4, 7}},
        {Z::right, {2, 5, 8}},
        {Z::plus, {1, 4, 7, 3, 5}},
        {Z::corners, {0, 2, 8, 6}},
        {Z::diagLeftToRight, {0, 4, 8}},
        {Z::diagRightToLeft, {2, 4, 6}},
        {Z::backSix, {0, 1, 2, 3, 4, 5}},
        {Z::frontSix, {6, 7, 8, 3, 4, 5}},
        {Z::leftSix, {0, 1, 3, 4, 6, 7}},
        {Z::rightSix, {1, 2, 3, 5, 7, 8}},  // 3, not 4: kept as authored
        {Z::backCenter, {1}},
        {Z::backOuter, {0, 2}},
        {Z::midCenter, {4}},
        {Z::midOuter, {3, 5}},
        {Z::frontCenter, {7}},
        {Z::frontOuter, {6, 8}},
        {Z::backWall, {9, 10, 11, 12, 13}},
        {Z::surrounded, {6, 8, 3, 5, 0, 1, 2}},
        {Z::bossCenterZone, {4, 14, 15}}};
    return table;
}
constexpr int centreZone = 4;
}  // namespace

void LookingForZone::updateTarget(engine::Transform& target) const {
    if (setTargetAction) setTargetAction(target);
}

// Order of arrival decides who keeps the zone. If A and then B arrive at zone 4, both are pointed
// there in this frame, but B's index becomes -1 and it draws again in the next pass. A zone
// without an object still counts its lookers.
void ZoneBucket::addItem(LookingForZone& looker) {
    if (zoneTarget) looker.updateTarget(zoneTarget->transform());
    items.push_back(&looker);
    if (items.size() < 2) return;
    for (std::size_t i = 1; i < items.size(); ++i) items[i]->zoneIndex = -1;
}

void ZoneController::describe(engine::Type<ZoneController>& type) {
    // Early, so that a mover restarted in one frame holds its zone before its owner steps it.
    type.updateOrder(-100)
        .field<&ZoneController::zones>("zones")
        .field<&ZoneController::fleeZones>("fleeZones")
        .field<&ZoneController::topLeftScreen>("topLeftScreen")
        .field<&ZoneController::topRightScreen>("topRightScreen")
        .operation<&ZoneController::bootstrap>("bootstrap");
}

ZoneController* ZoneController::instance() { return sceneSingleton(sharedInstance, "ZoneController"); }

void ZoneController::bootstrap() {
    fillZoneMap();
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "GameShouldClearNotification", [] {});
    hasBooted = true;
}

void ZoneController::fillZoneMap() {
    zoneMap_.clear();
    buckets_.clear();
    for (const auto& zone : zones) buckets_.push_back(ZoneBucket{{}, zone});
    for (const auto& [zoneType, indexes] : zoneTable()) setZoneIndexes(zoneType, indexes);
}

// Replaces the group's list for later draws; indexes already drawn stay as they are. fillZoneMap
// clears the map, so a list set before bootstrap is lost.
void ZoneController::setZoneIndexes(GameZoneType zoneType, std::vector<int> indexes) {
    zoneMap_[zoneType] = std::move(indexes);
}

int ZoneController::randomZoneIndex(GameZoneType zoneType) {
    auto found = zoneMap_.find(zoneType);
    // A draw made before the map is filled ends here, so an early mover starts with zone 4.
    if (found == zoneMap_.end()) return centreZone;
    const std::vector<int>& indexes = found->second;
    if (indexes.empty()) return 0;
    return indexes[Tarnwick::EngineRandom::range(0, static_cast<int>(indexes.size()))];
}

void ZoneController::lookingForZone(Movement& mover, GameZoneType zoneType,
                                    LookingForZone::TargetAction callback) {
    engine::Ref<Movement> ref(&mover);
    // A mover has at most one looker: asking again re-aims it and keeps its place in the order.
    // After remove the old looker no longer matches, so the mover gets a new one at the end.
    for (auto& looker : lookers_) {
        if (looker->theMover != ref) continue;
        looker->zoneType = zoneType;
        looker->setTargetAction = std::move(callback);
        looker->zoneIndex = randomZoneIndex(zoneType);
        return;
    }
    LookingForZone looking{ref, zoneType, std::move(callback), randomZoneIndex(zoneType)};
    if (spareLookers_.empty()) {
        lookers_.push_back(std::make_unique<LookingForZone>(std::move(looking)));
        return;
    }
    lookers_.push_back(std::move(spareLookers_.back()));
    spareLookers_.pop_back();
    *lookers_.back() = std::move(looking);
}

void ZoneController::remove(Movement& mover) {
    // Forgotten here, dropped at the next assignment: a target action may remove its own mover.
    engine::Ref<Movement> ref(&mover);
    auto found =
        std::find_if(lookers_.begin(), lookers_.end(), [&](const auto& l) { return l->theMover == ref; });
    if (found != lookers_.end()) (*found)->theMover = nullptr;
}

engine::SceneObject* ZoneController::fleeTarget() {
    if (fleeZones.empty()) return nullptr;
    return fleeZones[Tarnwick::EngineRandom::range(0, static_cast<int>(fleeZones.size()))].get();
}

void ZoneController::update() {
    if (hasBooted) assignZones();
}

void ZoneController::assignZones() {
    // Here empty clears the bucket rather than testing it; last frame's pointers must go before
    // the new walk.
    for (ZoneBucket& bucket : buckets_) bucket.empty();
    // The dropped lookers keep their blocks for the next movers; the others keep their order.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < lookers_.size(); ++at) {
        std::unique_ptr<LookingForZone>& looker = lookers_[at];
        if (looker->theMover.isNone()) {
            // Frees whatever the action captured while the looker waits as a spare.
            looker->setTargetAction = nullptr;
            spareLookers_.push_back(std::move(looker));
        } else if (kept++ != at) {
            // Closes the gaps in order: with A, a dropped looker and C, C moves from slot 2 to
            // slot 1 and kept ends at 2.
            lookers_[kept - 1] = std::move(looker);
        }
    }
    lookers_.resize(kept);
    // A target action may register another mover; walk a snapshot of this frame's lookers.
    // The snapshot's list is kept between frames; a walk begun inside this one gets its own.
    std::vector<LookingForZone*> thisFrame = std::move(snapshot_);
    thisFrame.clear();
    for (auto& looker : lookers_) thisFrame.push_back(looker.get());
    // Hands the list back on leaving, also when a target action throws. It is declared after
    // thisFrame, so it is destroyed first, while the list still exists.
    struct Keep {
        std::vector<LookingForZone*>& list;
        std::vector<LookingForZone*>& into;
        ~Keep() { into = std::move(list); }
    } keep{thisFrame, snapshot_};
    for (LookingForZone* looker : thisFrame) {
        // An action earlier in this walk may have removed this mover.
        if (looker->theMover.isNone()) continue;
        if (looker->zoneIndex < 0) looker->zoneIndex = randomZoneIndex(looker->zoneType);
        // A scene may set fewer zones than the table names; such an index has no bucket.
        if (looker->zoneIndex < static_cast<int>(buckets_.size()))
            buckets_[looker->zoneIndex].addItem(*looker);
    }
}

std::vector<engine::Vector2> ZoneController::zoneFrustrumPositions(GameZoneType zoneType) {
    // Lets callers ask before bootstrap has run; the fill also builds the buckets.
    if (zoneMap_.empty()) fillZoneMap();
    auto found = zoneMap_.find(zoneType);
    if (found == zoneMap_.end()) return {frustrumPositionForIndex(centreZone)};
    std::vector<engine::Vector2> positions;
    for (int index : found->second) positions.push_back(frustrumPositionForIndex(index));
    return positions;
}

engine::Vector2 ZoneController::frustrumPositionForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(zones.size()) || !zones[index]) return {};
    // Each zone carries a frustrum follower; its viewport position is read through the type
    // description, whichever follower class pins the zone.
    for (engine::Component* component : zones[index]->components()) {
        const engine::FieldInfo* field = component->type()->findField("viewportPosition");
        if (!field) continue;
        // A field of that name but another type gives null, and the search goes on with the next
        // component.
        if (auto* position = field->as<engine::Vector2>(static_cast<engine::Object*>(component)))
            return *position;
    }
    return {};
}

}  // namespace zorbly
