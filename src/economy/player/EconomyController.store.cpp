/*
 * Keeps the player's economy values and moves them between memory, disk and cloud. Class-level
 * reads and writes go to the booted model, or to the installed PlayerStore while no model has
 * booted; the model answers from its PersistentStorage or, with test prefs on, from maps in
 * memory. bootstrap opens the storage before it merges a second Android save, loads the counters
 * into fields and installs the model as the PlayerStore. bootstrapDidComplete relies on packs that
 * the configuration commands define. The fields hold the counters during play, and
 * saveEconomicState writes them back before it turns to the cloud.
 */
#include <algorithm>
#include <map>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/PersistentStorage.hpp"
#include "config/SceneSingleton.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "economy/player/PlayerCloud.hpp"
#include "economy/player/VantorCurrency.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/files/SystemHelper.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/net/AndroidUtils.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "math/MathfExtensions.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/leaderboards/LeaderboardController.hpp"
#include "services/time/CalendarController.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(EconomyController);

using Tarnwick::MathfExtensions;
using Tarnwick::VDebug;

namespace {
/// What the model treats as class-wide.
struct Shared {
    // Stays empty until bootstrap has created the storage, and that emptiness is what sends the
    // class-level accessors to PlayerStore::current() instead.
    engine::Ref<EconomyController> booted;  // the model whose store is open
    bool useTestPrefs = false;
    // Test values are kept apart by type, so in test mode a number written with setIntValue is not
    // found by a text read of the same key. Flags are stored as text and therefore live in this
    // map.
    std::map<std::string, std::optional<std::string>> testPrefsStrings;
    std::map<std::string, int> testPrefsInts;
    std::map<std::string, float> testPrefsFloats;
};
const engine::PerWorld<Shared> shared;
const engine::PerWorld<engine::Ref<EconomyController>> sharedInstance;

constexpr std::string_view secondarySaveMergedKey = "secondarySaveMerged";

EconomyController* bootedModel() { return shared->booted.get(); }

// Gives a pointer into the map, or null when the key was never written. In the string map an entry
// can exist and still hold nullopt, so callers have to tell "no entry" from "entry without text".
template <class Map>
auto* testPref(Map& map, std::string_view key) {
    const auto found = map.find(EconomyController::modifiedKeyForKey(key));
    return found == map.end() ? nullptr : &found->second;
}
}  // namespace

void EconomyController::describe(engine::Type<EconomyController>& type) {
    type.field<&EconomyController::iapSuffix>("iapSuffix")
        .operation<&EconomyController::bootstrap>("bootstrap")
        .operation<&EconomyController::bootstrapDidComplete>("bootstrapDidComplete");
}

EconomyController::EconomyController() = default;
EconomyController::~EconomyController() = default;

void EconomyController::onDestroy() {
    // bootstrap installs this object as the PlayerStore without giving away ownership, so the
    // pointer has to be withdrawn before the object goes. The comparison keeps an older model from
    // removing the store of one that booted after it.
    if (shared->booted.get() == this) PlayerStore::install(nullptr);
}

// ---- Class-level typed reads and writes ---------------------------------------------------------

EconomyController* EconomyController::instance() {
    return sceneSingleton(sharedInstance, "EconomyController");
}

std::optional<std::string> EconomyController::playerStringForKey(std::string_view theKey,
                                                                 std::optional<std::string> defaultString) {
    // The model has to be asked first: once booted it is also the installed PlayerStore, and
    // textValue is where the test prefs and the fallback are handled.
    if (EconomyController* model = bootedModel()) return model->textValue(theKey, std::move(defaultString));
    std::optional<std::string> text = PlayerStore::current().stringForKey(theKey);
    return text ? text : defaultString;
}

