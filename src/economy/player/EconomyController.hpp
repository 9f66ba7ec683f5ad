#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "economy/PlayerStore.hpp"
#include "engine/scene/Component.hpp"
#include "engine/values/DateTime.hpp"

namespace engine {
template <class T>
class Type;
class Value;
}  // namespace engine

namespace zorbly {

class CalendarController;
class Command;
class IAPWrapper;
class PersistentStorage;
class VantorCurrency;

/// A pack's sale window, both ends included.
struct TimeRange {
    engine::DateTime startTime;
    engine::DateTime endTime;
};

struct KeyValueGroup;

/// One day of the daily reward calendar: coins, or a mystery prize.
struct DailyReward {
    int dayIndex = 0;
    int coinAmount = 0;
    bool isMystery = false;
    std::optional<std::string> mysteryID;
};

/// The persistent player model: coins, tickets, scores, unlocks, timers and every other player
/// value, the local save that holds them and their merge with the cloud.
class EconomyController : public engine::Component, public PlayerStore {
public:
    // ---- Scene fields ------------------------------------------------------------------------
    /// Product-id suffix handed to the store biller.
    std::string iapSuffix;

    // ---- Model fields that other parts read directly ------------------------------------------------
    int playerWalletAmount = 0;
    int playerWalletRoundAmount = 0;
    int playerGoldenTicketAmount = 0;  // the old layout's count; 0 once credited to the ledger
    int _playerCurrentScore = 0;
    int _playerCurrentScoreMax = 0;
    int _playerTopScore = 0;
    int _playerLastScore = 0;
    int _playerCurrentBallScore = 0;
    int _playerCurrentBallScoreMax = 0;
    int _playerTopBallScore = 0;
    int _playerLastBallScore = 0;
    int _playerKills = 0;
    int _playerTopKills = 0;
    int _playerTotalKills = 0;
    int playerTotalDeaths = 0;
    int bossesKilledThisRound = 0;
    int _playerTotalMysteryBoxesUnlocked = 0;
    int _playerTotalFreeGifts = 0;
    /// Coins promised by a reward whose burst has not paid them yet.
    int soonToBeGiftWalletAmount = 0;
    float totalPlayTime = 0;  // seconds
    bool unlockOverride = false;
    bool billerIsReady = false;
    std::unique_ptr<CalendarController> daysInARowCalendar;

    static constexpr std::string_view newCloudSaveSystemKey = "PlayerIsOnNewCloudSaveSystem";
    static constexpr std::string_view newTicketEconomyKey = "goldenTicketsConverted";

    static void describe(engine::Type<EconomyController>& type);
    EconomyController();
    ~EconomyController() override;
    void onDestroy() override;

    // ---- The store (EconomyController.store.cpp) ---------------------------------------------
    /// The scene's one player model, or none (logged).
    static EconomyController* instance();
    static std::optional<std::string> playerStringForKey(std::string_view theKey,
                                                         std::optional<std::string> defaultString = {});
    /// The player's text for the key read in place, or none: good until the store next changes.
    static std::optional<std::string_view> playerTextForKey(std::string_view theKey);
    static void setPlayerStringForKey(std::string_view theKey, std::optional<std::string> theValue);
    /// Whether the player's text for the key is this one, read in place.
    static bool playerTextIs(std::string_view theKey, std::string_view text);
    /// `defaultValue` when absent; a text that is no number reads as 0.
    static int playerIntForKey(std::string_view theKey, int defaultValue = 0);
    static void setPlayerIntForKey(std::string_view theKey, int theValue);
    static int incrementPlayerIntForKey(std::string_view theKey, int incrementAmount);
    static float playerFloatForKey(std::string_view theKey, float defaultValue = 0);
    static void setPlayerFloatForKey(std::string_view theKey, float theValue);
    /// The lenient truth test of the stored text; absent is false.
    static bool playerFlagForKey(std::string_view theKey);
    static void setPlayerFlagForKey(std::string_view theKey, bool value);
    static void removeKey(std::string_view key);
    static std::string modifiedKeyForKey(std::string_view key);
    static void save();
    /// Player values live only in memory from now on, for the rest of the world.
    static void setUseTestPrefs(bool on);
    static bool useTestPrefs();

