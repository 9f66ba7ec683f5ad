#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Value.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"

namespace engine::ui {
class Graphic;
class Text;
}  // namespace engine::ui

namespace zorbly {

class FiringSequenceItem;

/// The cockpit's radar: a blip for each of the first enemies that arrived, placed by where they
/// are around the plane.
class CockpitRadar : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> blips;
    engine::Vector2 scale{1, 1};  // world units to radar units, on x and z
    engine::Rect limits{-100, -100, 200, 200};
    engine::Color blipColor{1, 1, 1, 1};
    std::vector<engine::Ref<engine::SceneObject>> enemies;  // in arrival order
    engine::Ref<engine::SceneObject> player;
    std::vector<engine::Ref<engine::ui::Graphic>> blipGraphics;

    static void describe(engine::Type<CockpitRadar>& type);
    static CockpitRadar* instance();
    void bootstrap();
    void AddEnemy(engine::SceneObject& enemy);
    void update() override;

private:
    void placeBlip(std::size_t index);
};

/// One slot of the cockpit's gun-battery mirror.
class CockpitGunSlot : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::Graphic> background;
    engine::Ref<engine::SceneObject> cursorPos;

    static void describe(engine::Type<CockpitGunSlot>& type);
};

/// Mirrors the plane's firing sequence: a slot per item with its guns' names, the one now
/// firing lit and the cursor beside it. The plane's gun battery calls it.
class CockpitGunBattery : public engine::Component {
public:
    std::vector<engine::Ref<CockpitGunSlot>> gunSlots;
    engine::Ref<engine::SceneObject> cursor;
    engine::Color firingColor{1, 0.6f, 0.2f, 1}, usedColor{0.3f, 0.5f, 0.8f, 1},
        unusedColor{0.2f, 0.2f, 0.25f, 1};
    std::map<const FiringSequenceItem*, engine::Ref<CockpitGunSlot>> slotsByGun;
    engine::Ref<CockpitGunSlot> lastFired;

    static void describe(engine::Type<CockpitGunBattery>& type);
    static CockpitGunBattery* instance();
    void SetFiringSequence(const std::vector<FiringSequenceItem>& sequence);
    void Fire(const FiringSequenceItem& item);
    void StopFiring();
    void Clear();

private:
    static void paint(CockpitGunSlot& slot, engine::Color color);
};

/// Lights for the special weapons in the firing sequence, one child of `itemsParent` per gun.
class CockpitSpecialWeapons : public engine::Component {
public:
    engine::Ref<engine::SceneObject> itemsParent;
    std::map<std::string, engine::Ref<engine::SceneObject>> indicatorsByName;

    static void describe(engine::Type<CockpitSpecialWeapons>& type);
    static CockpitSpecialWeapons* instance();
    void awake() override;
    void bootstrap();
    void Reset();
    void SetFiringSequence(const std::vector<FiringSequenceItem>& sequence);

private:
    bool light(const std::string& gunName);
};

/// What the cockpit shows of a daily mission.
struct CockpitMission {
    struct Modifier {
        std::string localizedNameKey;
        std::vector<std::string> tags;
    };
    std::string objectiveName;  // localised
    std::vector<Modifier> modifiers;

    /// How a posted daily mission reads; an object that is no daily mission reads as none. Tests
    /// may install another reader.
    static std::function<std::optional<CockpitMission>(const engine::Value&)>& reader();
    /// The current daily mission, or none.
    static std::function<std::optional<CockpitMission>()>& current();
};

/// A row of the mission display: a modifier's name with its plus or minus sign.
struct CockpitModifierRow {
    engine::Ref<engine::SceneObject> row;
    engine::Ref<engine::SceneObject> plusSymbol, minusSymbol;
    engine::Ref<engine::ui::Text> modifierName;

    static void describe(engine::Type<CockpitModifierRow>& type);
};

/// The daily mission's objective and modifiers, in the cockpit.
class CockpitMissionDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Text> objectiveListing;
    std::vector<CockpitModifierRow> modifierListings;
    engine::Color modifierColorPositive{0.4f, 1, 0.5f, 1}, modifierColorNegative{1, 0.45f, 0.4f, 1},
        modifierColorNeutral{1, 1, 1, 1};

    static void describe(engine::Type<CockpitMissionDisplay>& type);
    void bootstrap();
    void UpdateModifierFields(const std::optional<CockpitMission>& mission);
};

/// Marks the bank indicator's object.
class CockpitRollIndicator : public engine::Component {
public:
    static void describe(engine::Type<CockpitRollIndicator>& type);
};

}  // namespace zorbly