// Hands out a view of text that the store holds, without copying it. Use it before the entry is
// written or removed; playerStringForKey gives a string that can be kept.
std::optional<std::string_view> EconomyController::playerTextForKey(std::string_view theKey) {
    const EconomyController* model = bootedModel();
    const std::string* held = model ? model->textForKey(theKey) : PlayerStore::current().textForKey(theKey);
    return held ? std::optional<std::string_view>(*held) : std::nullopt;
}

// Compares in place, without copying the stored text when a model is booted. A missing key equals
// no text, not even an empty one.
bool EconomyController::playerTextIs(std::string_view theKey, std::string_view text) {
    EconomyController* model = bootedModel();
    if (!model) return playerStringForKey(theKey) == text;
    if (!model->stateHolder_) return false;
    if (shared->useTestPrefs) {
        const auto* value = testPref(shared->testPrefsStrings, theKey);
        return value && *value == text;
    }
    const std::string* held = model->stateHolder_->textForKey(theKey);
    return held && *held == text;
}

void EconomyController::setPlayerStringForKey(std::string_view theKey, std::optional<std::string> theValue) {
    if (EconomyController* model = bootedModel()) return model->setText(theKey, std::move(theValue));
    // Without a booted model a nullopt value is ignored and the old entry stays; with one, it is
    // passed on to setText.
    if (theValue) PlayerStore::current().setStringForKey(theKey, std::move(*theValue));
}

int EconomyController::playerIntForKey(std::string_view theKey, int defaultValue) {
    if (EconomyController* model = bootedModel()) return model->intValue(theKey, defaultValue);
    const std::optional<std::string> text = PlayerStore::current().stringForKey(theKey);
    // Before boot the default covers a missing key only. Text that is present goes through
    // parseInt, whatever it contains.
    return text ? MathfExtensions::parseInt(*text) : defaultValue;
}

void EconomyController::setPlayerIntForKey(std::string_view theKey, int theValue) {
    if (EconomyController* model = bootedModel()) return model->setIntValue(theKey, theValue);
    PlayerStore::current().setStringForKey(theKey, std::to_string(theValue));
}

// Reads, adds and writes back through the same accessors, with a missing key counting as 0. A
// stored 4 and an amount of 3 store and return 7; a negative amount lowers the count.
int EconomyController::incrementPlayerIntForKey(std::string_view theKey, int incrementAmount) {
    const int sum = playerIntForKey(theKey, 0) + incrementAmount;
    setPlayerIntForKey(theKey, sum);
    return sum;
}

float EconomyController::playerFloatForKey(std::string_view theKey, float defaultValue) {
    if (EconomyController* model = bootedModel()) return model->floatValue(theKey, defaultValue);
    return PlayerStore::current().floatForKey(theKey, defaultValue);
}

void EconomyController::setPlayerFloatForKey(std::string_view theKey, float theValue) {
    if (EconomyController* model = bootedModel()) return model->setFloatValue(theKey, theValue);
    PlayerStore::current().setFloatForKey(theKey, theValue);
}

// Flags share the text store with ordinary strings: the setter writes YES or NO, and parseBool
// also has to cope with the nullopt of a missing key.
bool EconomyController::playerFlagForKey(std::string_view theKey) {
    return MathfExtensions::parseBool(playerStringForKey(theKey));
}

void EconomyController::setPlayerFlagForKey(std::string_view theKey, bool value) {
    setPlayerStringForKey(theKey, value ? "YES" : "NO");
}

void EconomyController::removeKey(std::string_view key) {
    // stateHolder_ needs no check here, because bootstrap creates it before it publishes the model
    // as booted.
    if (EconomyController* model = bootedModel()) model->stateHolder_->removeKey(key);
}

// Builds the key used by the test maps: "last free gift time" becomes
// "VTG.ZB.last_free_gift_time". Names that differ only in case, or in space against underscore,
// therefore share one entry. Readers and writers of those maps must both go through this function.
std::string EconomyController::modifiedKeyForKey(std::string_view key) {
    std::string modified(key);
    std::replace(modified.begin(), modified.end(), ' ', '_');
    return "VTG.ZB." + Tarnwick::AsciiCase::lowered(modified);
}

