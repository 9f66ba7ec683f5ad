#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace zorbly {

class Command;
class CommandDispatch;
class CharacterMeta;

/// The roster of pilots and the prices of items, as the configuration defines them with its
/// "enablecharacter", "pilotability" and "itemprice" lines; it answers which pilot to fly, draw or
/// sell, and turns a pilot change into the pilot's own plane and terrain.
class SpecialCharacterController : public engine::Component {
public:
    static constexpr std::string_view randomPilotID = "goodguy_random";
    static constexpr std::string_view prizeTable = "chunked_character_unlock_table";

    SpecialCharacterController();
    ~SpecialCharacterController() override;
    static void describe(engine::Type<SpecialCharacterController>& type);
    /// The scene's roster, or none (logged).
    static SpecialCharacterController* instance();

    void start() override;
    /// Registers the configuration's pilot and item commands; the roster is empty until they run.
    void bootstrap();
    static void registerCommands(CommandDispatch& dispatch);

    const std::vector<CharacterMeta*>& orderedCharacters() const { return ordered_; }
    /// The pilot whose id is exactly this one, or none.
    CharacterMeta* getCharacterInfo(std::string_view id) const;
    std::vector<CharacterMeta*> getCharactersFromCharacterBlock(std::string_view block) const;
    bool characterIsEnabled(std::string_view id) const;
    /// From the pilot's record (lower case, "_gold" ignored); 1 for an unknown pilot.
    int heightForHead(std::string_view id) const;

    int totalCharacters() const { return static_cast<int>(ordered_.size()); }
    int totalNormalCharactersUnlocked() const;
    int totalNormalCharactersUnlockedForProgressCount() const;
    /// A random unlocked pilot, never the random pilot itself; the first real pilot when none is
    /// unlocked.
    std::string randomCharacterID() const;
    std::string randomGoldCharacterID() const;

    /// The item's prices and display offset as "itemprice" gave them; -1 for an item without a price.
    int costForItem(std::string_view id) const;
    int ticketCostForItem(std::string_view id) const;
    engine::Vector3 offsetForItem(std::string_view id) const;

    std::string choosePrizeMachineCharacter(int chunkCount, bool unique);
    std::string chooseNewPrizeCharacter(int chunkCount);
    std::string chooseGoldPrizeMachineCharacter(bool unique, int chunkCount);
    bool unlockedAllPrizeMachineCharacters() const;
    bool unlockedAllGoldPrizeMachineCharacters() const;

    /// Makes the pilot the current one: its special starts, and a change of pilot brings its own
    /// plane and terrain, between "CharacterWillChangeNotification" and "CharacterDidChangeNotification".
    void characterDidChange(std::string_view id);
    const std::string& currentCharacter() const { return current_; }

    // The configuration's lines (documented in docs/content.md).
    void enableCharacter(Command& command);
    void addPilotAbility(Command& command);
    void setItemPrice(Command& command);

private:
    struct ItemPrice {
        int coins = -1, tickets = -1;
        engine::Vector3 offset{};
    };
    std::vector<std::string> goldMachineList() const;
    static std::string baseID(std::string_view id);

    std::vector<std::unique_ptr<CharacterMeta>> roster_;
    std::vector<CharacterMeta*> ordered_;
    std::map<std::string, ItemPrice, std::less<>> prices_;
    std::string current_;
};

}  // namespace zorbly
