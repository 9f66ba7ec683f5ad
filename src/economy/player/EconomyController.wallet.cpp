/*
 * Keeps the player's running numbers: coins, golden tickets, scores, kills, deaths, play time and
 * session counters. Many are fields of the scene's model, changed through withModel and read
 * through readModel, so without a model those changes are dropped and the reads give zero. Others
 * sit in the player store under text keys. Where a change is announced, the value is written first
 * and the notification follows, so listeners can read the new number. Current scores move during
 * play, and a separate sync step lifts the top score.
 */
#include <string>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "economy/player/VantorCurrency.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "game/GameController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/segments/SegmentController.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
Tarnwick::NotificationServer& hub() { return Tarnwick::NotificationServer::instance(); }

/// Runs `change` on the scene's model; nothing without one (logged by `instance`).
template <class Change>
void withModel(Change change) {
    if (EconomyController* model = EconomyController::instance()) change(*model);
}

/// Reads a field of the scene's model; 0 without one.
template <class Read>
auto readModel(Read read) {
    EconomyController* model = EconomyController::instance();
    // The empty braces give the zero of whatever type the reader returns, so int and float fields
    // share this helper. A reader must return by value, and its type must have a default.
    return model ? read(*model) : decltype(read(*model)){};
}
}  // namespace

// ---- Coins -------------------------------------------------------------------------------------------

void EconomyController::incrementWallet(int amount) {
    withModel([amount](EconomyController& model) {
        // The field is updated first, so the text stored under "playerwallet" and a listener
        // calling playerWallet both get the new total. With 40 coins and an amount of 5, the
        // stored text is "45".
        model.playerWalletAmount += amount;
        EnvironmentController::addEnvironmentValueForKey(std::to_string(model.playerWalletAmount),
                                                         "playerwallet");
        hub().postNotification("PlayerWalletDidChange");
    });
}

int EconomyController::playerWallet() {
    return readModel([](EconomyController& model) { return model.playerWalletAmount; });
}

void EconomyController::incrementRoundWallet(int amount) {
    // The round's coins are counted apart from playerWallet: adding here does not move that total,
    // and no notification goes out.
    withModel([amount](EconomyController& model) { model.playerWalletRoundAmount += amount; });
}

void EconomyController::resetRoundWallet() {
    withModel([](EconomyController& model) { model.playerWalletRoundAmount = 0; });
}

int EconomyController::playerRoundWallet() {
    return readModel([](EconomyController& model) { return model.playerWalletRoundAmount; });
}

// ---- Golden tickets ----------------------------------------------------------------------------------

VantorCurrency& EconomyController::playerGoldenTicket() {
    // Built on first use, so reading the balance or adding to it may equally be the first call.
    // The model owns the object, and callers get a reference they must not keep beyond the model's
    // life.
    if (!_playerGoldenTicket) _playerGoldenTicket = std::make_unique<VantorCurrency>();
    return *_playerGoldenTicket;
}

void EconomyController::incrementGoldenTickets(int amount, std::string_view source, bool showIncrementation) {
    EconomyController* model = instance();
    if (!model) return;
    // The transaction comes before SaveToString so that the stored text includes it. All the
    // storing is done before the analytics check, so the tickets are kept even when there is no
    // analytics object.
    model->playerGoldenTicket().AddTransaction(amount);
    setPlayerStringForKey("playerGoldenTicketVantorCurrency", model->playerGoldenTicket().SaveToString());
    // checkForTicketConversion passes false, and showTicketExplosion then posts this notification
    // itself if no burst is shown.
    if (showIncrementation) hub().postNotification("PlayerGoldenTicketsDidChange", amount);
    setPlayerFlagForKey("TicketWalletHasChangedForFirstTime", true);
    save();
    ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance();
    if (!analytics) return;
    // A spend of 5 comes in as -5 and is logged with that sign.
    if (amount <= 0)
        analytics->logEventTicketSpent(amount, std::string(source));
    else
        analytics->logEventTicketAcquired(amount, std::string(source));
}

int EconomyController::playerGoldenTickets() {
    return readModel([](EconomyController& model) { return model.playerGoldenTicket().Total(); });
}

