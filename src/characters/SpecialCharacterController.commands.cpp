/*
 * Fills the roster and the price table from configuration lines. bootstrap registers three
 * commands, each of which looks up the scene's roster when it runs and passes the line to its
 * handler. A pilot's "enablecharacter" line must come before its "pilotability" lines, because an
 * ability is attached to an existing record; "itemprice" needs neither. A line that is refused
 * leaves roster and prices as they were.
 */
#include <string>

#include "characters/CharacterMeta.hpp"
#include "characters/PilotAbility.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/SharedCommands.hpp"
#include "config/TextHelpers.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

namespace {
constexpr int everyChunk = 1000;  // the prize table's threshold that every draw reaches
constexpr int originalChunk = 4;  // the first pack enters the early draws too
constexpr std::string_view storeProduct = "non-consumable";
constexpr std::string_view abilityFolder = "characters/abilities/";

}  // namespace

void SpecialCharacterController::bootstrap() { registerCommands(CommandDispatch::dispatcher()); }

void SpecialCharacterController::registerCommands(CommandDispatch& dispatch) {
    // The functions capture nothing and ask for the roster on each call, so they can be registered
    // before a roster exists and hold no pointer to an old one.
    dispatch.registerFunction("enablecharacter", [](Command& c) {
        if (SpecialCharacterController* roster = instance()) roster->enableCharacter(c);
    });
    dispatch.registerFunction("pilotability", [](Command& c) {
        if (SpecialCharacterController* roster = instance()) roster->addPilotAbility(c);
    });
    dispatch.registerFunction("itemprice", [](Command& c) {
        if (SpecialCharacterController* roster = instance()) roster->setItemPrice(c);
    });
}

// enablecharacter  id  block  startingState  terrainTable  shipKey  headHeight  prizeWeight  purchaseType
// fakeScore
void SpecialCharacterController::enableCharacter(Command& command) {
    // The count includes the command's own word at position 0: nine arguments make 10.
    if (!SharedCommands::checkArgCount(command, 10)) return;
    const std::string id = text::lowered(command.textForArg(1));
    // The id is already lower-cased here, so two lines that differ only in case count as the same
    // pilot.
    if (getCharacterInfo(id)) return command.setError("pilot defined twice: " + id);
    auto pilot = std::make_unique<CharacterMeta>();
    pilot->characterID = id;
    pilot->characterBlock = command.textForArg(2);
    pilot->startingState = text::lowered(command.textForArg(3));
    pilot->terrainTable = command.textForArg(4);
    pilot->shipKey = command.textForArg(5);
    // Out-of-range heights are pulled to the nearest limit: 0 becomes 1 and 9 becomes 6.
    pilot->headHeight = std::clamp(command.intForArg(6), 1, 6);
    pilot->prizeWeight = std::max(0, command.intForArg(7));
    pilot->purchaseType = text::lowered(command.textForArg(8));
    pilot->fakeScore = std::max(0, command.intForArg(9));
    pilot->loadCustomisations();
    auto& loot = LootDropTableController::instance();
    if (pilot->availableInPrizeMachine()) {
        loot.addChunkedLootEntry(prizeTable, everyChunk, id, pilot->prizeWeight);
        // Such a pilot has two entries of the same weight, one at each threshold.
        if (pilot->characterBlock == "originalpack" && pilot->terrainTable != "forest_terrain_table")
            loot.addChunkedLootEntry(prizeTable, originalChunk, id, pilot->prizeWeight);
    }
    if (pilot->purchaseType == storeProduct)
        if (EconomyController* economy = EconomyController::instance()) economy->addIAP(storeProduct, id);
    // A pilot that every player starts with is the player's own from the first launch: the random
    // pilot flies it, and the screens that offer an unowned pilot leave it alone.
    const bool startsOwned = pilot->startingState == "unlocked" || pilot->startingState == "defaultunlocked";
    // A pilot that is already owned for good is not unlocked again when the configuration is next
    // read.
    if (startsOwned && id != randomPilotID && !EconomyController::itemIsPermanentlyUnlocked(id))
        EconomyController::unlockItem(id);
    // The plain pointer must be taken before the move, which leaves pilot null. roster_ owns the
    // record; its address stays the same when either vector grows.
    ordered_.push_back(pilot.get());
    roster_.push_back(std::move(pilot));
}

// pilotability  pilotId  level  abilityName (a data asset under characters/abilities/)
void SpecialCharacterController::addPilotAbility(Command& command) {
    if (!SharedCommands::checkArgCount(command, 4)) return;
    CharacterMeta* pilot = getCharacterInfo(text::lowered(command.textForArg(1)));
    if (!pilot) return command.setError("no such pilot: " + command.textForArg(1));
    const std::string path = std::string(abilityFolder) + command.textForArg(3);
    engine::Content& content = world().content();
    if (!content.exists(path)) return command.setError("no such ability: " + command.textForArg(3));
    // A level below 1 becomes 1. Repeated lines are not merged: each adds another entry, and such
    // copies are what stacking counts.
    pilot->abilities.push_back({std::max(1, command.intForArg(2)), &content.asset<PilotAbility>(path)});
}

// itemprice  itemId  coins  tickets  [offsetX  offsetY  offsetZ]
void SpecialCharacterController::setItemPrice(Command& command) {
    if (!SharedCommands::checkArgCount(command, 4)) return;
    // Creates the entry or reuses it: a second line for an item replaces both prices but keeps the
    // earlier offset unless it brings its own. The id is not checked against the roster, so items
    // that are no pilots can have prices too.
    ItemPrice& price = prices_[text::lowered(command.textForArg(1))];
    price.coins = command.intForArg(2);
    price.tickets = command.intForArg(3);
    // The command's word and six arguments make 7. The offset is taken whole or not at all: a line
    // with only one or two of its numbers leaves it unchanged.
    if (command.argCount() >= 7)
        price.offset = {command.floatForArg(4), command.floatForArg(5), command.floatForArg(6)};
}

}  // namespace zorbly