void EconomyController::save() {
    if (EconomyController* model = instance()) model->saveEconomicState();
}

// Test mode is a latch: once it is on, passing false does not turn it off, so values cannot drift
// back into the real store halfway through a session.
void EconomyController::setUseTestPrefs(bool on) { shared->useTestPrefs = shared->useTestPrefs || on; }

bool EconomyController::useTestPrefs() { return shared->useTestPrefs; }

// ---- The store of this model ---------------------------------------------------------------------

std::optional<std::string> EconomyController::textValue(std::string_view key,
                                                        std::optional<std::string> fallback) const {
    if (!stateHolder_) return fallback;
    if (shared->useTestPrefs) {
        const auto* value = testPref(shared->testPrefsStrings, key);
        // An entry that was set to nullopt is returned as nullopt; the fallback is for keys that
        // have no entry at all.
        return value ? *value : fallback;
    }
    return stateHolder_->stringForKey(key, std::move(fallback));
}

int EconomyController::intValue(std::string_view key, int fallback) const {
    if (!stateHolder_) return fallback;
    if (shared->useTestPrefs) {
        const int* value = testPref(shared->testPrefsInts, key);
        return value ? *value : fallback;
    }
    return stateHolder_->intForKey(key, fallback);
}

float EconomyController::floatValue(std::string_view key, float fallback) const {
    if (!stateHolder_) return fallback;
    if (shared->useTestPrefs) {
        const float* value = testPref(shared->testPrefsFloats, key);
        return value ? *value : fallback;
    }
    return stateHolder_->floatForKey(key, fallback);
}

// Like the other setters, this drops the value silently while there is no storage. In test mode it
// returns before stateHolder_ is touched, which keeps test values out of the save file.
void EconomyController::setText(std::string_view key, std::optional<std::string> value) {
    if (!stateHolder_) return;
    if (shared->useTestPrefs) {
        shared->testPrefsStrings[modifiedKeyForKey(key)] = std::move(value);
        return;
    }
    stateHolder_->setString(key, std::move(value));
}

void EconomyController::setIntValue(std::string_view key, int value) {
    if (!stateHolder_) return;
    if (shared->useTestPrefs) {
        shared->testPrefsInts[modifiedKeyForKey(key)] = value;
        return;
    }
    stateHolder_->setInt(key, value);
}

void EconomyController::setFloatValue(std::string_view key, float value) {
    if (!stateHolder_) return;
    if (shared->useTestPrefs) {
        shared->testPrefsFloats[modifiedKeyForKey(key)] = value;
        return;
    }
    stateHolder_->setFloat(key, value);
}

std::optional<std::string> EconomyController::stringForKey(std::string_view key) const {
    return textValue(key, std::nullopt);
}

// Returns null for a missing key and also for a test entry that holds nullopt. In test mode the
// pointer leads into the map entry, so overwriting that entry changes or invalidates the text
// behind it.
const std::string* EconomyController::textForKey(std::string_view key) const {
    if (!stateHolder_) return nullptr;
    if (shared->useTestPrefs) {
        const auto* value = testPref(shared->testPrefsStrings, key);
        return value && *value ? &**value : nullptr;
    }
    return stateHolder_->textForKey(key);
}

void EconomyController::setStringForKey(std::string_view key, std::string value) {
    setText(key, std::move(value));
}

void EconomyController::setTextForKey(std::string_view key, std::string_view text) {
    if (!stateHolder_) return;
    // The test map owns its strings, so only this branch has to build one from the view.
    if (shared->useTestPrefs) return setText(key, std::string(text));
    stateHolder_->setText(key, text);
}

std::vector<std::string> EconomyController::allStateKeys() const {
    return stateHolder_ ? stateHolder_->allKeys() : std::vector<std::string>{};
}

