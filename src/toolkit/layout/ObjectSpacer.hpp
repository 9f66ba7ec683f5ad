#pragma once
#include <span>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class SceneObject;
}

namespace Tarnwick {

/// Lays its children out in sibling order along a line: a step right and a step down per item.
class ObjectSpacer : public engine::Component {
public:
    float verticalSpace = 100;  // downward step, local units
    float horizontalSpace = 0;  // rightward step
    engine::Vector3 lastItemPosition{0, 0, 0};
    float lastVertSpace = 0, lastHorizSpace = 0;
    bool offsetFirstItem = false;
    bool centerItems = false;
    bool destroyOnAwake = false;  // the layout was for authoring only

    static void describe(engine::Type<ObjectSpacer>& type);
    void awake() override;
    void onDrawGizmos() override;

    /// The active children (by their own flag) at equal steps; inactive ones take no slot.
    void spaceObjects();
    /// Adopts the object at the slot after every child it has, active or not, moving no other.
    void placeObject(engine::SceneObject& object);
    /// Destroys every child, at the end of the frame during play.
    void clearObjects();

private:
    engine::Vector3 startPoint() const;
};

enum class GridDirection { acrossThenDown = 0, downThenAcross = 1 };
inline std::span<const engine::EnumName> enumNames(GridDirection) {
    static constexpr engine::EnumName names[] = {{"acrossThenDown", 0}, {"downThenAcross", 1}};
    return names;
}

/// Lays its children out in rows of a fixed number of columns.
class ObjectSpacerGrid : public engine::Component {
public:
    int columns = 2;
    GridDirection placement = GridDirection::acrossThenDown;  // rows always fill first
    float verticalSpace = 50, horizontalSpace = 50;
    float lastVertSpace = 0, lastHorizSpace = 0;
    int lastColumns = 0;
    bool swapYandZ = false;  // rows advance along -z
    bool center = false;
    bool placeOnGizmos = false;

    static void describe(engine::Type<ObjectSpacerGrid>& type);
    void onDrawGizmos() override;

    void spaceObjects();
    void placeObject(engine::SceneObject& object);
    void clearObjects();
};

}  // namespace Tarnwick
