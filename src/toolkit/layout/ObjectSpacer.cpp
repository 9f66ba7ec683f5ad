/*
 * Places an object's children at computed local positions, along a stepped line or in rows of
 * fixed length. Both components walk the children in order and give inactive ones no slot when
 * laying out; they can also adopt an object or destroy all children. While gizmos are drawn, they
 * compare the spacing with that of the last such layout and lay out again when it differs.
 */
#include "toolkit/layout/ObjectSpacer.hpp"

#include <vector>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

ENGINE_REGISTER(Tarnwick::ObjectSpacer);
ENGINE_REGISTER(Tarnwick::ObjectSpacerGrid);

namespace Tarnwick {

namespace {
std::vector<engine::Transform*> childrenOf(engine::Component& component) {
    // Returns a copy, because destroying a child may change the transform's own list during the
    // walk.
    const auto children = component.sceneObject().transform().children();
    return {children.begin(), children.end()};
}

/// Destroys every child's object; during play the engine does it at the end of the frame.
void destroyChildren(engine::Component& component) {
    engine::World& world = component.world();
    for (engine::Transform* child : childrenOf(component)) {
        if (world.isPlaying())
            world.destroy(child->sceneObject());
        else
            world.destroyImmediate(child->sceneObject());
    }
}
}  // namespace

void ObjectSpacer::describe(engine::Type<ObjectSpacer>& type) {
    type.field<&ObjectSpacer::verticalSpace>("verticalSpace")
        .field<&ObjectSpacer::horizontalSpace>("horizontalSpace")
        .field<&ObjectSpacer::offsetFirstItem>("offsetFirstItem")
        .field<&ObjectSpacer::centerItems>("centerItems")
        .field<&ObjectSpacer::destroyOnAwake>("destroyOnAwake")
        .operation<&ObjectSpacer::spaceObjects>("spaceObjects")
        .operation<&ObjectSpacer::clearObjects>("clearObjects");
}

void ObjectSpacer::awake() {
    if (destroyOnAwake) world().destroy(*this);
}

// Half a step right and up: with verticalSpace 100 the first item sits at y 50 and the second at
// -50.
engine::Vector3 ObjectSpacer::startPoint() const {
    return offsetFirstItem ? engine::Vector3{horizontalSpace / 2, verticalSpace / 2, 0} : engine::Vector3{};
}

void ObjectSpacer::spaceObjects() {
    engine::Vector3 slot = startPoint();
    std::vector<engine::Transform*> placed;
    for (engine::Transform* child : childrenOf(*this)) {
        if (!child->sceneObject().isActive()) continue;
        child->setLocalPosition(slot);
        lastItemPosition = slot;
        placed.push_back(child);
        slot += engine::Vector3{horizontalSpace, -verticalSpace, 0};
    }
    if (!centerItems) return;
    // After the loop slot is one step past the last item, so that step is taken back. Without a
    // first-item offset, three items 10 apart leave slot.x at 30 and shift by 10, ending at -10, 0
    // and 10.
    const float shift = (slot.x - horizontalSpace) / 2;
    for (engine::Transform* child : placed) {
        child->setLocalPosition(child->localPosition() - engine::Vector3{shift, 0, 0});
        lastItemPosition = child->localPosition();
    }
}

void ObjectSpacer::placeObject(engine::SceneObject& object) {
    // Counted before the object joins, so three children at a horizontal step of 20 put it at x
    // 60, plus any first-item offset.
    const auto before = static_cast<float>(sceneObject().transform().children().size());
    object.transform().setParent(&sceneObject().transform(), false);
    object.transform().setLocalPosition(
        startPoint() + engine::Vector3{before * horizontalSpace, -before * verticalSpace, 0});
}

void ObjectSpacer::clearObjects() { destroyChildren(*this); }

void ObjectSpacer::onDrawGizmos() {
    // A change of either spacing triggers the layout; edits to the other fields wait for a call to
    // spaceObjects.
    if (world().isPlaying() || (verticalSpace == lastVertSpace && horizontalSpace == lastHorizSpace)) return;
    spaceObjects();
    lastVertSpace = verticalSpace;
    lastHorizSpace = horizontalSpace;
}

void ObjectSpacerGrid::describe(engine::Type<ObjectSpacerGrid>& type) {
    type.field<&ObjectSpacerGrid::columns>("columns")
        .field<&ObjectSpacerGrid::placement>("placement")
        .field<&ObjectSpacerGrid::verticalSpace>("verticalSpace")
        .field<&ObjectSpacerGrid::horizontalSpace>("horizontalSpace")
        .field<&ObjectSpacerGrid::swapYandZ>("swapYandZ")
        .field<&ObjectSpacerGrid::center>("center")
        .field<&ObjectSpacerGrid::placeOnGizmos>("placeOnGizmos")
        .operation<&ObjectSpacerGrid::spaceObjects>("spaceObjects")
        .operation<&ObjectSpacerGrid::clearObjects>("clearObjects");
}

void ObjectSpacerGrid::spaceObjects() {
    // Centres on the column count, not on the items present: three columns 50 apart start at -50,
    // and a short last row still starts there.
    const float rowStart = center ? -horizontalSpace * static_cast<float>(columns - 1) / 2 : 0;
    engine::Vector3 slot{rowStart, 0, 0};
    int column = 0;
    for (engine::Transform* child : childrenOf(*this)) {
        // This test includes the parents, so under an inactive grid no child is placed.
        if (!child->sceneObject().isActiveInHierarchy()) continue;
        child->setLocalPosition(slot);
        // With two columns 50 apart and no centring, items go to x 0, 50, then 0 again one row on.
        // A columns value of 1 or less gives each item its own row.
        if (++column < columns) {
            slot.x += horizontalSpace;
            continue;
        }
        column = 0;
        slot.x = rowStart;
        (swapYandZ ? slot.z : slot.y) -= verticalSpace;
    }
}

void ObjectSpacerGrid::placeObject(engine::SceneObject& object) {
    object.transform().setParent(&sceneObject().transform(), false);
    // Lays out every child again, so the object must be parented first to get a slot.
    spaceObjects();
}

void ObjectSpacerGrid::clearObjects() { destroyChildren(*this); }

void ObjectSpacerGrid::onDrawGizmos() {
    // Unlike the line spacer this also runs during play, but placeOnGizmos has to be set.
    if (!placeOnGizmos ||
        (verticalSpace == lastVertSpace && horizontalSpace == lastHorizSpace && columns == lastColumns))
        return;
    spaceObjects();
    lastVertSpace = verticalSpace;
    lastHorizSpace = horizontalSpace;
    lastColumns = columns;
}

}  // namespace Tarnwick