void EconomyController::dumpState(const std::string& file) const {
    if (stateHolder_) stateHolder_->saveToFile(file);
}

// ---- Boot ------------------------------------------------------------------------------------------

void EconomyController::bootstrap() {
    const engine::Platform& platform = world().platform();
    const std::string path = Tarnwick::SystemHelper::documentFilePath("core.dmp");
    VDebug::Log("[STORAGE BOOT] look for: " + path);
    // The storage must exist before the lines below, since the merge, the load and removeKey all
    // use stateHolder_, some of them without a null check.
    stateHolder_ = std::make_unique<PersistentStorage>(platform.files, path,
                                                       SaveScrambleKeys::fromDeployment(platform.deployment));
    shared->booted = this;
    *sharedInstance = this;
    // The merge has to come before the load. Values merged later would miss the fields, and the
    // next save would overwrite them with the older numbers still held there.
    if (platform.device.platform == engine::DevicePlatform::android) mergeSecondarySavePosition();
    loadEconomicState();
    // An empty shared_ptr combined with a pointer to this gives a handle that never deletes the
    // model. The model's lifetime stays with the engine, and onDestroy takes the handle out again.
    PlayerStore::install(std::shared_ptr<PlayerStore>(std::shared_ptr<void>(), this));
    daysInARowCalendar = std::make_unique<CalendarController>(*this);
    Command::setPlayerValues([](std::string_view name) { return playerStringForKey(name); });
    registerCommands();
    observeNotifications();
    // Switched on after loadEconomicState, so unless test mode was already on, the counters start
    // from the real save while later reads and writes go to the test maps.
    if (EnvironmentController::boolForKey("useTestPrefs")) setUseTestPrefs(true);
    if (playerIntForKey("playerCharactersPurchased", 0) > 2)
        setPlayerFlagForKey("playerHasPurchasedItem", true);
    const engine::Ref<EconomyController> self(this);
    // The callback holds a Ref and tests it before use, so an answer that arrives when the Ref has
    // become empty does nothing.
    PlayerCloud::current().bootstrap([self] {
        if (self) self->cloudSaveDidChange();
    });
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logEventAppOpened();
}

void EconomyController::registerCommands() {
    using Handler = void (EconomyController::*)(Command&);
    // A new configuration command needs a row here and a member function that takes a Command&.
    // The loop wraps each row in a lambda that checks the Ref before calling the member.
    const std::pair<std::string_view, Handler> commands[] = {
        {"defineIAPPack", &EconomyController::defineIAPPack},
        {"setPackTimeRange", &EconomyController::setPackTimeRange},
        {"defineIAP", &EconomyController::defineIAP},
        {"dailyReward", &EconomyController::defineDailyReward}};
    const engine::Ref<EconomyController> self(this);
    for (const auto& [name, handler] : commands)
        CommandDispatch::dispatcher().registerFunction(name, [self, handler](Command& command) {
            if (self) (self.get()->*handler)(command);
        });
}

void EconomyController::observeNotifications() {
    Tarnwick::NotificationServer& hub = Tarnwick::NotificationServer::instance();
    const engine::Ref<EconomyController> self(this);
    hub.addObserver(self, "GameShouldClearNotification", [self] { self->gameClearNotification(); });
    hub.addObserver(self, "CloudStoreDidUpdateNotification", [self] { self->checkLegacyAdRemoval(); });
    hub.addObserver(self, "CheckForTicketConversion", [self] { self->checkForTicketConversion(); });
}

void EconomyController::mergeSecondarySavePosition() {
    const std::string path = Tarnwick::AndroidUtils::GetInternalDataPath() + "/core.dmp";
    // When both paths name the same file there is nothing to merge. The comparison ignores case,
    // so a difference in case alone does not count as a second save.
    if (Tarnwick::AsciiCase::lowered(path) == Tarnwick::AsciiCase::lowered(stateHolder_->persistentPath()))
        return;
    mergeSecondarySaveAt(path);
}