void EconomyController::checkForTicketConversion() {
    VDebug::Log(
        "[ECONOMY] Bootstrap done; checking to see if player needs converting to new ticket economy...");
    // Only players who had the first gift are converted, and the key stored below turns later
    // calls away, so the balance is not multiplied twice.
    if (!playerFlagForKey("hasReceivedFirstTimeTicketsGift") || playerFlagForKey(newTicketEconomyKey)) return;
    // The amount is added to what the player already holds, so 99 times the balance brings it to
    // 100 times: 3 tickets gain 297 and end at 300.
    const int amount = playerGoldenTickets() * 99;
    // The flag goes in first, so that the save made by the increment holds both.
    setPlayerStringForKey(newTicketEconomyKey, "true");
    incrementGoldenTickets(amount, "goldenTicketsConversion", false);
    showTicketExplosion(amount);
}

void EconomyController::showTicketExplosion(int ticketsToAward) {
    const EconomyNeighbours& neighbours = EconomyNeighbours::current();
    // The callback may be unset, so it is tested before the call. An unset callback and a scene
    // without a burst both give false, and the notification below then tells the displays of the
    // balance.
    const bool shown =
        neighbours.showTicketExplosion && neighbours.showTicketExplosion(ticketsToAward, [] {});
    if (!shown) hub().postNotification("PlayerGoldenTicketsDidChange");
    // The reward sound plays whether or not a burst was shown.
    SoundController::playSoundEvent(SoundEventType::ticketReward);
}

// ---- Scores ------------------------------------------------------------------------------------------

void EconomyController::incrementCurrentScore(int amount) {
    withModel([amount](EconomyController& model) {
        model._playerCurrentScore += amount;
        if (amount > 0) model._playerCurrentScoreMax = model._playerCurrentScore;
    });
    // Carries the change, not the total; a listener that wants the total asks playerScore. It is
    // posted even without a model.
    hub().postNotification("PlayerScoreDidChange", amount);
}

void EconomyController::setCurrentScore(int amount) {
    withModel([amount](EconomyController& model) {
        model._playerCurrentScore = amount;
        // Setting a lower score leaves the maximum alone: with a maximum of 100, setting 40 gives
        // a current score of 40 and a maximum still at 100.
        model._playerCurrentScoreMax = std::max(model._playerCurrentScoreMax, amount);
    });
    hub().postNotification("PlayerScoreDidChange");
}

void EconomyController::syncTopScore() {
    EconomyController* model = instance();
    // A tie is not a record: equal scores leave the top as it is and send neither the notification
    // nor the segment report.
    if (!model || model->_playerCurrentScore <= model->_playerTopScore) return;
    model->_playerTopScore = model->_playerCurrentScore;
    hub().postNotification("PlayerTopScoreDidChange");
    SegmentController::achievedNewHighscore(model->_playerTopScore);
}

void EconomyController::resetHighScore() {
    withModel([](EconomyController& model) { model._playerTopScore = 0; });
    // The stored value is zeroed here along with the field, whereas syncTopScore changes the field
    // alone.
    setPlayerIntForKey("playerTopScore", 0);
    hub().postNotification("PlayerTopScoreDidChange");
    SegmentController::achievedNewHighscore(0);
}

void EconomyController::updateLastScore() {
    // Has to run before gameClearNotification, which zeroes the current score; afterwards this
    // would record 0.
    withModel([](EconomyController& model) { model._playerLastScore = model._playerCurrentScore; });
}

int EconomyController::playerScore() {
    return readModel([](EconomyController& model) { return model._playerCurrentScore; });
}

int EconomyController::playerScoreMax() {
    return readModel([](EconomyController& model) { return model._playerCurrentScoreMax; });
}

int EconomyController::playerHighScore() {
    return readModel([](EconomyController& model) { return model._playerTopScore; });
}

int EconomyController::playerLastScore() {
    return readModel([](EconomyController& model) { return model._playerLastScore; });
}

