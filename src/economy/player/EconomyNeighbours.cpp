/*
 * Supplies the default answers the player model gets from the roster, the carousel and the
 * powerups, one set per world. Each lambda looks up its controller when called, not when built, so
 * the set can exist before those controllers do. While a controller is absent, the answer is empty
 * or the call does nothing. Callbacks the constructor does not name stay unset until another part
 * assigns them.
 */
#include "economy/player/EconomyNeighbours.hpp"

#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "player/pickups/PowerupController.hpp"

namespace zorbly {

namespace {
const engine::PerWorld<EconomyNeighbours> installed;

const engine::PerWorld<engine::Ref<CharacterSelectionController>> carousel;

// The character carousel, found once by type and again when it is gone.
CharacterSelectionController* charSelectController() {
    engine::Ref<CharacterSelectionController>& found = *carousel;
    // A failed search leaves the reference empty, so the next call searches again.
    if (!found) found = engine::World::current().findObjectOfType<CharacterSelectionController>();
    return found.get();
}

CharacterMeta* rosterEntry(std::string_view pilotId) {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    return roster ? roster->getCharacterInfo(pilotId) : nullptr;
}
}  // namespace

EconomyNeighbours::EconomyNeighbours()
    : orderedCharacters([] {
          std::vector<std::string> ids;
          if (const SpecialCharacterController* roster = SpecialCharacterController::instance())
              for (const CharacterMeta* pilot : roster->orderedCharacters())
                  ids.push_back(pilot->characterID);
          return ids;
      }),
      pilot([](std::string_view pilotId) -> std::optional<PilotFacts> {
          const CharacterMeta* entry = rosterEntry(pilotId);
          if (!entry) return std::nullopt;
          // The facts are copied out, so the caller holds no pointer into the roster.
          return PilotFacts{entry->characterBlock, entry->isSecret(), entry->canBePurchased()};
      }),
      loadCustomisations([](std::string_view pilotId) {
          if (CharacterMeta* entry = rosterEntry(pilotId)) entry->loadCustomisations();
      }),
      clearRoundXP([](std::string_view pilotId) {
          if (CharacterMeta* entry = rosterEntry(pilotId)) entry->clearRoundXP();
      }),
      checkForRedundantHeadPack([](std::string_view) {
          // The pilot id is dropped, as the carousel's check takes no argument.
          if (CharacterSelectionController* pilots = charSelectController())
              pilots->CheckForRedundantHeadPack();
      }),
      coinDoublerItemID([] {
          const PowerupController* powerups = PowerupController::instance();
          return powerups ? powerups->coinDoublerItemID : std::string();
      }) {}

// The reference is mutable, so a part that boots can assign its own callbacks for the current
// world.
EconomyNeighbours& EconomyNeighbours::current() { return *installed; }

}  // namespace zorbly