    PersistentStorage* stateHolder() const { return stateHolder_.get(); }
    std::vector<std::string> allStateKeys() const;
    void dumpState(const std::string& file) const;
    void bootstrap();
    void mergeSecondarySavePosition();
    /// Merges the older internal save at `path` into the main store, once per player.
    void mergeSecondarySaveAt(const std::string& path);
    void loadEconomicState();
    void bootstrapDidComplete();
    bool economyControllerHasFinishedBooting() const;
    void saveEconomicState();
    void saveLocalEconomicState();

    // PlayerStore: what the rest of the game reaches through PlayerStore::current().
    std::optional<std::string> stringForKey(std::string_view key) const override;
    const std::string* textForKey(std::string_view key) const override;
    void setStringForKey(std::string_view key, std::string value) override;
    void setTextForKey(std::string_view key, std::string_view text) override;

    // ---- Wallet, tickets, scores and counters (EconomyController.wallet.cpp) ------------------
    static void incrementWallet(int amount);
    static int playerWallet();
    void cheat(int amount) { playerWalletAmount += amount; }
    static void incrementRoundWallet(int amount);
    static void resetRoundWallet();
    static int playerRoundWallet();

    static void incrementGoldenTickets(int amount, std::string_view source, bool showIncrementation);
    static int playerGoldenTickets();
    static bool goldenTicketsUnlocked() { return true; }
    VantorCurrency& playerGoldenTicket();
    void checkForTicketConversion();
    void showTicketExplosion(int ticketsToAward);

    static void incrementCurrentScore(int amount);
    static void setCurrentScore(int amount);
    static void syncTopScore();
    static void resetHighScore();
    static void updateLastScore();
    static int playerScore();
    static int playerScoreMax();
    static int playerHighScore();
    static int playerLastScore();
    static void incrementCurrentBallScore(int amount);
    static void setCurrentBallScore(int amount);
    static void syncTopBallScore();
    static bool checkForNewBallHighScore();
    static void resetBallHighScore();
    static void updateLastBallScore();
    static int playerBallScore();
    static int playerLastBallScore();
    static int maxBallScore();
    static int playerBallScoreMax();
    static int playerHighBallScore();

    /// A kill of an enemy worth `scoreValue`; the score counts only during a run.
    void enemyDidDie(int scoreValue);
    static void incrementTotalKills(int amount);
    static int playerKills();
    static int playerTopKills();
    static int playerTotalKills();
    static void incrementTotalDeaths(int amount);
    static int playerDeaths();
    static void incrementPlayerCharacterDeaths(std::string_view characterID, int amount);
    static int getPlayerCharacterDeaths(std::string_view characterID);
    void incrementRoundBossesKilled() { ++bossesKilledThisRound; }
    void resetBossesKilled() { bossesKilledThisRound = 0; }
    void gameClearNotification();

    static void incrementAdsPerSession();
    static void incrementRoundsPerSession();
    static void incrementContinuesPurchasedPerSession();
    static void incrementContinuesWithAdsPerSession();
    static void incrementBoostsPurchasedPerSession();
    static void incrementBoostsWithAdsPerSession();
    static void incrementMysteryBoxPurchasedPerSession();
    static void incrementCharactersPurchased();
    static void incrementBoostsActivated();
    static void incrementCharacterUnlocks();

    static int playerTotalMysteryBoxes();
    static int playerTotalFreeGifts();
    static void incrementFreeGiftsUnlocked();
    static float totalPlaySeconds();
    static float incremenTotalPlaySeconds(float time);
    static bool proModeActive();
    static bool proZoomActive() { return proModeActive(); }
    static bool ballModeActive();