void EconomyController::incrementCurrentBallScore(int amount) {
    withModel([amount](EconomyController& model) {
        model._playerCurrentBallScore += amount;
        if (amount > 0) model._playerCurrentBallScoreMax = model._playerCurrentBallScore;
    });
    hub().postNotification("PlayerBallScoreDidChange");
}

void EconomyController::setCurrentBallScore(int amount) {
    withModel([amount](EconomyController& model) {
        model._playerCurrentBallScore = amount;
        model._playerCurrentBallScoreMax = std::max(model._playerCurrentBallScoreMax, amount);
    });
    hub().postNotification("PlayerBallScoreDidChange");
}

void EconomyController::syncTopBallScore() {
    EconomyController* model = instance();
    if (!model || model->_playerCurrentBallScore <= model->_playerTopBallScore) return;
    model->_playerTopBallScore = model->_playerCurrentBallScore;
    hub().postNotification("PlayerTopBallScoreDidChange");
}

bool EconomyController::checkForNewBallHighScore() {
    // Call this before anything else runs syncTopBallScore, which makes the two numbers equal and
    // so hides the record. With a top of 50, a score of 50 returns false; 51 returns true and
    // leaves the top at 51.
    if (playerHighBallScore() >= playerBallScore()) return false;
    syncTopBallScore();
    return true;
}

void EconomyController::resetBallHighScore() {
    // Clears the field and nothing more: unlike resetHighScore, it writes no stored value and
    // posts no notification.
    withModel([](EconomyController& model) { model._playerTopBallScore = 0; });
}

void EconomyController::updateLastBallScore() {
    withModel([](EconomyController& model) { model._playerLastBallScore = model._playerCurrentBallScore; });
}

int EconomyController::playerBallScore() {
    return readModel([](EconomyController& model) { return model._playerCurrentBallScore; });
}

int EconomyController::playerLastBallScore() {
    return readModel([](EconomyController& model) { return model._playerLastBallScore; });
}

int EconomyController::maxBallScore() { return playerHighBallScore(); }

int EconomyController::playerBallScoreMax() { return playerHighBallScore(); }

int EconomyController::playerHighBallScore() {
    return readModel([](EconomyController& model) { return model._playerTopBallScore; });
}

// ---- Kills, deaths, bosses ---------------------------------------------------------------------------

void EconomyController::enemyDidDie(int scoreValue) {
    // The kill counts in any mode, while the score below is added only when a game controller
    // exists and reports game mode.
    incrementTotalKills(1);
    const GameController* game = GameController::instance();
    if (game && game->isInGameMode()) incrementCurrentScore(scoreValue);
    // Runs after the score has moved, so a record made by this very kill is raised and announced
    // at once.
    syncTopScore();
}

void EconomyController::incrementTotalKills(int amount) {
    withModel([amount](EconomyController& model) {
        // Three tallies move together: the round, the best round and the lifetime. With 4, 5 and
        // 90, adding 2 gives 6, 6 and 92. The first must be raised before it is compared with the
        // best; gameClearNotification resets the first alone.
        model._playerKills += amount;
        model._playerTopKills = std::max(model._playerTopKills, model._playerKills);
        model._playerTotalKills += amount;
    });
}

int EconomyController::playerKills() {
    return readModel([](EconomyController& model) { return model._playerKills; });
}

int EconomyController::playerTopKills() {
    return readModel([](EconomyController& model) { return model._playerTopKills; });
}

int EconomyController::playerTotalKills() {
    return readModel([](EconomyController& model) { return model._playerTotalKills; });
}

void EconomyController::incrementTotalDeaths(int amount) {
    withModel([amount](EconomyController& model) { model.playerTotalDeaths += amount; });
}

int EconomyController::playerDeaths() {
    return readModel([](EconomyController& model) { return model.playerTotalDeaths; });
}

void EconomyController::incrementPlayerCharacterDeaths(std::string_view characterID, int amount) {
    thread_local std::string key;  // put together anew at every death
    // getPlayerCharacterDeaths builds the same key on its own, so the suffix must be changed in
    // both places. The id keeps its case, unlike in the unlock keys.
    key.assign(characterID).append("_deathcount");
    incrementPlayerIntForKey(key, amount);
}

