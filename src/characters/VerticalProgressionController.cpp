/*
 * Gives XP to the flown pilot and works out what its active abilities add up to. Observers added
 * in start turn kills into awards and the first input of a run into sidekick requests. The ability
 * queries share one path: currentPilot finds the record, and its activeAbilities are walked and
 * filtered. shouldLevelUp carries a level-up from pilotDidLevelUp until the next run clears it.
 */
#include "characters/VerticalProgressionController.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "characters/CharacterMeta.hpp"
#include "characters/PilotAbility.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/TextHelpers.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "ui/labels/FloatyTexts.hpp"
#include "ui/labels/TextFormat.hpp"

ENGINE_REGISTER(zorbly::VerticalProgressionController);

namespace zorbly {

namespace {
struct Lookup {
    engine::Ref<VerticalProgressionController> instance;
};
const engine::PerWorld<Lookup> lookup;

bool isTaggedRare(const engine::Value& enemy) {
    // A null reference or an object that is no component makes the cast give null, and the enemy
    // then counts as not rare.
    auto* component = dynamic_cast<engine::Component*>(enemy.asRef<engine::Object>().get());
    return component && component->sceneObject().tag() == "rare";
}
}  // namespace

void VerticalProgressionController::describe(engine::Type<VerticalProgressionController>& type) {
    type.field<&VerticalProgressionController::progressionOn>("progressionOn")
        .field<&VerticalProgressionController::rareKillXP>("rareKillXP")
        .field<&VerticalProgressionController::bossKillXP>("bossKillXP")
        .field<&VerticalProgressionController::duplicatePrizeXP>("duplicatePrizeXP");
}

VerticalProgressionController* VerticalProgressionController::instance() {
    Lookup& found = *lookup;
    // The search runs only while the reference is empty, so a controller that appears later is
    // still found and the usual call costs no search.
    if (!found.instance)
        found.instance = engine::World::current().findObjectOfType<VerticalProgressionController>();
    return found.instance.get();
}

bool VerticalProgressionController::TurnVerticalProgressionOn() {
    const VerticalProgressionController* progression = instance();
    // A scene without a controller counts as progression switched off.
    return progression && progression->progressionOn;
}

void VerticalProgressionController::start() {
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(this, "FirstPlayerInputNotification", [this] { runDidStart(); });
    hub.addObserver(this, "EnemyWasDestroyedNotification", [this](const engine::Value& enemy) {
        if (isTaggedRare(enemy)) award(rareKillXP);
    });
    // The boss's own announcement comes twice for a kill and once for a cull.
    hub.addObserver(this, "EnemyDidDieNotification", [this](const engine::Value& enemy) {
        if (AchievementController::isBoss(enemy)) award(bossKillXP);
    });
    hub.addObserver(this, "AvailableWingcatSlotNotification", [this] {
        // While the stored sidekick is still there, a free slot brings no further one. The
        // argument true leaves out the sidekicks that do not return after being displaced.
        if (!wingcatReference) requestSidekicks(true);
    });
}

CharacterMeta* VerticalProgressionController::currentPilot() const {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    const GameController* game = GameController::instance();
    if (!roster || !game) return nullptr;
    // Built in a kept buffer: every mover asks for the game speed, which asks for the pilot.
    thread_local std::string lowered;
    // The view may point into the thread's buffer, which the next call overwrites, so it must not
    // be kept beyond this method.
    std::string_view id = text::lowerInto(game->currentCharacterKey, lowered);
    // 5 is the length of "_gold". Shortening the view needs no new string: "goodguy_fox_gold" is
    // looked up as "goodguy_fox", so a gold variant shares its plain pilot's record and XP.
    if (id.ends_with("_gold")) id.remove_suffix(5);
    return roster->getCharacterInfo(id);
}

template <class Accept>
float VerticalProgressionController::stacked(AbilityType type, Accept accept) const {
    // Progression switched off, or no pilot found, gives a sum of 0.
    const CharacterMeta* pilot = progressionOn ? currentPilot() : nullptr;
    if (!pilot) return 0;
    // Copies count together under their stack's name, each stack up to its first ability's limit.
    // Asked by the movers every frame: the counts sit in a list kept by the thread, under views.
    thread_local std::vector<std::pair<std::string_view, int>> copies;
    // Drops the views of the previous call, which may point at abilities of another pilot, but
    // keeps the memory for reuse.
    copies.clear();
    float sum = 0;
    for (const PilotAbility* ability : pilot->activeAbilities()) {
        // Filtered before counting, so an ability that accept refuses uses up no place in its
        // stack.
        if (ability->type != type || !accept(*ability, *pilot)) continue;
        const std::string_view stack = ability->stackKey();
        auto found = std::ranges::find(copies, stack, &std::pair<std::string_view, int>::first);
        // insert may move the list's memory, so found has to take the iterator it returns.
        if (found == copies.end()) found = copies.insert(copies.end(), {stack, 0});
        // Four copies of magnitude 10 with a limit of 3 are counted 1 to 4, and the fourth is
        // skipped: the sum is 30. The count is compared with the limit of the copy at hand, so one
        // with a limit of 1 adds nothing if another of its stack came before it.
        if (++found->second > ability->stackableLimit) continue;
        sum += static_cast<float>(ability->magnitude);
    }
    return sum;
}

// Tells only that an ability of the type is there, without regard to its pairs, limit or
// magnitude. The daily mission is looked at here and not in stacked, so the sums below stay the
// same during a mission.
bool VerticalProgressionController::isAbilityActive(AbilityType type) const {
    // A daily mission plays the same for every pilot: abilities rest while it runs.
    if (const DailyMissionController* calendar = world().findObjectOfType<DailyMissionController>();
        calendar && calendar->currentDailyMission)
        return false;
    const CharacterMeta* pilot = progressionOn ? currentPilot() : nullptr;
    if (!pilot) return false;
    for (const PilotAbility* ability : pilot->activeAbilities())
        if (ability->type == type) return true;
    return false;
}

float VerticalProgressionController::stackedMagnitudeForActiveAbility(AbilityType type) const {
    // Accepts every ability of the type, so pilotSpecific and the pairs have no say in this sum.
    return stacked(type, [](const PilotAbility&, const CharacterMeta&) { return true; });
}

// pilotID serves only to match the pairs; the abilities walked are still those of the flown pilot.
// appliesTo lower-cases the id but keeps "_gold", so for a pilot-specific ability a gold id
// matches only a pair written with it.
float VerticalProgressionController::stackedMagnitudeForActiveAbilityWithConditions(
    AbilityType type, std::string_view pilotID, std::string_view weaponID) const {
    return stacked(type, [&](const PilotAbility& ability, const CharacterMeta&) {
        return ability.appliesTo(pilotID, weaponID);
    });
}

bool VerticalProgressionController::isWingcatActive(std::string_view sidekickID) const {
    const CharacterMeta* pilot = progressionOn ? currentPilot() : nullptr;
    if (!pilot) return false;
    // Abilities that bring no sidekick are passed over first, so an empty sidekickID never
    // matches.
    for (const PilotAbility* ability : pilot->activeAbilities())
        if (!ability->wingcatPowerupId.empty() &&
            text::equalsIgnoringCase(ability->wingcatPowerupId, sidekickID))
            return true;
    return false;
}

void VerticalProgressionController::storeWingcatReference(std::string_view sidekickID,
                                                          engine::SceneObject* sidekick) {
    // A sidekick that none of the pilot's active abilities brings leaves the reference unchanged,
    // so it does not count as the pilot's own.
    if (isWingcatActive(sidekickID)) wingcatReference = sidekick;
}

void VerticalProgressionController::runDidStart() {
    // Cleared before the run can earn XP, so a level-up from the run before is not taken for a new
    // one.
    shouldLevelUp = false;
    requestSidekicks(false);
}

void VerticalProgressionController::requestSidekicks(bool afterDisplacement) {
    const CharacterMeta* pilot = progressionOn ? currentPilot() : nullptr;
    if (!pilot) return;
    for (const PilotAbility* ability : pilot->activeAbilities()) {
        if (ability->wingcatPowerupId.empty()) continue;
        // At the start of a run the flag is false and these sidekicks are requested too; only a
        // later request leaves them out.
        if (afterDisplacement && ability->displacedByOtherSidekicks) continue;
        Tarnwick::NotificationServer::instance().postNotification("StartSpecificWingcatNotification",
                                                                  ability->wingcatPowerupId);
    }
}

void VerticalProgressionController::award(int xp) {
    // The XP goes to the pilot flown at the moment of the kill, and the number floats only if a
    // pilot received it.
    if (CharacterMeta* pilot = progressionOn ? currentPilot() : nullptr) {
        pilot->addXP(xp, true);
        floatXP(xp);
    }
}

// The HUD floats the award away from its score label.
void VerticalProgressionController::floatXP(int xp) {
    auto floaty = std::make_shared<FloatyUIText>();
    floaty->textColour = FloatyUITextConfig::colourFor(sceneObject());
    // An award of 25 reads "+25" followed directly by the localized shorthand.
    floaty->textToFloat = "+" + std::to_string(xp) + TextFormat::localized("XP_SHORTHAND");
    Tarnwick::NotificationServer::instance().postNotification("FloatSomeNumbers",
                                                              std::shared_ptr<const engine::Record>(floaty));
}

void VerticalProgressionController::addXPDuplicatePrize(std::string_view characterID) {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    // The pilot won need not be the one flown, so it is looked up by its own id. Without a roster
    // or a record for that id, no XP is given and nothing floats.
    if (CharacterMeta* pilot = roster ? roster->getCharacterInfo(text::lowered(characterID)) : nullptr) {
        pilot->addXP(duplicatePrizeXP, false);
        floatXP(duplicatePrizeXP);
    }
}

// A flag rather than a count: several level-ups in one run leave the same mark as one.
void VerticalProgressionController::pilotDidLevelUp(CharacterMeta&) { shouldLevelUp = true; }

}  // namespace zorbly
