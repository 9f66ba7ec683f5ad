#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singletons/SingletonScript.hpp"
#include "services/outside/OnlineGameService.hpp"

namespace engine {
class TextAsset;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

/// One row of an online board.
struct LeaderboardEntry {
    std::string userID;
    std::string displayName;
    std::optional<std::string> pilotKey;
    std::string boostKey;
    int rank = 0;  // 1 for the best
    int score = 0;
    int scorePilotHash = 0;
    int numDetails = 0;
    int gameSeconds = 0;
    bool isCurrentPlayer = false;
    bool isFriend = false;
};

/// A product of the desktop store.
struct SteamStoreProduct {
    std::string storeID;
    bool consumable = false;
    std::string localizedPriceString;
    double localizedPrice = 0;

    /// The price is read from the text as an amount of money; text that is none gives 0.
    SteamStoreProduct(std::string storeID, bool consumable, std::string localizedPriceString);
    std::string ToString() const;
};

/// The bridge to the desktop store's cloud file, statistics, achievements, boards and purchases.
/// This build has no store behind it: every call answers neutrally.
class SteamController : public Tarnwick::SingletonScript<SteamController> {
public:
    using EntriesLoaded = std::function<void(std::vector<LeaderboardEntry>, bool)>;

    static inline const std::string currencyCode = "USD";
    std::string saveFileName = "playersave.txt";
    std::vector<std::string> leaderboardIDs;
    std::string highScoresBoardID;
    std::string ballScoresBoardID;
    bool dummyLeaderboardResults = false;
    LeaderboardEntry dummyPlayerEntry;
    engine::Ref<engine::TextAsset> iapsJson;
    engine::Ref<engine::TextAsset> pricingMatrixJson;
    bool useSteamInEditor = false;
    bool dontGetCloudSave = false;

    static constexpr bool steamworksPresent = false;
    static constexpr bool usingSteam = false;
    static constexpr bool steamConnected = false;
    /// The store's application id: the deployment setting "steamAppID", 0 when unset.
    static std::uint32_t appID();

    static void describe(engine::Type<SteamController>& type);
    static bool instanceExists();

    void DoWhenCurrencyRetrieved(std::function<void()>) {}
    std::optional<std::string> GetCloudSave() { return std::nullopt; }
    void SaveToCloud(const std::string&) {}
    void DeleteCloudSave() {}
    void SetStat(const std::string&, int) {}
    void SetStat(const std::string&, float) {}
    void UnlockAchievement(const std::string&) {}
    void ResetAchievements() {}
    void EraseLeaderboardScore(const std::string&) {}
    void UpdateLeaderboardScore(const std::string&, int, const std::string&, const std::string&, int, int) {}
    /// Answers at once: no entries, no success.
    void GetLeaderboardEntries(const std::string& id, const EntriesLoaded& callback, bool global,
                               int startIndex, int endIndex);
    void GetCurrentPlayerLeaderboardEntry(const std::string& boardID, const EntriesLoaded& callback);
    void LoadFriendScores(const std::string&, std::function<void(std::map<std::string, int>)>) {}
    std::string GetCurrentPlayerName() const { return "STEAMWORKS NOT PRESENT"; }
    std::uint64_t GetCurrentPlayerID() const { return 0; }
    void GetAchievementProgress(std::function<void(std::vector<AchievementProgress>)>) {}
    void StartPurchase(const std::string&, std::function<void(bool)>) {}
    void GetPlayersDurableItems(std::function<void(std::vector<std::string>)>) {}
    void GetSteamDefinedIAPs(std::function<void(std::vector<SteamStoreProduct>)>) {}
};

}  // namespace zorbly