void EconomyController::mergeSecondarySaveAt(const std::string& path) {
    // The old file stays where it is, so a merge that had already run would pay back spent coins.
    if (MathfExtensions::parseBool(stateHolder_->stringForKey(secondarySaveMergedKey))) return;
    const engine::Platform& platform = world().platform();
    const PersistentStorage other(platform.files, path,
                                  SaveScrambleKeys::fromDeployment(platform.deployment));
    // Settles each key on its own and favours the player: a key we lack is copied, a non-zero
    // number wins if it is larger, and YES beats anything else. With 40 here and 55 there the
    // result is 55; with 30 there it stays 40. Other text that exists on both sides keeps our
    // version.
    for (const std::string& key : other.allKeys()) {
        const std::optional<std::string> theirs = other.stringForKey(key);
        const std::optional<std::string> ours = stateHolder_->stringForKey(key);
        if (!ours) {
            stateHolder_->setString(key, theirs);
        } else if (const int n = MathfExtensions::parseInt(theirs); n != 0) {
            if (stateHolder_->intForKey(key, 0) < n) stateHolder_->setInt(key, n);
        } else if (theirs && Tarnwick::AsciiCase::lowered(*theirs) == "yes" &&
                   Tarnwick::AsciiCase::lowered(*ours) != "yes") {
            stateHolder_->setString(key, "YES");
        }
    }
    // The marker is set only if the other save held keys. An absent or empty one leaves it unset,
    // and the merge is tried again at the next boot.
    if (!other.allKeys().empty()) stateHolder_->setString(secondarySaveMergedKey, "YES");
}

// Fills the fields through the class-level reads, so the model must already be booted. Each key
// read here has its counterpart in saveLocalEconomicState; a new counter has to be added to both,
// or it is lost on restart or never saved.
void EconomyController::loadEconomicState() {
    playerWalletAmount = playerIntForKey("playerWallet", 0);
    _playerTopScore = playerIntForKey("playerTopScore", 0);
    _playerTopBallScore = playerIntForKey("playerTopBallScore", 0);
    _playerTopKills = playerIntForKey("playerTopKills", 0);
    _playerTotalKills = playerIntForKey("playerTotalKills", 0);
    playerTotalDeaths = playerIntForKey("playerTotalDeaths", 0);
    _playerTotalMysteryBoxesUnlocked = playerIntForKey("playerTotalMysteryBoxesUnlocked", 0);
    _playerTotalFreeGifts = playerIntForKey("playerTotalFreeGifts", 0);
    // The saved ticket currency is merged in first, and tickets from the old plain count are then
    // added on top of it.
    playerGoldenTicket().MergeString(playerStringForKey("playerGoldenTicketVantorCurrency"));
    playerGoldenTicketAmount = playerIntForKey("playerGoldenTickets", 0);
    if (playerGoldenTicketAmount > 0) creditOldLayoutTickets(playerGoldenTicketAmount);
    // The tickets now live in the currency object. Clearing the field makes the next local save
    // write 0 under the old key instead of a second copy of the balance.
    playerGoldenTicketAmount = 0;
    totalPlayTime = playerFloatForKey("totalPlayTime", 0);
    EnvironmentController::addEnvironmentValueForKey(std::to_string(playerWalletAmount), "playerwallet");
    postCurrencyChanges();
}

// With 5 credited so far and an old count of 8, this adds 3 and remembers 8. Seeing 8 again, or a
// lower 6 from another copy, then adds nothing.
void EconomyController::creditOldLayoutTickets(int oldCount) {
    // The old count stays in the file and in the cloud, so only what exceeds the largest count
    // credited so far is new.
    const int credited = playerIntForKey("oldTicketsCredited", 0);
    if (oldCount <= credited) return;
    playerGoldenTicket().AddTransaction(oldCount - credited);
    setPlayerIntForKey("oldTicketsCredited", oldCount);
}

