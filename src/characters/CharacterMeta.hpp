#pragma once
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

class PilotAbility;

/// An ability that a pilot has from a level on.
struct PilotAbilityGrant {
    int level = 1;
    const PilotAbility* ability = nullptr;
};

/// One pilot of the roster, as the configuration defines it, with its progress: experience,
/// level and the customisations the player chose.
class CharacterMeta {
public:
    std::string characterID;                   // lower case; its gold variant is characterID + "_gold"
    std::string characterBlock;                // the group of a pilot and its variants
    std::string startingState = "locked";      // locked, unlocked, secret, info or defaultUnlocked
    std::string terrainTable;                  // the terrain it flies over
    std::string shipKey;                       // the plane it flies
    int headHeight = 1;                        // 1 to 6: how tall its head sits in the hangar
    int prizeWeight = 0;                       // its weight in the prize machine; 0: not in it
    std::string purchaseType = "none";         // "non-consumable" when the store sells it
    int fakeScore = 0;                         // its score on the friends' banners
    std::vector<PilotAbilityGrant> abilities;  // in the order they were defined

    int xp = 0;  // towards the next level
    int level = 1;
    int roundXP = 0;                            // earned in the current run
    std::string selectedTerrain, selectedShip;  // the player's own choice; empty: the pilot's

    bool availableInPrizeMachine() const { return prizeWeight > 0; }
    bool canBePurchased() const { return purchaseType == "non-consumable"; }
    bool isSecret() const { return startingState == "secret"; }
    const std::string& terrain() const { return selectedTerrain.empty() ? terrainTable : selectedTerrain; }
    const std::string& ship() const { return selectedShip.empty() ? shipKey : selectedShip; }

    /// Counts `amount` (times the difficulty's factor when asked) in the run at once, and in the
    /// pilot's experience 0.75 s later, levelling up as thresholds pass; stored as "<id>_xp" and
    /// "<id>_level".
    void addXP(int amount, bool applyDifficultyMultiplier);
    void clearRoundXP() { roundXP = 0; }
    /// Reads its saved experience, level, terrain and ship from the player's values.
    void loadCustomisations();
    /// Experience that the next level needs: the configuration's "pilot xp per level" list, else 100 per
    /// level.
    int xpForNextLevel() const;
    /// The abilities active at its level, in the order they were defined. A view, so that the
    /// questions asked of it every frame allocate nothing.
    auto activeAbilities() const {
        return abilities |
               std::views::filter([this](const PilotAbilityGrant& g) { return g.level <= level; }) |
               std::views::transform(&PilotAbilityGrant::ability);
    }

private:
    void bankXP(int amount);
};

}  // namespace zorbly
