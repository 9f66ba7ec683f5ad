/*
 * Sorts the player into segments, kept as bits in stateFlags, and counts the events behind them.
 * The static entry points find the controller, change a counter or a flag, and write the whole
 * state back as one line of text under "segc". Bootstrap loads that line first, then runs two
 * checks that each happen once per player store, and finally listens for remote settings, which
 * can move the score tiers. Without a controller the static calls change nothing.
 */
#include "services/segments/SegmentController.hpp"

#include <array>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "config/Command.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "math/MathfExtensions.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/PlayerFacts.hpp"
#include "services/outside/RemoteSettings.hpp"

namespace zorbly {

ENGINE_REGISTER(SegmentController);

using Tarnwick::VDebug;

namespace {
constexpr std::string_view stateKey = "segc";
constexpr std::string_view checkedPastActivity = "CheckedForPastSegmentActivity";
constexpr std::string_view checkedHighscore = "CheckedForHighscore";

// The values are bit numbers in the saved flags, so renumbering one would change what existing
// saves mean. The -1 of "unknown" has no bit, and the code below refuses it.
constexpr engine::EnumName segmentNames[] = {{"unknown", -1},
                                             {"buyer", 0},
                                             {"continueAdWatcher", 1},
                                             {"earnCoinsAdWatcher", 2},
                                             {"dailyMissionsPlayer", 3},
                                             {"goldenTicketBuyer", 4},
                                             {"achievementHunter", 5},
                                             {"boostAdsWatcher", 6},
                                             {"dailyMissionsContinueAdWatcher", 7},
                                             {"boostRenterCoins", 8},
                                             {"doublerBuyer", 9},
                                             {"lowScore", 10},
                                             {"mediumScore", 11},
                                             {"highScore", 12},
                                             {"extremeScore", 13}};

/// The counters in the order "segc" keeps them, after the flags.
constexpr std::array<int SegmentController::*, 13> savedCounters = {
    &SegmentController::bootCount,
    &SegmentController::continueAdsWatched,
    &SegmentController::earnCoinsAdsWatched,
    &SegmentController::dailyMissionsPlayed,
    &SegmentController::goldenTicketsScreenOpened,
    &SegmentController::achievementsScreenOpened,
    &SegmentController::goldenTicketPacksPurchased,
    &SegmentController::boostAdsWatched,
    &SegmentController::continueAdsWatchedDailyMissions,
    &SegmentController::boostsRentedByCoins,
    &SegmentController::achievementsClaimed,
    &SegmentController::dailyMissionsCompleted,
    &SegmentController::highscore};

// Replacement answers for checkPastActivity. They must be installed before bootstrap, since the
// check runs there and marks itself done.
const engine::PerWorld<SegmentController::PastActivity> pastActivity;

std::string_view segmentName(PlayerSegment segment) {
    for (const engine::EnumName& name : segmentNames)
        if (name.value == static_cast<int>(segment)) return name.name;
    return "unknown";
}

/// The texts between commas; an empty text has none.
std::vector<std::string> commaSeparated(std::string_view text) {
    std::vector<std::string> pieces;
    // "5,,2" gives "5", "" and "2", while "5,2," gives just "5" and "2", because the loop ends
    // when nothing is left after the last comma.
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        pieces.emplace_back(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return pieces;
}

/// "low-high", both strict integers.
std::optional<std::pair<int, int>> parseRange(std::string_view range) {
    // The first dash splits the text: "100-200" gives 100 and 200. A low bound with a minus sign
    // leaves nothing before that dash and is refused.
    const std::size_t dash = range.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<int> low = engine::text::parseInt(range.substr(0, dash));
    const std::optional<int> high = engine::text::parseInt(range.substr(dash + 1));
    if (!low || !high) return std::nullopt;
    return std::pair(*low, *high);
}

SegmentController* controller() { return SegmentController::instance().get(); }
PlayerStore& player() { return PlayerStore::current(); }
}  // namespace

std::span<const engine::EnumName> enumNames(PlayerSegment) { return segmentNames; }

// A tier's key decides its segment, whatever the case of its letters. Any key other than the three
// below means the medium score segment.
PlayerSegment ScoreTier::segmentToPutIn() const {
    using Tarnwick::AsciiCase::equalsIgnoringCase;
    if (equalsIgnoringCase(key, "segmentScoreLowerTier")) return PlayerSegment::lowScore;
    if (equalsIgnoringCase(key, "segmentScoreHigherTier")) return PlayerSegment::highScore;
    if (equalsIgnoringCase(key, "segmentScoreExtremeTier")) return PlayerSegment::extremeScore;
    return PlayerSegment::mediumScore;
}

void SegmentController::setPastActivity(PastActivity activity) { *pastActivity = std::move(activity); }
SegmentController::PastActivity& SegmentController::pastActivityAnswers() { return *pastActivity; }

void SegmentController::describe(engine::Type<SegmentController>& type) {
    type.operation<&SegmentController::bootstrap>("bootstrap");
}

void SegmentController::bootstrap() {
    // Comes first because loadState overwrites the flags and the counters; anything set earlier
    // would be lost.
    loadState();
    ++bootCount;
    if (!player().boolForKey(checkedPastActivity)) checkPastActivity();
    if (!player().boolForKey(checkedHighscore)) {
        // Goes through the static entry point, so instance() must already return this controller,
        // and it sorts by the tiers present at this moment.
        achievedNewHighscore(PlayerFacts::bestScore());
        player().setStringForKey(checkedHighscore, "YES");
    }
    RemoteSettings& remote = *OutsideServices::current().remoteSettings;
    // Dropping the old subscription first keeps a repeated bootstrap from refreshing the tiers
    // twice per update.
    remote.updated.unsubscribe(remoteToken_);
    engine::Ref<SegmentController> self(this);
    remoteToken_ = remote.updated.subscribe([self] {
        if (self) self->refreshTiers();
    });
}

void SegmentController::onDestroy() {
    // The remote settings can outlive this component, so the subscription is given back here.
    OutsideServices::current().remoteSettings->updated.unsubscribe(remoteToken_);
}

void SegmentController::loadState() {
    const std::vector<std::string> values = commaSeparated(player().stringForKey(stateKey).value_or(""));
    const auto element = [&](std::size_t index) {
        // A missing or unreadable element counts as 0, so a shorter saved text still loads.
        // "5,2,1" sets bits 0 and 2 (buyer and earnCoinsAdWatcher), bootCount 2,
        // continueAdsWatched 1 and the remaining counters 0.
        return index < values.size() ? engine::text::parseInt(values[index]).value_or(0) : 0;
    };
    stateFlags = static_cast<std::uint32_t>(element(0));
    // Element 0 holds the flags, so counter i sits at i + 1. Reordering savedCounters would give
    // old saves' numbers to the wrong counters; a new counter belongs at the end.
    for (std::size_t i = 0; i < savedCounters.size(); ++i) this->*savedCounters[i] = element(i + 1);
}

// Written at every kill: the numbers go into a buffer on the stack, and the text is made once.
void SegmentController::saveState() {
    fmt::memory_buffer text;
    // Written as a signed number so that parseInt can read it back even if the top bit is set.
    fmt::format_to(std::back_inserter(text), "{}", static_cast<std::int32_t>(stateFlags));
    for (int SegmentController::*counter : savedCounters)
        fmt::format_to(std::back_inserter(text), ",{}", this->*counter);
    player().setTextForKey(stateKey, std::string_view(text.data(), text.size()));
}

// Derives segments for a player from what was saved before this bookkeeping began. It only adds
// flags to those loadState brought in, and stores them in one write at the end.
void SegmentController::checkPastActivity() {
    player().setStringForKey(checkedPastActivity, "YES");
    const PastActivity& past = *pastActivity;
    if (player().boolForKey("playerHasPurchasedItem")) setSegment(PlayerSegment::buyer, true);
    // The calendar's saved values answer unless an answer is installed.
    if (past.hasPlayedDailyMission ? past.hasPlayedDailyMission()
                                   : DailyMissionController::hasPlayedDailyMission())
        setSegment(PlayerSegment::dailyMissionsPlayer, true);
    achievementsClaimed = past.numberOfAchievementsClaimed ? past.numberOfAchievementsClaimed() : 0;
    const int threshold = EnvironmentController::intForKey("achievementHunterRequiredAchievementClaims");
    // A threshold of 0 or less turns this off; otherwise zero claims would be enough to qualify.
    if (threshold > 0 && achievementsClaimed >= threshold) setSegment(PlayerSegment::achievementHunter, true);
    const PlayerStore& store = player();
    if (store.boolForKey("goodguy_piggyunlocked") || store.boolForKey("goodguy_piggy_goldunlocked")) {
        setSegment(PlayerSegment::doublerBuyer, true);
        setSegment(PlayerSegment::buyer, true);
    }
    dailyMissionsCompleted = past.completedDailyMissionCount
                                 ? past.completedDailyMissionCount()
                                 : DailyMissionController::completedDailyMissionCount();
    saveState();
}

// Takes each tier's range from the remote settings, or from the tier's own default text when there
// is none. Only the bounds change here; the player's score flags follow at the next
// achievedNewHighscore.
void SegmentController::refreshTiers() {
    RemoteSettings& remote = *OutsideServices::current().remoteSettings;
    for (ScoreTier& tier : scoreTiers) {
        const std::optional<std::pair<int, int>> range =
            parseRange(remote.getString(tier.key, tier.defaultValue));
        if (!range) return;
        std::tie(tier.lowestValue, tier.highestValue) = *range;
    }
}

bool SegmentController::inSegment(PlayerSegment segment) const {
    const int bit = static_cast<int>(segment);
    // The sign is tested first because shifting by a negative amount is undefined.
    return bit >= 0 && (stateFlags & (1u << bit)) != 0;
}

void SegmentController::setSegment(PlayerSegment segment, bool on) {
    const int bit = static_cast<int>(segment);
    if (bit < 0) return;
    // Touches one bit and keeps the rest: achievementHunter is 5, so its mask is 1 << 5 = 32.
    // Saving is left to the caller, which lets several changes share one write.
    stateFlags = on ? stateFlags | (1u << bit) : stateFlags & ~(1u << bit);
}

void SegmentController::setPlayerInSegment(PlayerSegment segment) {
    SegmentController* segments = controller();
    if (!segments || segment == PlayerSegment::unknown) return;
    segments->setSegment(segment, true);
    segments->saveState();
}

void SegmentController::removePlayerFromSegment(PlayerSegment segment) {
    SegmentController* segments = controller();
    if (!segments || segment == PlayerSegment::unknown) return;
    segments->setSegment(segment, false);
    segments->saveState();
}

bool SegmentController::isPlayerInSegment(PlayerSegment segment) {
    const SegmentController* segments = controller();
    const bool in = segments && segments->inSegment(segment);
    if (in)
        VDebug::Log("[SegmentController] Hey, we are in the segment of " + std::string(segmentName(segment)));
    return in;
}

// The pointer to member picks the counter, so the event functions below share one path. Each event
// is saved at once.
void SegmentController::count(int SegmentController::*counter) {
    SegmentController* segments = controller();
    if (!segments) return;
    ++(segments->*counter);
    segments->saveState();
}

void SegmentController::watchedContinueAd() { count(&SegmentController::continueAdsWatched); }
void SegmentController::watchedEarnCoinsAd() { count(&SegmentController::earnCoinsAdsWatched); }
void SegmentController::playedDailyMission() { count(&SegmentController::dailyMissionsPlayed); }
void SegmentController::openedGoldenTicketScreen() { count(&SegmentController::goldenTicketsScreenOpened); }
void SegmentController::openedAchievementScreen() { count(&SegmentController::achievementsScreenOpened); }
void SegmentController::purchasedGoldenTicketPack() { count(&SegmentController::goldenTicketPacksPurchased); }
void SegmentController::watchedBoostAd() { count(&SegmentController::boostAdsWatched); }
void SegmentController::watchedDailyMissionsContinueAd() {
    count(&SegmentController::continueAdsWatchedDailyMissions);
}
void SegmentController::rentedBoostWithCoins() { count(&SegmentController::boostsRentedByCoins); }
void SegmentController::completedDailyMission() { count(&SegmentController::dailyMissionsCompleted); }

void SegmentController::achievementWasClaimed() {
    SegmentController* segments = controller();
    if (!segments) return;
    ++segments->achievementsClaimed;
    // The flag is set on the claim that reaches the setting: with 10, the tenth claim sets it and
    // later ones only count.
    if (segments->achievementsClaimed ==
        EnvironmentController::intForKey("achievementHunterRequiredAchievementClaims"))
        segments->setSegment(PlayerSegment::achievementHunter, true);
    segments->saveState();
}

void SegmentController::achievedNewHighscore(int highScore) {
    SegmentController* segments = controller();
    if (!segments) return;
    // The low bound is exclusive and the high one inclusive, so tiers 0-100 and 100-200 can meet
    // without overlap: a score of 100 falls in the first, 101 in the second. Tiers that do not
    // match clear their segment, which moves the player out of the old one.
    for (const ScoreTier& tier : segments->scoreTiers)
        segments->setSegment(tier.segmentToPutIn(),
                             tier.lowestValue < highScore && highScore <= tier.highestValue);
    segments->highscore = highScore;
    segments->saveState();
}

void SegmentController::setScoreSegmentTiers(Command& command) {
    SegmentController* segments = controller();
    const std::string* key = command[1];
    const std::string* range = command[2];
    const std::optional<std::pair<int, int>> bounds = range ? parseRange(*range) : std::nullopt;
    // Missing bounds also cover a missing range, so range can be dereferenced below.
    if (!segments || !key || !bounds)
        return command.setError("setScoreSegmentTiers needs a key and a range LOW-HIGH");
    // The range is kept as text too, so a later refresh without a remote value restores these same
    // bounds.
    segments->scoreTiers.push_back(
        {.key = *key, .lowestValue = bounds->first, .highestValue = bounds->second, .defaultValue = *range});
}

void SegmentController::save() {
    if (SegmentController* segments = controller()) segments->saveState();
}

}  // namespace zorbly
