/*
 * Turns notifications of play into achievement progress, announces the levels reached and pays
 * tickets for those claimed. `awake` installs the answers other systems ask for, and `bootstrap`
 * empties the groups, registers the configuration command and starts observing.
 * `InitializeAchievements` has to come after the groups are defined, since it loads the stored
 * progress into them. From then on changes flow through `count` or `recountUniqueItems` into
 * `raise`, which lets progress go up but not down. The sorted list of counted items is stored
 * apart from the groups and feeds two scoring types by measurement, not by addition.
 */
#include "goals/achievements/AchievementController.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/TextHelpers.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/SoundController.hpp"
#include "math/MathfExtensions.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/bridges/SteamController.hpp"
#include "services/leaderboards/LeaderboardController.hpp"
#include "services/segments/SegmentController.hpp"
#include "services/time/CalendarController.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"

namespace zorbly {

ENGINE_REGISTER(AchievementController);

using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {
/// The notifications that simply add to a count: each adds one, or the amount it carries.
struct CountedNotification {
    const char* notification;
    AchievementScoringType type;
    bool carriesAmount;
};
// `observe` walks this table both to remove and to add its observers, so a further plain count
// needs only a row here and its scoring type.
constexpr CountedNotification countedNotifications[] = {
    {"EnemyWithIDDiedNotification", AchievementScoringType::EnemiesKilled, false},
    {"GameOverNotification", AchievementScoringType::RunsPlayed, false},
    {"IncrementGoldenTicketAchievemnt", AchievementScoringType::GoldenTicketsEarned, true},
    {"FreeGiftWasCollectedNotification", AchievementScoringType::FreeGiftsOpened, false},
    {"QuestGiftWasCollectedNotification", AchievementScoringType::QuestGiftsOpened, false},
    {"EscortScoreDidIncrement", AchievementScoringType::EscortScore, false},
    {"CollectableWasCollectedNotification", AchievementScoringType::CollectablesCollected, false},
    {"DailyMissionWasCompleted", AchievementScoringType::DailyMissionsCompleted, false},
};
}  // namespace

// A value that holds no EnemyController gives an empty reference, which is tested before use and
// reads as no boss.
bool AchievementController::isBoss(const engine::Value& enemy) {
    const engine::Ref<EnemyController> killed = enemy.asRef<EnemyController>();
    return killed && killed->getComponent<EnemyBossController>();
}

// "CountUniqueItem" is bound to the variant that takes its own string and returns nothing, not to
// the method of that name.
void AchievementController::describe(engine::Type<AchievementController>& type) {
    type.operation<&AchievementController::bootstrap>("bootstrap")
        .operation<&AchievementController::InitializeAchievements>("InitializeAchievements")
        .operation<&AchievementController::ResetAll>("ResetAll")
        .operation<&AchievementController::countUniqueItemByName>("CountUniqueItem");
}

AchievementController* AchievementController::ifPresent() {
    return engine::World::current().findObjectOfType<AchievementController>();
}

// Installed before anything boots: the segments ask for past claims during "bootstrap", and the
// cloud push carries the groups' texts.
void AchievementController::awake() {
    // Needs no controller in the scene, because the number is read from a player value.
    SegmentController::pastActivityAnswers().numberOfAchievementsClaimed = [] {
        return numberOfAchievementsClaimed();
    };
    // The controller is looked up at each call instead of captured, so without one in the scene
    // the answers are an empty list and a count of 0.
    EconomyNeighbours::current().achievementGroupIds = [] {
        std::vector<std::string> ids;
        if (AchievementController* self = ifPresent())
            for (const AchievementGroup& group : self->achievementGroups) ids.push_back(group.id);
        return ids;
    };
    EconomyNeighbours::current().achievementGroupCount = [] {
        const AchievementController* self = ifPresent();
        return self ? self->achievementGroups.size() : std::size_t{0};
    };
}

void AchievementController::bootstrap() {
    // A second boot defines the groups again, and without this each line would fail as a
    // duplicate.
    achievementGroups.clear();
    // The handler stays with the dispatcher, so it holds a reference it can test before use
    // instead of a bare this.
    engine::Ref<AchievementController> self(this);
    // A bad line fails alone, as a failed command: the rest of the configuration still runs.
    CommandDispatch::dispatcher().registerFunction("achievement", [self](Command& command) {
        if (!self) return;
        try {
            self->defineAchievement(command);
        } catch (const std::exception& failure) {
            command.setError(std::string("achievement: ") + failure.what());
        }
    });
    observe();
}

// A scoring type that names none throws, as does a line without a level or a second definition.
void AchievementController::defineAchievement(Command& command) {
    const std::string id = command.textForArg(1);
    const auto type = Tarnwick::MathfExtensions::parseEnum<AchievementScoringType>(command.textForArg(2));
    std::vector<AchievementGroup::Level> levels;
    // Targets and tickets come in pairs from argument 3 on, and a target without tickets is
    // dropped: with an argCount of 6, i reads 3 and 4, then stops at 5 because 6 < 6 fails.
    // Negative numbers become 0, and a target of 0 later stands for the number of enemy kinds.
    for (int i = 3; i + 1 < command.argCount(); i += 2)
        levels.push_back({std::max(0, command.intForArg(i)), std::max(0, command.intForArg(i + 1))});
    if (id.empty() || levels.empty()) throw std::invalid_argument("an achievement needs an id and a level");
    // The lookup ignores case, so ids that differ only in capitals count as the same achievement.
    if (group(id)) throw std::invalid_argument("achievement " + id + " is defined twice");
    // Growing the vector can move the groups, so a pointer from `group` must not be kept across a
    // definition.
    achievementGroups.emplace_back(id, type, std::move(levels));
}

// Old observers are removed before new ones are added, so that a second boot does not count each
// event twice.
void AchievementController::observe() {
    auto& hub = NotificationServer::instance();
    auto owner = objectRef();
    for (const CountedNotification& counted : countedNotifications)
        hub.removeObserver(owner, counted.notification);
    hub.removeObserver(owner, "EnemyDidDieNotification");
    for (const CountedNotification& counted : countedNotifications)
        hub.addObserver(owner, counted.notification, [this, counted](const engine::Value& value) {
            count(counted.type, counted.carriesAmount ? value.asInt() : 1);
            // Groups that score unique items or enemy kinds are not fed by the count above; they
            // are measured again from the counted items after the kill.
            if (counted.type == AchievementScoringType::EnemiesKilled) recountUniqueItems();
        });
    hub.addObserver(owner, "EnemyDidDieNotification",
                    [this](const engine::Value& enemy) { enemyDidDie(enemy); });
}

// The order matters. The counted items must be there before the recount, and each group needs the
// number of enemy kinds before it loads, because loading limits the claimed levels to those
// reached and a target of 0 is judged by that number.
void AchievementController::InitializeAchievements() {
    loadCountedItems();
    const int everyKind = everyEnemyKindCount();
    for (AchievementGroup& group : achievementGroups) {
        group.setEveryKindCount(everyKind);
        group.load();
    }
    recountUniqueItems();
    const EconomyController* economy = EconomyController::instance();
    if (economy && economy->daysInARowCalendar)
        for (AchievementGroup& group : achievementGroups)
            if (group.scoringType == AchievementScoringType::ConsecutiveDaysPlayed)
                raise(group, economy->daysInARowCalendar->daysInARow);
    syncWithOnlineService();
}

// The online service's record only ever raises what is kept here.
void AchievementController::syncWithOnlineService() {
    LeaderboardController& boards = LeaderboardController::instance();
    if (!boards.leaderboardsAreAvailable()) return;
    // The records arrive through a callback, so the controller is tested again before it is
    // touched.
    engine::Ref<AchievementController> self(this);
    boards.loadAchievementProgress([self](std::vector<AchievementProgress> records) {
        if (!self) return;
        for (const AchievementProgress& record : records) {
            AchievementGroup* group = self->group(record.id);
            if (!group || group->levels.empty()) continue;
            // A last target of 0 makes the top 0, and raising to 0 changes nothing.
            const int top = group->levels.back().target;
            // A completed record counts in full whatever its percentage. Otherwise, with a last
            // target of 200, 37.6 percent gives 75.2, and the floor below makes that 75, so a
            // rounding never grants an extra point.
            const double share = record.completed ? 1.0 : std::clamp(record.percent / 100.0, 0.0, 1.0);
            self->raise(*group, static_cast<int>(std::floor(share * top)));
        }
    });
}

// Items go in through `insertCounted`, so the list ends up sorted and without duplicates whatever
// the order of the stored text. Empty pieces are skipped.
void AchievementController::loadCountedItems() {
    counted_.clear();
    counted_.reserve(countedRoom);
    countedText_.reserve(countedRoom * 24);  // ids of about twenty letters and their commas
    const std::string stored = PlayerStore::current().stringForKey(countedItemsKey).value_or("");
    for (const std::string& item : text::split(stored, ","))
        if (!item.empty()) insertCounted(item);
}

// The binary search relies on counted_ being sorted, and inserting at the position found keeps it
// so. Any other way of adding to the list would break both the search and the test for duplicates.
bool AchievementController::insertCounted(std::string_view item) {
    const auto at = std::lower_bound(
        counted_.begin(), counted_.end(), item,
        [](const engine::KeptText& held, std::string_view text) { return held.view() < text; });
    if (at != counted_.end() && at->view() == item) return false;
    counted_.emplace(at, item);
    return true;
}

// Nothing is counted or remembered while golden tickets are locked, so an item met then can still
// be new later. Ids are lowered first, which makes "Bat" and "bat" one item.
bool AchievementController::CountUniqueItem(std::string_view itemID) {
    if (!EconomyController::goldenTicketsUnlocked() || itemID.empty()) return false;
    const std::string& key = text::lowerInto(itemID, itemKey_);
    if (!insertCounted(key)) return false;
    // Joined in a text kept from item to item.
    countedText_.clear();
    // The items "bat" and "bot" are stored as "bat,bot". An id must not contain a comma, since
    // loading splits the text there.
    for (const std::string& item : counted_) {
        if (!countedText_.empty()) countedText_ += ',';
        countedText_ += item;
    }
    PlayerStore::current().setTextForKey(countedItemsKey, countedText_);
    recountUniqueItems();
    return true;
}

void AchievementController::countUniqueItemByName(std::string itemID) { CountUniqueItem(itemID); }

// UniqueItems takes the size of the whole list, while EveryEnemyKind takes only the items that
// match an enemy id. Both are totals handed to `raise`, so running this again with nothing new has
// no effect.
void AchievementController::recountUniqueItems() {
    const int kinds = enemyKindsKilled();
    for (AchievementGroup& group : achievementGroups) {
        if (group.scoringType == AchievementScoringType::UniqueItems)
            raise(group, static_cast<int>(counted_.size()));
        else if (group.scoringType == AchievementScoringType::EveryEnemyKind)
            raise(group, kinds);
    }
}

// Ids that differ only in case are one kind, in line with the lowered items they are compared to.
// Without a registry the answer is 0, which a group then treats as a target of 1.
int AchievementController::everyEnemyKindCount() const {
    const EnemyInfoController* registry = EnemyInfoController::instance();
    if (!registry) return 0;
    std::set<std::string> kinds;
    for (const std::string& id : registry->allEnemyIDs) kinds.insert(text::lowered(id));
    return static_cast<int>(kinds.size());
}

int AchievementController::enemyKindsKilled() const {
    const EnemyInfoController* registry = EnemyInfoController::instance();
    if (!registry) return 0;
    // The counted items that some id lower-cases to, compared in place: this runs at every kill.
    const auto isKind = [registry](const std::string& item) {
        // Items with capitals are left out because the comparison below ignores case: "Bat" and
        // "bat" in the list would otherwise both match one id and count it twice.
        return std::ranges::none_of(item, [](char c) { return c >= 'A' && c <= 'Z'; }) &&
               std::ranges::any_of(registry->allEnemyIDs, [&item](const std::string& id) {
                   return text::equalsIgnoringCase(id, item);
               });
    };
    return static_cast<int>(std::ranges::count_if(counted_, isKind));
}

// A boss's death is announced twice and a cull announces one too, so bosses are counted from
// the kill itself.
void AchievementController::enemyDidDie(const engine::Value& enemy) {
    if (isBoss(enemy)) count(AchievementScoringType::BossesKilled, 1);
}

// Each group of the type advances by the same amount, and amounts of 0 or less are ignored.
// `raise` can post notifications in the middle of this loop, so their observers must not add or
// clear groups.
void AchievementController::count(AchievementScoringType type, int amount) {
    if (amount <= 0) return;
    for (AchievementGroup& group : achievementGroups)
        if (group.scoringType == type) raise(group, group.progress() + amount);
}

// A jump over several levels is announced once: with targets 10 and 50, going from 5 to 60 reaches
// two levels and makes one announcement.
void AchievementController::raise(AchievementGroup& group, int value) {
    if (group.raiseProgressTo(value) > 0) announce(group);
}

void AchievementController::announce(const AchievementGroup& group) {
    if (VDebug::LogsInformation()) VDebug::LogGreen("[ACHIEVEMENTS] Reached a level of " + group.id);
    // The values and the parameters are kept from one achievement to the next; one announced
    // while another is (an achievement of achievements) takes a value of its own.
    thread_local engine::Value keptId;
    thread_local bool announcing = false;
    thread_local const engine::Value banner("ACHIEVEMENT_REACHED");
    thread_local AnalyticsParams params;
    engine::Value ownId;
    // The exchange returns the earlier flag, so only the first announcement on this thread sees
    // false and may use keptId; a nested one would overwrite the text its caller's observers are
    // still reading.
    const bool outermost = !std::exchange(announcing, true);
    engine::Value& id = outermost ? keptId : ownId;
    NotificationServer::instance().postNotification("AchievementUnlockedNotification",
                                                    id.assignText(group.id));
    NotificationServer::instance().postNotification("ShowLocalizedStatusBannerNotification", banner);
    // Only the outermost call lowers the flag, as keptId is in use until both of its posts have
    // returned.
    if (outermost) announcing = false;
    SoundController::playSoundEvent(SoundEventType::achievement);
    // Filled after the posts, when any announcement nested in them has already finished with the
    // shared parameters.
    params.clear();
    params.set("achievement", group.id);
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logEventTebu3("TEBU3_ACHIEVEMENT_UNLOCK", params);
}

// Answers null for an unknown id; otherwise the pointer refers into achievementGroups and lasts
// only while that vector is unchanged.
AchievementGroup* AchievementController::group(std::string_view id) {
    for (AchievementGroup& group : achievementGroups)
        if (text::equalsIgnoringCase(group.id, id)) return &group;
    return nullptr;
}

int AchievementController::claimReward(std::string_view id) {
    AchievementGroup* found = group(id);
    if (!found || !found->hasRewardToClaim()) return 0;
    // Taken before `claim`, which sets the claimed levels equal to the reached ones and would make
    // this 0. With 3 reached and 1 claimed, 2 levels are paid and the claimed count rises by 2.
    const int levels = found->reachedLevels() - found->claimedLevels();
    const int tickets = found->claim();
    // Must come before the save below, so that the count is kept together with the claim.
    EconomyController::incrementPlayerIntForKey(claimedCountKey, levels);
    for (int i = 0; i < levels; ++i) SegmentController::achievementWasClaimed();
    // The ticket increment saves the player model, the claim with it.
    if (tickets > 0)
        EconomyController::incrementGoldenTickets(tickets, ticketSource, true);
    else
        EconomyController::save();
    // Levels that carry no tickets also answer 0, although they are now marked as claimed and
    // saved.
    return tickets;
}

bool AchievementController::hasRewardsToClaim() const {
    return std::any_of(achievementGroups.begin(), achievementGroups.end(),
                       [](const AchievementGroup& group) { return group.hasRewardToClaim(); });
}

int AchievementController::numberOfAchievementsClaimed() {
    return EconomyController::playerIntForKey(claimedCountKey);
}

// The groups, the item list and the claimed count are all cleared before the economy state is
// saved. The Steam reset comes last, after each group has sent its own zero.
void AchievementController::ResetAll() {
    for (AchievementGroup& group : achievementGroups) group.reset();
    counted_.clear();
    PlayerStore::current().setStringForKey(countedItemsKey, "");
    EconomyController::setPlayerIntForKey(claimedCountKey, 0);
    if (EconomyController* economy = EconomyController::instance()) economy->saveLocalEconomicState();
    if (SteamController::instanceExists()) SteamController::instance()->ResetAchievements();
}

}  // namespace zorbly
