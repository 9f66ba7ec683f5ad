#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Playtest.hpp"
#include "TerrainSheet.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "config/ZorblyGoogleDocConfig.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "player/PlayerController.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/guns/AutoGun.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/PatternGuns.hpp"
#include "player/guns/PlayerGun.hpp"
#include "player/sidekicks/Wingman.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyGuns.hpp"
#include "world/enemies/EnemyInfo.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/followers/HopplyLaneController.hpp"
#include "world/terrain/TerrainMachine.hpp"
#include "world/zones/TerrainPieces.hpp"

namespace playtest {
namespace {

using namespace zorbly;

// What the tour has met, and where it is.
struct Tour {
    std::vector<std::string> quests;  // the playbook's, the tutorial aside, in its order
    std::vector<std::string> terrains;
    std::set<std::string> questsPlayed, terrainsFlown, spawned, firedBy, shotsSeen, sidekicksMet, piecesSeen;
    std::size_t nextQuest = 0, nextTerrain = 0, nextTheme = 0, nextWeapon = 0, nextSidekick = 0;
    int questsEnded = 0;
    bool observing = false;
    const QuestDefinition* lastQuest = nullptr;
};

void narrowTheme(QuestDefinition& quest, Tour& tour);

// The sidekicks of the factory's list: their templates are named by id.
std::vector<std::string> sidekickIds(const engine::World& world) {
    std::vector<std::string> ids;
    const auto* factory = world.findObjectOfType<ObjectFactory>();
    if (!factory || !factory->objectList) return ids;
    for (const auto& held : factory->objectList->templates)
        if (held && held->getComponent<Wingman>()) ids.push_back(held->name());
    return ids;
}

// Each quest starts from the base loadout, as a new run would, so that the plane grows no
// stronger than a player's and armed enemies live to fire. The first ones also place the next
// weapon of the plane's battery and call in the next sidekick, as pickups would, until every one
// has been flown once.
void handOutNext(engine::World& world, Tour& tour) {
    auto* game = world.findObjectOfType<GameController>();
    GunBattery* battery = game && game->player ? game->player->guns.get() : nullptr;
    if (battery) battery->setGunLevelNormal();
    if (battery && tour.nextWeapon + 1 < battery->guns.size())
        battery->activateGunWithName(battery->guns[1 + tour.nextWeapon++].powerupKey);
    const std::vector<std::string> ids = sidekickIds(world);
    auto* sidekicks = world.findObjectOfType<WingmanController>();
    if (sidekicks && tour.nextSidekick < ids.size())
        sidekicks->powerupWithID(ids[tour.nextSidekick++], false);
}

// The shots that the plane's weapons fire, by template name.
std::set<std::string> weaponShots(const engine::World& world) {
    std::set<std::string> shots;
    auto* game = world.findObjectOfType<GameController>();
    const GunBattery* battery = game && game->player ? game->player->guns.get() : nullptr;
    if (!battery) return shots;
    for (const WeaponPowerupGun& weapon : battery->guns) {
        const PlayerGun* gun = weapon.gunTemplate ? weapon.gunTemplate->getComponent<PlayerGun>() : nullptr;
        if (!gun) continue;
        const auto* multi = dynamic_cast<const PlayerGunMultiBullet*>(gun);
        if (multi && !multi->bulletTemplates.empty()) {
            for (const auto& shot : multi->bulletTemplates)
                if (shot) shots.insert(shot->sceneObject().name());
        } else if (gun->bulletTemplate) {
            shots.insert(gun->bulletTemplate->sceneObject().name());
        }
    }
    return shots;
}

void start(engine::World& world, Tour& tour, PlaylistController& playlist) {
    if (playlist.thePlaybook)
        for (const auto& holder : playlist.thePlaybook->questHolders)
            if (holder && holder.get() != playlist.tutorialQuest.get()) tour.quests.push_back(holder->name());
    tour.terrains = terrainTables(world);
    auto& hub = Tarnwick::NotificationServer::instance();
    const engine::Ref<engine::Object> owner(&playlist.sceneObject());
    hub.addObserver(owner, "EnemyWasSpawnedNotification", [&tour](const engine::Value& enemy) {
        if (const auto actor = enemy.asRef<EnemyController>()) tour.spawned.insert(actor->enemyID);
    });
    hub.addObserver(owner, "WingCatWithIDWasSpawned",
                    [&tour](const engine::Value& id) { tour.sidekicksMet.insert(id.asText()); });
    // Each quest plays one pass, then the next of the list follows, over the next terrain.
    hub.addObserver(owner, "QuestDidEnd", [world = &world, &tour, &playlist] {
        ++tour.questsEnded;
        handOutNext(*world, tour);
        const std::string& next = tour.quests[tour.nextQuest++ % tour.quests.size()];
        playlist.nextQuestName = next;
        for (const auto& holder : playlist.thePlaybook->questHolders)
            if (holder && holder->name() == next) narrowTheme(holder->content, tour);
        if (tour.terrains.empty()) return;
        const std::string& table = tour.terrains[tour.nextTerrain++ % tour.terrains.size()];
        if (TerrainMachine* terrain = TerrainMachine::instance()) terrain->replaceTerrainFromTable(table);
        tour.terrainsFlown.insert(table);
    });
    tour.observing = true;
}

// A quest that allows several themes is let allow only the next in turn while it restarts, so
// its theme is drawn before its first mission; its own choice comes back once it has started.
struct Themes {
    bool robots, animals, food;
};
std::map<QuestDefinition*, Themes> narrowed;

void narrowTheme(QuestDefinition& quest, Tour& tour) {
    std::vector<QuestTheme> allowed;
    if (quest.robots) allowed.push_back(QuestTheme::bots);
    if (quest.animals) allowed.push_back(QuestTheme::animals);
    if (quest.food) allowed.push_back(QuestTheme::food);
    if (allowed.size() < 2) return;
    // Shifted by the round, so that a quest meets another theme each time round.
    const std::size_t round = tour.nextQuest / std::max<std::size_t>(tour.quests.size(), 1);
    const QuestTheme theme = allowed[(tour.nextTheme++ + round) % allowed.size()];
    narrowed[&quest] = {quest.robots, quest.animals, quest.food};
    quest.robots = theme == QuestTheme::bots;
    quest.animals = theme == QuestTheme::animals;
    quest.food = theme == QuestTheme::food;
}

void restoreThemes() {
    for (auto& [quest, themes] : narrowed) {
        quest->robots = themes.robots;
        quest->animals = themes.animals;
        quest->food = themes.food;
    }
    narrowed.clear();
}

template <class T>
void notePiece(engine::World& world, Tour& tour, const std::string& name) {
    std::vector<T*> pieces;
    world.findObjectsOfType(pieces);
    for (const T* piece : pieces)
        if (piece->sceneObject().isActiveInHierarchy()) tour.piecesSeen.insert(name);
}

void keepGoing(engine::World& world, Tour& tour, std::int64_t frame) {
    auto* game = world.findObjectOfType<GameController>();
    auto* playlist = world.findObjectOfType<PlaylistController>();
    if (!game || !game->hasBooted || !playlist) return;
    if (!tour.observing) start(world, tour, *playlist);
    if (game->player) game->player->godMode = true;
    // The pilot's levels would change the play as bosses fall: the tour flies without them.
    if (auto* progression = VerticalProgressionController::instance()) progression->progressionOn = false;
    QuestDefinition* quest = playlist->currentQuest;
    if (quest && quest != tour.lastQuest) {
        tour.lastQuest = quest;
        restoreThemes();
        for (const auto& holder : playlist->thePlaybook->questHolders)
            if (holder && &holder->content == quest) tour.questsPlayed.insert(holder->name());
    }
    if (quest && quest->repeatIndex > 1) quest->repeatIndex = 1;
    if (frame % 10 != 0) return;
    // Some kinds (a carrier that cannot die) are placed without the spawn notice: look at who flies.
    std::vector<EnemyController*> actors;
    world.findObjectsOfType(actors);
    for (const EnemyController* actor : actors)
        if (!actor->killed && !actor->enemyID.empty()) tour.spawned.insert(actor->enemyID);
    std::vector<Bullet*> bullets;
    world.findObjectsOfType(bullets);
    for (const Bullet* bullet : bullets) {
        if (!bullet->firedBy.empty()) tour.firedBy.insert(bullet->firedBy);
        if (bullet->sceneObject().isActiveInHierarchy()) tour.shotsSeen.insert(bullet->sceneObject().name());
    }
    // The moving pieces of the special terrains, once they show.
    notePiece<HopplyLaneController>(world, tour, "lanes");
    notePiece<TerrainSideToSide>(world, tour, "drift");
    // Guns that have shot, and lasers that are lit, count for their enemy too.
    std::vector<AutoGun*> guns;
    world.findObjectsOfType(guns);
    for (const AutoGun* gun : guns) {
        const auto* laser = dynamic_cast<const CrazyGun*>(gun);
        const bool lit = laser && laser->crazyGunObject && laser->crazyGunObject->isActive();
        if (!gun->enemyID.empty() && (gun->lastShotTime >= 0 || lit)) tour.firedBy.insert(gun->enemyID);
    }
}

// The enemy kinds of the registry whose templates carry a gun.
std::set<std::string> armedKinds(const engine::World& world, const std::set<std::string>& kinds) {
    std::set<std::string> armed;
    auto* factory = world.findObjectOfType<ObjectFactory>();
    if (!factory) return armed;
    for (const std::string& id : kinds) {
        const engine::SceneObject* model = factory->templateWithName(id, false);
        std::vector<AutoGun*> guns;
        if (model) model->getComponentsInChildren(guns, true);
        const EnemyController* actor = model ? model->getComponent<EnemyController>() : nullptr;
        // A carrier's guns belong to the members it carries, which are kinds of their own.
        // and a healing missile flies only when an ally is hurt.
        for (const AutoGun* gun : guns)
            if (gun->sceneObject().getComponentInParent<EnemyController>() == actor &&
                !dynamic_cast<const EnemyHealingMissile*>(gun) &&
                !dynamic_cast<const EnemyHealingSingleTargetMissile*>(gun))
                armed.insert(id);
    }
    return armed;
}

std::set<std::string> missing(const std::set<std::string>& wanted, const std::set<std::string>& met) {
    std::set<std::string> left;
    for (const std::string& name : wanted)
        if (!met.contains(name)) left.insert(name);
    return left;
}

// An unbreakable plane flies the tutorial and then every quest of the playbook once, each over the
// next terrain and in the next theme, with the next weapon and sidekick, and goes round again until
// it has met every themed kind and boss of the registry, seen every armed one fire and every
// weapon's shots fly.
TEST(EveryQuest, AnUnbreakablePlaneFliesEveryQuestOverEveryTerrainAndMeetsEveryEnemy) {
    PlaytestOptions options;
    options.autoplay = true;
    options.frames = 90 * 60 * 60;
    Playtest test(options);
    Tour tour;
    std::set<std::string> kinds, armed, shots, sidekicks;
    std::int64_t lastFrame = 0;
    test.afterFrame = [&](engine::World& world, std::int64_t frame) {
        keepGoing(world, tour, frame);
        lastFrame = frame;
        if (frame % 600 != 0 || !tour.observing) return;
        if (kinds.empty())
            if (auto* registry = world.findObjectOfType<EnemyInfoController>())
                for (const auto& info : registry->enemyList)  // drops without a theme come by pickups
                    if (info->isBoss || info->matchesTag("animal") || info->matchesTag("bot") ||
                        info->matchesTag("food"))
                        kinds.insert(info->enemyID);
        if (armed.empty()) armed = armedKinds(world, kinds);
        if (shots.empty()) shots = weaponShots(world);
        if (sidekicks.empty())
            for (const std::string& id : sidekickIds(world)) sidekicks.insert(id);
        const bool everyQuest = tour.questsPlayed.size() > tour.quests.size();
        const bool everyTerrain = tour.terrainsFlown.size() == tour.terrains.size();
        if (everyQuest && everyTerrain && missing(kinds, tour.spawned).empty() &&
            missing(armed, tour.firedBy).empty() && missing(shots, tour.shotsSeen).empty() &&
            missing(sidekicks, tour.sidekicksMet).empty())
            test.stop();
    };
    const PlaytestReport report = test.run();
    EXPECT_TRUE(report.errors.empty()) << ::testing::PrintToString(report.errors);
    EXPECT_EQ(report.runs, 1) << "the plane never died";
    ASSERT_FALSE(tour.quests.empty());
    std::set<std::string> allQuests(tour.quests.begin(), tour.quests.end());
    allQuests.insert("tutorial_quest");
    EXPECT_EQ(missing(allQuests, tour.questsPlayed), std::set<std::string>{});
    EXPECT_GE(tour.terrains.size(), 1u);
    EXPECT_EQ(missing({tour.terrains.begin(), tour.terrains.end()}, tour.terrainsFlown),
              std::set<std::string>{});
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(missing(kinds, tour.spawned), std::set<std::string>{}) << "enemies never met";
    EXPECT_EQ(missing(armed, tour.firedBy), std::set<std::string>{}) << "armed enemies never seen firing";
    EXPECT_TRUE(tour.firedBy.contains("player"));
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(missing(shots, tour.shotsSeen), std::set<std::string>{}) << "weapons never seen firing";
    ASSERT_FALSE(sidekicks.empty());
    EXPECT_EQ(missing(sidekicks, tour.sidekicksMet), std::set<std::string>{}) << "sidekicks never called in";
    EXPECT_EQ(missing({"lanes", "drift"}, tour.piecesSeen), std::set<std::string>{})
        << "terrain pieces never shown";
    std::cout << "[ TOUR ] " << tour.questsEnded << " quests, " << tour.spawned.size() << " kinds met, "
              << lastFrame / 3600.0 << " game minutes\n";
}

}  // namespace
}  // namespace playtest
