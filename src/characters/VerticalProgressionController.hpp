#pragma once
#include <string>
#include <string_view>

#include "characters/AbilityType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class SceneObject;
}

namespace zorbly {

class CharacterMeta;

/// Pilot progression: experience for the current pilot's feats, its levels, and the abilities that
/// its level gives, which the run asks about.
class VerticalProgressionController : public engine::Component {
public:
    bool progressionOn = true;
    int rareKillXP = 25;  // a kill of an enemy tagged "rare"
    int bossKillXP = 100;
    int duplicatePrizeXP = 250;  // a prize draw that gives a pilot the player has
    bool shouldLevelUp = false;  // a level was reached this run: the level-up panel shows at its end
    engine::Ref<engine::SceneObject> wingcatReference;

    static void describe(engine::Type<VerticalProgressionController>& type);
    /// The scene's progression, or none (not logged: it may be absent).
    static VerticalProgressionController* instance();
    static bool TurnVerticalProgressionOn();

    void start() override;

    bool isAbilityActive(AbilityType type) const;
    float stackedMagnitudeForActiveAbility(AbilityType type) const;
    float stackedMagnitudeForActiveAbilityWithConditions(AbilityType type, std::string_view pilotID,
                                                         std::string_view weaponID) const;
    bool isWingcatActive(std::string_view sidekickID) const;
    void storeWingcatReference(std::string_view sidekickID, engine::SceneObject* sidekick);

    void addXPDuplicatePrize(std::string_view characterID);
    void pilotDidLevelUp(CharacterMeta& pilot);
    /// The current pilot, or none.
    CharacterMeta* currentPilot() const;

private:
    void runDidStart();
    /// Asks for the sidekicks of the pilot's abilities; after another sidekick left a mount, only for
    /// those that are not displaced by others.
    void requestSidekicks(bool afterDisplacement);
    void award(int xp);
    void floatXP(int xp);
    template <class Accept>
    float stacked(AbilityType type, Accept accept) const;
};

}  // namespace zorbly