    // ---- Unlocks, try-outs and packs (EconomyController.unlocks.cpp) ----------------------------
    static bool itemIsUnlocked(std::optional<std::string_view> itemID);
    static bool itemIsPermanentlyUnlocked(std::optional<std::string_view> itemID);
    static bool itemIsLimitedTimeUnlocked(std::optional<std::string_view> itemID);
    static bool itemIsTimeLimited(std::optional<std::string_view> itemID);
    static engine::TimeSpan timeToLimitedLock(std::optional<std::string_view> itemID);
    static std::string limitedUnlockKey(std::optional<std::string_view> itemID);
    static void unlockItemForLimitedTime(std::string_view itemID);
    static void unlockItem(std::string_view itemID);
    static void lockItem(std::string_view itemID);
    static void unlockEverything();
    std::vector<std::string> itemsInPack(std::string_view packID) const;
    static bool pilotPackContainsSecretPilots(std::string_view itemID);
    static bool worthUnlockingPilotPack(std::string_view itemID);
    std::optional<std::string> randomItemPackWorthOffering(std::optional<std::string_view> packToExclude);
    static bool playerHasPurchasedSomething();
    static bool playerHasLegacyAdRemoval();
    static bool playerOwnsAdRemovalIAP();
    void checkLegacyAdRemoval();
    /// The defined packs' ids, in definition order.
    const std::vector<std::string>& itemPackIds() const { return packOrder_; }

    // ---- Cloud records and merge (EconomyController.cloud.cpp) ---------------------------------
    void saveToCloudStore();
    void setCloudBool(std::string_view key);
    void setCloudInt(std::string_view key);
    void setCloudString(std::string_view key);
    void setCloudTickets(std::string_view key);
    void saveBoostsToCloud();
    void workOutCloudGroupedKeyValuesToStore();
    /// Writes the group's record under "g_" + its name.
    void setCloudGroupedKeys(const KeyValueGroup& groupedKeys);
    void cloudSaveDidChange();
    void mergeBoolFromCloud(std::string_view key);
    void mergeIntFromCloud(std::string_view key);
    void mergeStringFromCloud(std::string_view key);
    void mergeGroupedKeys(std::string_view key);
    void mergeTicketsFromCloud(std::string_view key);
    bool isOnNewCloudSaveSystem() const;
    void mergeOldCloudSystem();

    // ---- Purchases, packs and the daily reward table (EconomyController.purchases.cpp) ---------------
    /// The biller, made on first use: the coin biller when "useCoinsForIAPs" is on.
    IAPWrapper& biller();
    /// An edition's own store biller (or a test's), used in place of the one made on first use.
    void useBiller(std::shared_ptr<IAPWrapper> storeBiller) { _biller = std::move(storeBiller); }
    static bool platformSupportsIAPs();
    void addIAP(std::string_view iapType, std::string_view iapID);
    void startBiller(std::function<void()> billerFinishedLoadingAction);
    void billerDidBoot(bool success);
    void inAppPurchase(std::string_view itemID, std::function<void(std::string)> success,
                       std::function<void(std::string)> fail);
    void purchaseWasBad(const std::string& characterID);
    void purchaseWasCancelled(const std::string& characterID);
    void restorePurchases(std::function<void()> success, std::function<void()> fail);
    void restoreItem(const std::string& itemID);
    std::vector<std::string> purchasesList() const;
    bool haveRestoredPurchasesThisSession() const { return haveRestoredPurchasesThisSession_; }
    static double priceForItem(std::string_view itemID);
    static std::string priceStringForItem(std::string_view itemID);
    static void purchaseAnalyticEvent(std::string_view) {}
    void defineIAP(Command& theCommand);
    void defineIAPPack(Command& theCommand);
    void setPackTimeRange(Command& theCommand);
    void defineDailyReward(Command& theCommand);
    const DailyReward* rewardForDay(int dayIndex) const;
    /// The coins the reward of day `dayIndex` pays when claimed on `date` (the player's local day).
    /// The loot table "daily_reward_coins", chunked by day, draws the amount where the
    /// configuration has one, on a stream keyed by the date and the day that is set to its fixed
    /// seed before the draw: one date and day give one amount on every launch and every look.
    /// Without the table, or for a mystery day, the reward's own amount; 0 for a day with none.
    int dailyRewardCoins(int dayIndex, engine::DateTime date) const;
    const std::vector<DailyReward>& dailyRewards() const { return dailyRewards_; }