void EconomyController::postCurrencyChanges() const {
    Tarnwick::NotificationServer& hub = Tarnwick::NotificationServer::instance();
    hub.postNotification("PlayerWalletDidChange");
    hub.postNotification("PlayerGoldenTicketsDidChange");
}

// packOrder_ is filled by the defineIAP commands, so this has to run after them; otherwise an
// owned pack goes unnoticed. It also sends the leaderboards scores that bootstrap loaded.
void EconomyController::bootstrapDidComplete() {
    const EconomyNeighbours& neighbours = EconomyNeighbours::current();
    // The flag is only ever raised here. Once it is set, the ownership checks are skipped.
    if (!playerFlagForKey("playerHasPurchasedItem")) {
        const bool packOwned = std::any_of(packOrder_.begin(), packOrder_.end(),
                                           [](const std::string& pack) { return itemIsUnlocked(pack); });
        const bool doublerOwned =
            neighbours.coinDoublerItemID && itemIsUnlocked(neighbours.coinDoublerItemID());
        if (packOwned || doublerOwned) setPlayerFlagForKey("playerHasPurchasedItem", true);
    }
    // The neighbour functions are optional hooks, and both are needed for this step, so an unset
    // one skips the loop instead of being called empty.
    if (neighbours.orderedCharacters && neighbours.loadCustomisations)
        for (const std::string& pilot : neighbours.orderedCharacters()) neighbours.loadCustomisations(pilot);
    VDebug::Log("[ECONOMY] starting leaderboards..");
    LeaderboardController& leaderboards = LeaderboardController::instance();
    leaderboards.bootstrap();
    leaderboards.setHighScore(_playerTopScore);
    leaderboards.setHighBallScore(_playerTopBallScore);
}

bool EconomyController::economyControllerHasFinishedBooting() const {
    return PlayerCloud::current().cloudHasFinishedBooting();
}

// ---- Saving ----------------------------------------------------------------------------------------

void EconomyController::saveEconomicState() {
    if (!stateHolder_) return;
    // Checked before anything is written: without free space neither the local file nor the cloud
    // is touched, and the player is told if a menu exists.
    if (!EnvironmentController::FreeSpaceAvailable()) {
        if (MenuController* menu = MenuController::instance()) menu->showNoSaveSpaceFailPanel(0);
        return;
    }
    // The local save comes first because it copies the fields into the store; until then the store
    // still holds the previous counters.
    saveLocalEconomicState();
    if (isOnNewCloudSaveSystem())
        saveToCloudStore();
    else
        mergeOldCloudSystem();
}

// Copies the fields into the store and then writes the file, so save() has to stay last. In test
// mode the setters fill the test maps and the counters do not reach stateHolder_.
void EconomyController::saveLocalEconomicState() {
    if (!stateHolder_) return;
    setIntValue("playerWallet", playerWalletAmount);
    setIntValue("playerGoldenTickets", playerGoldenTicketAmount);
    setIntValue("playerTopScore", _playerTopScore);
    setIntValue("playerTopBallScore", _playerTopBallScore);
    setIntValue("playerTopKills", _playerTopKills);
    setIntValue("playerTotalKills", _playerTotalKills);
    setIntValue("playerTotalDeaths", playerTotalDeaths);
    setIntValue("playerTotalMysteryBoxesUnlocked", _playerTotalMysteryBoxesUnlocked);
    setIntValue("playerTotalFreeGifts", _playerTotalFreeGifts);
    setFloatValue("totalPlayTime", totalPlayTime);
    // ticketsText_ is a member so that its buffer can be used again from one save to the next;
    // setTextForKey takes only a view of it.
    playerGoldenTicket().writeTo(ticketsText_);
    setTextForKey("playerGoldenTicketVantorCurrency", ticketsText_);
    stateHolder_->save();
}

}  // namespace zorbly
