/*
 * Decides which items a player may use, and records unlocks, try-outs and verdicts on packs as
 * keys in the player's store. An item opens in two ways: a permanent flag under its lowered id, or
 * a try-out whose stored start still leaves enough seconds. itemIsUnlocked joins both checks, and
 * the pack methods build on it to price what a pack would still add. unlockItem,
 * unlockItemForLimitedTime and lockItem write the keys those checks read, so the two key helpers
 * fix the spelling for both sides.
 */
#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "foundation/containers/ShuffleBag.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "services/time/CloudTime.hpp"

namespace zorbly {

namespace AsciiCase = Tarnwick::AsciiCase;
using Tarnwick::VDebug;

namespace {
using text::contains;

// The keys are built in buffers kept by the thread: play asks after an item at every coin it drops.
std::string_view unlockKey(std::string_view itemID) {
    // The returned view points into this buffer, and the next call on the same thread overwrites
    // it, so use it at once or copy it. "Goodguy_Bob" gives "goodguy_bobunlocked", with no
    // separator; ids that differ only in case share a key.
    thread_local std::string key;
    AsciiCase::lowerInto(key, itemID);
    key += "unlocked";
    return key;
}

std::string_view tryOutKey(std::optional<std::string_view> itemID) {
    thread_local std::string key;
    // A missing id still gets a key, "NULL tryout start time", so callers need no null check. The
    // capitals keep it apart from an item called "null".
    if (itemID)
        AsciiCase::lowerInto(key, *itemID);
    else
        key.assign("NULL");
    key += " tryout start time";
    return key;
}

bool overrideIsOn() {
    const EconomyController* model = EconomyController::instance();
    return model && model->unlockOverride;
}

/// The stored try-out start, or none when there is no try-out.
/// Read in place: good until the store next changes.
std::optional<std::string_view> tryOutStart(std::optional<std::string_view> itemID) {
    const std::optional<std::string_view> start = EconomyController::playerTextForKey(tryOutKey(itemID));
    // lockItem writes "NO" instead of removing the key, so absent, empty and "NO" must all read as
    // no try-out.
    if (!start || start->empty() || *start == "NO") return std::nullopt;
    return start;
}

std::optional<PilotFacts> pilotFacts(std::string_view id) {
    const auto& pilot = EconomyNeighbours::current().pilot;
    return pilot ? pilot(id) : std::nullopt;
}
}  // namespace

bool EconomyController::itemIsUnlocked(std::optional<std::string_view> itemID) {
    return itemIsPermanentlyUnlocked(itemID) || itemIsLimitedTimeUnlocked(itemID);
}

bool EconomyController::itemIsPermanentlyUnlocked(std::optional<std::string_view> itemID) {
    if (!itemID) return false;
    // Both cases are settled before the store is read, so lockItem, which only clears stored
    // values, cannot close them.
    if (overrideIsOn() || AsciiCase::equalsIgnoringCase(*itemID, "goodguy_random")) return true;
    return playerFlagForKey(unlockKey(*itemID));
}

bool EconomyController::itemIsLimitedTimeUnlocked(std::optional<std::string_view> itemID) {
    // A permanently open item does not count as a try-out even if an old start time is still
    // stored, so the two kinds of unlock do not overlap.
    if (!itemID || itemIsPermanentlyUnlocked(itemID)) return false;
    // The last ten seconds already count as locked: 11 seconds left passes, 10 does not.
    return timeToLimitedLock(itemID).totalSeconds() > 10;
}

bool EconomyController::itemIsTimeLimited(std::optional<std::string_view> itemID) {
    // Tells that a try-out was started and not cleared. The time left is not looked at, so this
    // stays true after itemIsLimitedTimeUnlocked has turned false.
    return !itemIsPermanentlyUnlocked(itemID) && tryOutStart(itemID).has_value();
}

engine::TimeSpan EconomyController::timeToLimitedLock(std::optional<std::string_view> itemID) {
    const std::optional<std::string_view> start = tryOutStart(itemID);
    // Zero fails the ten-second test in itemIsLimitedTimeUnlocked, so an item without a try-out
    // reads as locked there.
    if (!start) return engine::TimeSpan::zero();
    const bool pilot = itemID && itemID->starts_with("goodguy");
    return timeToTimeString(
        start, EnvironmentController::intForKey(pilot ? "limited time character unlock duration seconds"
                                                      : "limited time item unlock duration seconds"));
}

std::string EconomyController::limitedUnlockKey(std::optional<std::string_view> itemID) {
    return std::string(tryOutKey(itemID));
}

void EconomyController::unlockItemForLimitedTime(std::string_view itemID) {
    // A permanent unlock wins, and no start time is stored for it. A second call during a try-out
    // stores a new start, so the time runs afresh.
    if (itemIsPermanentlyUnlocked(itemID)) return;
    const std::string key = limitedUnlockKey(itemID);
    const std::string now = nowText();
    setPlayerStringForKey(key, now);
    VDebug::Log("LIMITED UNLOCK: " + key + " for " + now);
    save();
}

void EconomyController::unlockItem(std::string_view itemID) {
    EconomyController* model = instance();
    const bool isPack = model && model->itemPacks.contains(AsciiCase::lowered(itemID));
    // The contents are opened before the pack itself, and each one runs this whole method with its
    // own flag, save and notifications. A pack's list must not lead back to the pack, or the calls
    // would not end.
    if (isPack)
        for (const std::string& item : model->itemsInPack(itemID)) unlockItem(item);
    const bool pilot = contains(AsciiCase::lowered(itemID), "goodguy");
    // The count has to come before the flag is written: afterwards itemIsUnlocked is true and a
    // new pilot would not be counted.
    if (!itemIsUnlocked(itemID) && pilot) incrementCharacterUnlocks();
    VDebug::Log("UNLOCK: " + std::string(itemID));
    setPlayerFlagForKey(unlockKey(itemID), true);
    // The flag is already set, so a listener that asks itemIsUnlocked now gets true.
    Tarnwick::NotificationServer::instance().postNotification("ItemWasUnlockedNotification");
    save();
    const auto& checkHeads = EconomyNeighbours::current().checkForRedundantHeadPack;
    if (pilot && !isPack && checkHeads) checkHeads(itemID);
    Tarnwick::NotificationServer::instance().postNotification("checkBoostForMaterialChange");
}

void EconomyController::lockItem(std::string_view itemID) {
    VDebug::Log("LOCKED: " + std::string(itemID));
    setPlayerFlagForKey(unlockKey(itemID), false);
    // Both keys have to be cleared: with the flag alone gone, a running try-out would keep the
    // item open.
    setPlayerStringForKey(limitedUnlockKey(itemID), "NO");
    save();
}

void EconomyController::unlockEverything() {
    // Sets one switch on the model and writes no item's flag.
    if (EconomyController* model = instance()) model->unlockOverride = true;
}

std::vector<std::string> EconomyController::itemsInPack(std::string_view packID) const {
    const auto found = itemPacks.find(AsciiCase::lowered(packID));
    return found == itemPacks.end() ? std::vector<std::string>{} : found->second;
}

bool EconomyController::pilotPackContainsSecretPilots(std::string_view itemID) {
    const EconomyController* model = instance();
    if (!model) return false;
    const std::vector<std::string> items = model->itemsInPack(itemID);
    return std::any_of(items.begin(), items.end(), [](const std::string& item) {
        const std::optional<PilotFacts> facts = pilotFacts(item);
        return facts && facts->isSecret;
    });
}

bool EconomyController::worthUnlockingPilotPack(std::string_view itemID) {
    const EconomyController* model = instance();
    const std::string worthKey = std::string(itemID) + "_notWorthUnlocking";
    if (!model || playerFlagForKey(worthKey) || itemIsUnlocked(itemID)) return false;
    double pilotsPrice = 0;
    for (const std::string& item : model->itemsInPack(itemID)) {
        const std::optional<PilotFacts> facts = pilotFacts(item);
        // Only pilots still locked and for sale add to the sum. With a pack at 500 and two such
        // pilots at 300 each, 500 < 600 makes it worth offering; once one is unlocked, 500 < 300
        // fails. Equal prices fail too.
        if (contains(item, "goodguy") && !itemIsUnlocked(item) && facts && facts->canBePurchased)
            pilotsPrice += priceForItem(item);
    }
    if (priceForItem(itemID) < pilotsPrice) return true;
    // Prices read before the store reported are no prices: the verdict is kept only once it has.
    if (model->billerIsReady) setPlayerFlagForKey(worthKey, true);
    return false;
}

std::optional<std::string> EconomyController::randomItemPackWorthOffering(
    std::optional<std::string_view> packToExclude) {
    const engine::DateTime now = CloudTime::UtcTime();
    Tarnwick::ShuffleBag<std::string> bag;
    for (const std::string& pack : packOrder_) {
        if (packToExclude && pack == *packToExclude) continue;
        const auto window = packTimeLimits.find(pack);
        const bool inWindow = window == packTimeLimits.end() ||
                              (window->second.startTime <= now && now <= window->second.endTime);
        if (window != packTimeLimits.end())
            VDebug::Log(inWindow
                            ? "[ECONOMY] Including pack '" + pack + "' because we're within the time range"
                            : "[ECONOMY] Excluding pack '" + pack + "' because we're outside the time range");
        // The window is tested first, so a pack outside its dates is not priced and cannot have a
        // "_notWorthUnlocking" verdict stored.
        if (inWindow && worthUnlockingPilotPack(pack)) bag.Add(pack);
    }
    if (bag.Count() == 0) return std::nullopt;
    return bag.Next();
}

bool EconomyController::playerHasPurchasedSomething() { return playerFlagForKey("playerHasPurchasedItem"); }

bool EconomyController::playerHasLegacyAdRemoval() { return playerFlagForKey("legacyadremoval"); }

bool EconomyController::playerOwnsAdRemovalIAP() { return itemIsUnlocked("remove_ads_iap"); }

void EconomyController::checkLegacyAdRemoval() {
    VDebug::Log("[ECONOMY] Cloud done; checking save for presence of legacy ad removal key...");
    // A value already present ends the check, so the purchase flag is copied at the first run and
    // later purchases do not alter the result.
    if (playerStringForKey("legacyadremoval")) return;
    VDebug::Log("[ECONOMY] Legacy ad removal key not present. Setting value based on purchased item");
    setPlayerFlagForKey("legacyadremoval", playerFlagForKey("playerHasPurchasedItem"));
}

}  // namespace zorbly