    // ---- Reward timers, popup gates and time texts (EconomyController.timers.cpp) ----------------
    /// Now on the trusted clock, in local time.
    static engine::DateTime localNow();
    /// Now as the stored date-time text.
    static std::string nowText();
    static engine::TimeSpan timeToTimeString(std::optional<std::string_view> timeString, int waitInterval);
    static void dailyRewardDidActivate();
    static int playerTotalDailyRewards();
    static engine::TimeSpan timeToNextDailyReward();
    static bool dailyRewardAvailable();
    static int hoursToNextDailyReward();
    static void freeGiftDidActivate();
    static engine::TimeSpan timeToNextFreeGift();
    static bool freeGiftAvailable();
    static void resetFreeGiftTime();
    static engine::TimeSpan timeToBonusRound();
    static bool bonusRoundAvaialble();
    static bool checkIfTimeHasPassedSinceGameStart(int timeInSeconds);
    static bool latestThingPopupAvailable();
    static engine::TimeSpan timeTillShowingLatestThingPopup();
    static bool playOnOtherPlatformPopupAvailable();
    static engine::TimeSpan timeTillShowingOtherPlatformPopup();
    static bool ifShareWithFriendsAvailable();
    static bool showVoteYesPopup();
    static bool shouldShowStarterPack();
    static engine::TimeSpan timeTillStarterPackCanBeShown();
    static std::string timeToString(engine::TimeSpan interval);
    static std::string timeToSimpleString(engine::TimeSpan interval);

private:
    // The store.
    int intValue(std::string_view key, int fallback) const;
    float floatValue(std::string_view key, float fallback) const;
    std::optional<std::string> textValue(std::string_view key, std::optional<std::string> fallback) const;
    void setText(std::string_view key, std::optional<std::string> value);
    void setIntValue(std::string_view key, int value);
    void setFloatValue(std::string_view key, float value);
    void registerCommands();
    void observeNotifications();
    void creditOldLayoutTickets(int oldCount);
    void postCurrencyChanges() const;

    // The cloud.
    bool cloudIsLoaded() const;
    void pushTicketRecords();
    engine::Routine storeCloudKeys(std::vector<KeyValueGroup> cloudKeyValueGroup,
                                   std::vector<std::string> achievementIds);
    void finishOldCloudMigration();

    // Purchases.
    void InstantiateBiller();
    void purchaseDelivered(const std::string& productID, const std::string& askedFor,
                           const std::function<void(std::string)>& success);

    std::unique_ptr<PersistentStorage> stateHolder_;
    std::unique_ptr<VantorCurrency> _playerGoldenTicket;
    std::string ticketsText_;  // the golden tickets' saved text, written anew at every save
    std::shared_ptr<IAPWrapper> _biller;
    std::function<void()> billerStarted;
    std::function<void(std::string)> buyItemFail;
    std::set<std::string> playerPurchases;
    bool haveRestoredPurchasesThisSession_ = false;
    std::map<std::string, std::vector<std::string>> itemPacks;  // pack id to its items
    std::vector<std::string> packOrder_;                        // pack ids in definition order
    std::map<std::string, TimeRange> packTimeLimits;
    std::vector<DailyReward> dailyRewards_;
};

}  // namespace zorbly
