/*
 * Turns game notifications into two independent displays, a calm or alert face and a bubble icon
 * that hides itself after a delay. awake() subscribes; spawns and departures edit alertingEnemies,
 * HostileApproach() raises hostileNear, and CheckState() folds both, with the player's death, into
 * one choice of face. Icons go through ShowIcon(), whose single hide timer belongs to the latest
 * icon. Reset() empties the set and picks the faces and head for the current pilot again. The
 * methods that switch faces, head or icons do nothing while the cockpit is not visible.
 */
#include "ui/hud/CockpitReactionPortrait.hpp"

#include <algorithm>
#include <array>

#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/HeadDisplayRenderer.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "ui/hud/Cockpit.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"

namespace zorbly {

ENGINE_REGISTER(CockpitReactionPortrait);

namespace {

using Tarnwick::setActive;

template <class T>
void show(const engine::Ref<T>& graphic, bool shown) {
    if (graphic) graphic->sceneObject().setActive(shown);
}

bool hasTag(const std::vector<std::string>& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Empty while there is no GameController. takeFaces() and showHead() both treat an empty key as
// nothing to do, so the pictures stay as they were.
std::string currentPilot() {
    GameController* game = GameController::instance();
    return game ? game->currentCharacterKey : std::string();
}

// Sprites are named after the file they came from; the name is what follows the last slash.
std::string spriteName(const engine::TextureSource& sprite) {
    const std::string& path = sprite.path();
    // A path such as "a/b/c" has its last slash at 3, so the name starts at 4 and is "c"; a path
    // without a slash is returned whole.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void CockpitReactionPortrait::describe(engine::Type<CockpitReactionPortrait>& type) {
    type.field<&CockpitReactionPortrait::neutralImage>("neutralImage")
        .field<&CockpitReactionPortrait::alertImage>("alertImage")
        .field<&CockpitReactionPortrait::bluePowerUp>("bluePowerUp")
        .field<&CockpitReactionPortrait::orangePowerUp>("orangePowerUp")
        .field<&CockpitReactionPortrait::exclamation>("exclamation")
        .field<&CockpitReactionPortrait::happyFace>("happyFace")
        .field<&CockpitReactionPortrait::explosion>("explosion")
        .field<&CockpitReactionPortrait::boss>("boss")
        .field<&CockpitReactionPortrait::achievement>("achievement")
        .field<&CockpitReactionPortrait::trophy>("trophy")
        .field<&CockpitReactionPortrait::bubbleIconDuration>("bubbleIconDuration")
        .field<&CockpitReactionPortrait::minAlertSwitchInterval>("minAlertSwitchInterval")
        .field<&CockpitReactionPortrait::sprites>("sprites")
        .field<&CockpitReactionPortrait::headImage>("headImage")
        .field<&CockpitReactionPortrait::matchTags1>("matchTags1")
        .operation<&CockpitReactionPortrait::Reset>("Reset")
        .operation<&CockpitReactionPortrait::HostileApproach>("HostileApproach");
}

CockpitReactionPortrait* CockpitReactionPortrait::instance() {
    return engine::World::current().findObjectOfType<CockpitReactionPortrait>();
}

void CockpitReactionPortrait::awake() { observe(); }

void CockpitReactionPortrait::observe() {
    auto& hub = Tarnwick::NotificationServer::instance();
    for (const char* name :
         {"FirstPlayerInputNotification", "ShowFitoutDidCompleteNotification", "GameShouldLoadNotification"})
        hub.addObserver(this, name, [this] { Reset(); });
    // The posted key is shown last so that it wins over the head Reset() has just taken from
    // currentCharacterKey. An empty key leaves that head in place.
    hub.addObserver(this, "PlayerHeadWillChangeNotification", [this](const engine::Value& key) {
        Reset();
        if (!key.asText().empty()) showHead(key.asText());
    });
    hub.addObserver(this, "EnemyWasSpawnedNotification", [this](const engine::Value& e) { EnemySpawn(e); });
    // One enemy may be reported by more than one of these; EnemyLeave() acts only on the first,
    // since by the second the enemy is no longer in the set.
    for (const char* name :
         {"EnemyDidDieNotification", "EnemyWasCulledNotification", "EnemyWasDestroyedNotification"})
        hub.addObserver(this, name, [this](const engine::Value& e) { EnemyLeave(e); });
    // The icon is read when the notification arrives, not when subscribing, so one assigned after
    // awake() is still found.
    hub.addObserver(this, "PlayerDidDieNotification", [this] { ShowIcon(explosion.get()); });
    for (const char* name : {"QuestCompleted", "DailyMissionWasCompleted"})
        hub.addObserver(this, name, [this] { ShowIcon(happyFace.get()); });
    hub.addObserver(this, "PlayerTopScoreDidChange", [this] { ShowIcon(trophy.get()); });
    hub.addObserver(this, "AchievementUnlockedNotification", [this] { ShowIcon(achievement.get()); });
}

// An enemy still flying at this point stops counting towards the alert, and its later departure
// finds nothing to erase.
void CockpitReactionPortrait::Reset() {
    alertingEnemies.clear();
    SetNeutral();
    const std::string pilot = currentPilot();
    takeFaces(pilot);
    showHead(pilot);
}

// The last sprite that matches wins; without a match a face keeps the picture it had.
void CockpitReactionPortrait::takeFaces(const std::string& pilot) {
    for (const auto& sprite : sprites) {
        // Every name starts with the empty string, so without the pilot check an unknown pilot
        // would be given somebody's face.
        if (!sprite || pilot.empty()) continue;
        const std::string name = spriteName(*sprite);
        if (!name.starts_with(pilot)) continue;
        // For pilot "ace", "ace_reaction_alert" goes to the alert face, while "ace_portrait"
        // matches neither ending and is passed over.
        if (name.ends_with("reaction_neutral") && neutralImage) neutralImage->sprite = sprite;
        if (name.ends_with("reaction_alert") && alertImage) alertImage->sprite = sprite;
    }
}

void CockpitReactionPortrait::showHead(const std::string& pilot) {
    if (!Cockpit::visible() || !headImage || pilot.empty()) return;
    if (HeadDisplayRenderer* heads = HeadDisplayRenderer::instance())
        headImage->texture = heads->portraitFor(pilot);
}

void CockpitReactionPortrait::SetNeutral() {
    if (!Cockpit::visible()) return;
    show(neutralImage, true);
    show(alertImage, false);
}

void CockpitReactionPortrait::SetAlert() {
    if (!Cockpit::visible()) return;
    show(neutralImage, false);
    show(alertImage, true);
}

// The alert image's active flag is the only record of which face is up, so this is false when no
// alert image is assigned.
bool CockpitReactionPortrait::isAlert() const { return alertImage && alertImage->sceneObject().isActive(); }

// Any one reason is enough: when a near miss runs out while a boss is still in the set, the face
// stays alert.
void CockpitReactionPortrait::CheckState() {
    GameController* game = GameController::instance();
    const bool dead = game && game->player && game->player->isDead;
    if (hostileNear || !alertingEnemies.empty() || dead)
        SetAlert();
    else
        SetNeutral();
}

void CockpitReactionPortrait::HostileApproach() {
    if (!Cockpit::visible()) return;
    SetAlert();
    hostileNear = true;
}

// Lets a near miss lapse. With a last entry at 10 s and an interval of 1 s, the flag holds up to
// and including 11 s, and a new entry in the meantime pushes that on. Without a trigger the last
// entry counts as time 0.
void CockpitReactionPortrait::update() {
    if (!hostileNear) return;
    const NearMissTrigger* trigger = NearMissTrigger::instance();
    const float lastEntry = trigger ? trigger->lastEnterTime : 0;
    if (world().time() <= lastEntry + minAlertSwitchInterval) return;
    // Must be lowered before CheckState(), which would otherwise read it as a reason to stay
    // alert.
    hostileNear = false;
    CheckState();
}

// The order decides: a boss shows the boss icon whatever its ID, and the blue gift is tested
// before the shorter prefix, which would match it too. Null means no bubble.
engine::SceneObject* CockpitReactionPortrait::bubbleFor(const EnemyController& enemy,
                                                        const std::vector<std::string>& tags) const {
    if (hasTag(tags, "boss")) return boss.get();
    if (enemy.enemyID.view().starts_with("enemy_special_destructable_gift_blue")) return bluePowerUp.get();
    if (enemy.enemyID.view().starts_with("enemy_special_destructable_gift")) return orangePowerUp.get();
    return nullptr;
}

void CockpitReactionPortrait::EnemySpawn(const engine::Value& posted) {
    if (!Cockpit::visible()) return;
    auto enemy = posted.asRef<EnemyController>();
    EnemyInfoController* registry = EnemyInfoController::instance();
    // A null enemy or a missing registry also ends up as null info, so past the next check the
    // enemy can be dereferenced.
    const EnemyInfo* info = enemy && registry ? registry->infoForEnemy(enemy->enemyID) : nullptr;
    if (!info) return;
    // Every tag in matchTags1 is needed: by default "hard" alone is not dangerous, "rare" with
    // "hard" is. An empty matchTags1 would make every enemy with info dangerous. The "boss" tag is
    // enough by itself.
    const bool dangerous = std::all_of(matchTags1.begin(), matchTags1.end(),
                                       [&](const auto& tag) { return hasTag(info->tags, tag); });
    if (dangerous || hasTag(info->tags, "boss")) {
        alertingEnemies.insert(enemy.get());
        SetAlert();
    }
    if (engine::SceneObject* bubble = bubbleFor(*enemy, info->tags)) ShowIcon(bubble);
}

void CockpitReactionPortrait::EnemyLeave(const engine::Value& posted) {
    if (!Cockpit::visible()) return;
    auto enemy = posted.asRef<EnemyController>();
    // Enemies that never raised the alert erase nothing and leave the face alone.
    if (!enemy || alertingEnemies.erase(enemy.get()) == 0) return;
    CheckState();
}

void CockpitReactionPortrait::ShowIcon(engine::SceneObject* icon) {
    if (!Cockpit::visible()) return;
    // The second test matters for a null icon: an unassigned slot would compare equal to it.
    // Passing null therefore hides every icon.
    for (const auto* each : icons()) setActive(*each, each->get() == icon && icon);
    // The old timer has to go first. If the same icon is shown at 0 s and again at 1 s, with 1.5 s
    // each, the first timer would hide it at 1.5 s instead of 2.5 s.
    if (hideIconRoutine) stopRoutine(hideIconRoutine);
    hideIconRoutine = {};
    if (!icon) return;
    engine::Ref<engine::SceneObject> shown = icon;
    if (bubbleIconDuration <= 0.001f) {
        shown->setActive(false);
        return;
    }
    // The callback holds a Ref and tests it, since the icon's object may be gone by the time the
    // delay ends.
    hideIconRoutine = Tarnwick::AnimationHelper::playAfterDelay(*this, bubbleIconDuration, [shown] {
        if (shown) shown->setActive(false);
    });
}

// ShowIcon() and shownIcon() know only the icons listed here, so a new icon field must be added
// and the array size raised. The pointers refer to this component's own members and last no longer
// than it does.
std::array<const engine::Ref<engine::SceneObject>*, 8> CockpitReactionPortrait::icons() const {
    return {&bluePowerUp, &orangePowerUp, &exclamation, &happyFace, &explosion, &boss, &achievement, &trophy};
}

engine::SceneObject* CockpitReactionPortrait::shownIcon() const {
    for (const auto* each : icons())
        if (*each && (*each)->isActive()) return each->get();
    return nullptr;
}

}  // namespace zorbly