int EconomyController::getPlayerCharacterDeaths(std::string_view characterID) {
    // A character with no stored count reads as 0 deaths.
    return playerIntForKey(std::string(characterID) + "_deathcount", 0);
}

void EconomyController::gameClearNotification() {
    // Starts the round's numbers from zero. Top, total and last values stay, and the round wallet
    // is left to resetRoundWallet.
    _playerCurrentScore = 0;
    _playerCurrentScoreMax = 0;
    _playerKills = 0;
    bossesKilledThisRound = 0;
    const EconomyNeighbours& neighbours = EconomyNeighbours::current();
    const GameController* game = GameController::instance();
    const std::string pilot = game ? game->currentCharacterKey : std::string();
    // Both callbacks may be unset, so each is tested before use. The pilot is looked up first so
    // that an unknown id ends in the warning instead of a clear that silently does nothing.
    if (neighbours.pilot && neighbours.pilot(pilot) && neighbours.clearRoundXP)
        neighbours.clearRoundXP(pilot);
    else
        VDebug::LogWarning("[EconomyController] tried to clear the pilot's round XP but the pilot was null");
}

// ---- Counters, play time and modes ---------------------------------------------------------------------

void EconomyController::incrementAdsPerSession() { incrementPlayerIntForKey("playerSessionAdCount", 1); }
// The counters in this group go to the player store, one key each, and not to model fields. A
// renamed key would begin a new count and leave the old one behind.
void EconomyController::incrementRoundsPerSession() {
    incrementPlayerIntForKey("playerSessionRoundCount", 1);
}
void EconomyController::incrementContinuesPurchasedPerSession() {
    incrementPlayerIntForKey("playerContinuePurchasedCount", 1);
}
void EconomyController::incrementContinuesWithAdsPerSession() {
    incrementPlayerIntForKey("playerContinueWithAdCount", 1);
}
void EconomyController::incrementBoostsPurchasedPerSession() {
    incrementPlayerIntForKey("playerBoostPurchasedCount", 1);
}
void EconomyController::incrementBoostsWithAdsPerSession() {
    incrementPlayerIntForKey("playerBoostWithAdCount", 1);
}
void EconomyController::incrementMysteryBoxPurchasedPerSession() {
    incrementPlayerIntForKey("playerMysteryBoxPurchasedCount", 1);
}
void EconomyController::incrementCharactersPurchased() {
    incrementPlayerIntForKey("playerCharactersPurchased", 1);
}
void EconomyController::incrementBoostsActivated() { incrementPlayerIntForKey("playerBoostsActivated", 1); }
// unlockItem calls this for a pilot that was still locked, just before it sets the unlock flag.
void EconomyController::incrementCharacterUnlocks() { incrementPlayerIntForKey("playerCharacterCount", 1); }

int EconomyController::playerTotalMysteryBoxes() {
    return readModel([](EconomyController& model) { return model._playerTotalMysteryBoxesUnlocked; });
}

int EconomyController::playerTotalFreeGifts() {
    return readModel([](EconomyController& model) { return model._playerTotalFreeGifts; });
}

void EconomyController::incrementFreeGiftsUnlocked() {
    withModel([](EconomyController& model) { ++model._playerTotalFreeGifts; });
}

float EconomyController::totalPlaySeconds() {
    return readModel([](EconomyController& model) { return model.totalPlayTime; });
}

float EconomyController::incremenTotalPlaySeconds(float time) {
    withModel([time](EconomyController& model) { model.totalPlayTime += time; });
    // Read back after the addition, so the result is the new total, or 0 without a model.
    return totalPlaySeconds();
}

bool EconomyController::proModeActive() {
    // Comes from the platform's settings, not the player store. A missing setting counts as 0, and
    // any value other than 1 means off.
    return engine::World::current().platform().settings->getInt("ProMode", 0) == 1;
}

// Ball mode has no flag of its own: it follows the stored slot selection, so choosing another slot
// item ends it.
bool EconomyController::ballModeActive() { return playerTextIs("slot item selected", "item_mode_ball"); }

}  // namespace zorbly
