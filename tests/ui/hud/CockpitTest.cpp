/*
 * Tests the cockpit's instruments on objects built in code, with no scene template. Each test
 * wires an instrument's references, bootstraps it, then posts the notifications the game would
 * send or steps frames at 60 a second, and reads back texts, colours, positions and active flags.
 * The guns and portrait fixtures build on the plain one, adding their own instrument beside a
 * cockpit. Screen size, marketplace, player store, sound pitch and the mission reader are set
 * through static functions and not held by the fixture, so a test sets those it depends on before
 * it uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundLibrary.hpp"
#include "game/GameController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/GameModifier.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/PlayerGun.hpp"
#include "support/WorldFixture.hpp"
#include "ui/hud/Cockpit.hpp"
#include "ui/hud/CockpitInstruments.hpp"
#include "ui/hud/CockpitReactionPortrait.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfo.hpp"
#include "world/enemies/EnemyInfoController.hpp"

namespace zorbly {
namespace {

using Tarnwick::NotificationServer;

/// A landscape window with a run controller that is not booted, and a cockpit built in code.
class CockpitTest : public testing_support::WorldFixture {
protected:
    CockpitTest() {
        engine::Screen::current().width = 1920;
        engine::Screen::current().height = 1080;
        world().createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        PlayerStore::install(std::make_shared<MapPlayerStore>());
        engine::SceneObject& gameObject = world().createObject("Game");
        // The controller is added to an inactive object and woken only after bootOnStart is off;
        // woken earlier, it could start with the flag still at its default.
        gameObject.setActive(false);
        game = &gameObject.addComponent<GameController>();
        game->bootOnStart = false;
        gameObject.setActive(true);
        // One frame passes with the flag already off, so tests begin with a controller that has
        // settled without booting.
        step();
    }

    engine::ui::Text& label(engine::SceneObject& parent, const char* name) {
        return world().createObject(name, &parent.transform()).addComponent<engine::ui::Text>();
    }

    /// The cockpit with its read-outs; created on the screen as it is now.
    Cockpit& makeCockpit() {
        // Wired while inactive, then activated, then bootstrapped: by the time the cockpit wakes
        // or subscribes to anything, all its read-outs are in place.
        engine::SceneObject& object = world().createObject("Cockpit");
        object.setActive(false);
        Cockpit& cockpit = object.addComponent<Cockpit>();
        cockpit.killCountText = &label(object, "Kills");
        cockpit.flightTimeText = &label(object, "Time");
        cockpit.bossKillCountText = &label(object, "Bosses");
        cockpit.sessionCoinsText = &label(object, "Coins");
        cockpit.highScoreText = &label(object, "Score");
        cockpit.pilotNameText = &label(object, "Pilot");
        cockpit.onFireMinPosition = &world().createObject("Min", &object.transform());
        cockpit.onFireMaxPosition = &world().createObject("Max", &object.transform());
        cockpit.onFireIndicator = &world().createObject("Needle", &object.transform());
        // The minimum stays at x 0, so the needle's x is the on-fire fraction times 100: a target
        // of 0.5 puts it at 50.
        cockpit.onFireMaxPosition->transform().setLocalPosition({100, 0, 0});
        // One light for each difficulty, in the order of the enum's values: the difficulty test
        // compares a light's index with the numeric level.
        for (int level = 0; level < 4; ++level)
            cockpit.intensityIndicators.emplace_back(
                &world().createObject("Light " + std::to_string(level), &object.transform()));
        object.setActive(true);
        cockpit.bootstrap();
        return cockpit;
    }

    static std::string text(const engine::Ref<engine::ui::Text>& label) { return label->text; }
    // Tests read the outcome straight after this call with no frame between, so they rely on the
    // handlers having run before it returns.
    void post(std::string_view name, const engine::Value& object = {}) {
        NotificationServer::instance().postNotification(name, object);
    }
    // Adding a half before the cast rounds to the nearest frame, so 59.9 gives 3594 frames even if
    // the float product falls just short of it.
    void seconds(float time) { step(static_cast<int>(time * 60 + 0.5f)); }

    // Owned by its scene object. Tests set playerIsActive and gameIsPaused on it directly to stand
    // for a run in play or on hold.
    GameController* game = nullptr;
};

TEST_F(CockpitTest, OnlyALandscapeWindowOutsideTheFullWidescreenViewUsesTheCockpit) {
    struct Case {
        int width, height;
        const char* edition;
        bool visible;
    };
    const Case cases[] = {
        {1920, 1080, "google", true},
        {1080, 1920, "google", false},  // a phone held upright
        {1920, 1080, "steam", false},   // the desktop edition starts in the full-widescreen view
    };
    // Each case sets width, height and marketplace anew, because these values carry over from the
    // case before.
    for (const Case& c : cases) {
        engine::Screen::current().width = c.width;
        engine::Screen::current().height = c.height;
        EnvironmentController::addEnvironmentValueForKey(std::string(c.edition), "marketplaceForLinking");
        Cockpit& cockpit = makeCockpit();
        EXPECT_EQ(Cockpit::visible(), c.visible) << c.width << "x" << c.height << " " << c.edition;
        post("FirstPlayerInputNotification");
        post("EnemyDidDieNotification");
        // An unused cockpit must ignore the notifications altogether: its text stays empty and
        // does not even get the dashes of a waiting counter.
        EXPECT_EQ(text(cockpit.killCountText), c.visible ? "1" : "") << c.width << "x" << c.height;
        // The old cockpit goes, and a frame passes, before the next case builds its own, so the
        // posts of a case are meant for one cockpit only.
        world().destroy(cockpit.sceneObject());
        step();
    }
}

TEST_F(CockpitTest, CountersShowDashesBeforeARunAndCountFromZeroInOne) {
    Cockpit& cockpit = makeCockpit();
    for (const auto* label : {&cockpit.killCountText, &cockpit.bossKillCountText, &cockpit.sessionCoinsText})
        EXPECT_EQ(text(*label), "--");
    EXPECT_EQ(text(cockpit.flightTimeText), "--:--");

    // The first input starts the run: the clock changes from dashes to zero before any time has
    // passed.
    post("FirstPlayerInputNotification");
    EXPECT_EQ(text(cockpit.flightTimeText), "00:00");
    post("EnemyDidDieNotification");
    post("EnemyDidDieNotification");
    post("BossWasKilled");
    for (int coin = 0; coin < 3; ++coin) post("CoinWasPickedUpNotification");
    EXPECT_EQ(text(cockpit.killCountText), "2");
    EXPECT_EQ(text(cockpit.bossKillCountText), "1");
    EXPECT_EQ(text(cockpit.sessionCoinsText), "3");

    // Going back to the fitout ends the count. Both the text and the number behind it are reset,
    // so the next run cannot carry on from 2.
    post("ShowFitoutDidCompleteNotification");
    EXPECT_EQ(text(cockpit.killCountText), "--");
    EXPECT_EQ(cockpit.killCount, 0);
}

TEST_F(CockpitTest, TheLightOfTheCurrentDifficultyAloneIsOn) {
    Cockpit& cockpit = makeCockpit();
    auto& difficulty = world().createObject("Difficulty").addComponent<DifficultyController>();
    // Two levels in turn, so the second round also proves that the light of the first goes out
    // again.
    for (DifficultyLevel level : {DifficultyLevel::Medium, DifficultyLevel::Extreme}) {
        // Setting the field alone is not enough for the test: the lights are read after the
        // notification that follows it.
        difficulty.currentDifficulty = level;
        post("FirstPlayerInputNotification");
        for (std::size_t i = 0; i < cockpit.intensityIndicators.size(); ++i)
            EXPECT_EQ(cockpit.intensityIndicators[i]->isActive(),
                      static_cast<int>(i) == static_cast<int>(level))
                << difficultyName(level) << " " << i;
    }
}

TEST_F(CockpitTest, TheFlightClockCountsWholeSecondsOnlyWhileARunIsInPlay) {
    Cockpit& cockpit = makeCockpit();
    post("FirstPlayerInputNotification");
    seconds(10);
    EXPECT_EQ(text(cockpit.flightTimeText), "00:00") << "no run is active";

    // From here time counts. The 10 seconds before were spent without an active player and must
    // not be included, or the clock would be at 01:09.
    game->playerIsActive = true;
    seconds(59.9f);
    EXPECT_EQ(text(cockpit.flightTimeText), "00:59");
    // 59.9 and 0.1 seconds make 3600 frames, a full minute. The earlier 00:59 shows that a begun
    // second is not rounded up.
    seconds(0.1f);
    EXPECT_EQ(text(cockpit.flightTimeText), "01:00");
    game->gameIsPaused = true;
    seconds(5);
    EXPECT_EQ(text(cockpit.flightTimeText), "01:00");
    game->gameIsPaused = false;
    // 60 seconds before the pause and 65 after it make 125, shown as 02:05; the 5 paused seconds
    // would have made it 02:10.
    seconds(65);
    EXPECT_EQ(text(cockpit.flightTimeText), "02:05");
    // Minutes run on past 59 with no hours field: 3725 seconds are 62 minutes and 5 seconds.
    EXPECT_EQ(Cockpit::clockText(3725), "62:05");
}

TEST_F(CockpitTest, TheOnFireNeedleEasesTowardTheSoundRate) {
    EXPECT_FLOAT_EQ(Cockpit::onFireTarget(1.1f, 10), 0.5f);
    EXPECT_FLOAT_EQ(Cockpit::onFireTarget(1.0f, 10), 0.0f);

    Cockpit& cockpit = makeCockpit();
    game->playerIsActive = true;
    // The same 1.1 as in the direct check above, so the cockpit's own target must also come out as
    // 0.5, which is x 50 on this scale.
    SoundLibrary::pitchAdd() = 1.1f;
    step();
    EXPECT_FLOAT_EQ(cockpit.targetOnFirePos, 0.5f);
    const float first = cockpit.onFireIndicator->transform().localPosition().x;
    // The first frame covers the distance times 3 times the frame's length: 50 * 3 / 60 = 2.5. The
    // needle eases toward its target and does not jump.
    EXPECT_NEAR(first, 50 * 3.0f / 60, 1e-3f) << "a damped step toward the middle";
    seconds(5);
    EXPECT_NEAR(cockpit.onFireIndicator->transform().localPosition().x, 50, 0.5f);
    // The pitch is left at 1.1, so it is the end of play alone that brings the needle back to 0.
    game->playerIsActive = false;
    seconds(5);
    EXPECT_NEAR(cockpit.onFireIndicator->transform().localPosition().x, 0, 0.5f) << "back to rest";
}

TEST_F(CockpitTest, TheRadarShowsTheFirstArrivalsAndLetsLaterOnesInAsTheyLeave) {
    makeCockpit();
    engine::SceneObject& radarObject = world().createObject("Radar");
    auto& radar = radarObject.addComponent<CockpitRadar>();
    // Ten radar units to one world unit. The limits are a corner and a size, so they reach from
    // -50 to 50 both ways.
    radar.scale = {10, 10};
    radar.limits = {-50, -50, 100, 100};
    radar.blipColor = {1, 0, 0, 1};
    // Two blips for three enemies, so that one enemy has to wait for a free blip.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& blip = world().createObject("Blip", &radarObject.transform());
        blip.addComponent<engine::ui::Image>();
        radar.blips.emplace_back(&blip);
    }
    radar.bootstrap();
    radar.player = &world().createObject("Plane");
    game->playerIsActive = true;

    std::vector<engine::SceneObject*> enemies;
    // World x and z become the blip's x and y: (1, 1) lands at (10, 10), 9 lands at 90 and out of
    // range, and -2 lands at -20 but finds no blip yet.
    for (float x : {1.0f, 9.0f, -2.0f}) {
        engine::SceneObject& enemy = world().createObject("Enemy");
        enemy.transform().setPosition({x, 0, 1});
        post("EnemyWasSpawnedNotification", &enemy.addComponent<EnemyController>());
        enemies.push_back(&enemy);
    }
    // A repeated spawn notification for a listed enemy must not add it again, or one enemy would
    // take up two blips.
    post("EnemyWasSpawnedNotification", enemies[0]->getComponent<EnemyController>());  // listed once
    ASSERT_EQ(radar.enemies.size(), 3u);
    step();
    auto colour = [&](int blip) { return radar.blips[blip]->getComponent<engine::ui::Image>()->color; };
    EXPECT_EQ(radar.blips[0]->transform().localPosition(), (engine::Vector3{10, 10, 0}));
    EXPECT_EQ(colour(0), radar.blipColor);
    EXPECT_EQ(colour(1), engine::Color::clear()) << "90 units off lies outside the limits";

    // No notification tells of this departure. The radar has to notice by itself, in the next
    // frame, that the enemy is inactive and drop it from its list.
    enemies[0]->setActive(false);  // back in its pool
    step();
    EXPECT_EQ(radar.enemies.size(), 2u);
    EXPECT_EQ(radar.blips[1]->transform().localPosition(), (engine::Vector3{-20, 10, 0}))
        << "the third enemy moves up to the second blip";
    EXPECT_EQ(colour(1), radar.blipColor);
}

// Adds to the cockpit a gun mirror with three slots and a panel with lights for two guns, both
// wired by hand. The single gun used in the tests has no light on purpose.
class CockpitGunsTest : public CockpitTest {
protected:
    CockpitGunsTest() {
        makeCockpit();
        engine::SceneObject& object = world().createObject("Guns");
        mirror = &object.addComponent<CockpitGunBattery>();
        mirror->cursor = &world().createObject("Cursor");
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& slotObject = world().createObject("Slot", &object.transform());
            auto& slot = slotObject.addComponent<CockpitGunSlot>();
            slot.label = &label(slotObject, "Label");
            slot.background =
                &world().createObject("Back", &slotObject.transform()).addComponent<engine::ui::Image>();
            slot.cursorPos = &world().createObject("Spot", &slotObject.transform());
            // Each slot's spot lies 40 lower than the last, at 0, -40 and -80, so the cursor's
            // position tells which slot it points at.
            slot.cursorPos->transform().setPosition({0, -40.0f * i, 0});
            mirror->gunSlots.emplace_back(&slot);
        }
        engine::SceneObject& lights = world().createObject("Lights");
        // A light is an object named after its gun with a child "indicator" that starts switched
        // off; lit() looks the indicator up by that gun name.
        for (const char* gun : {"laser_gun", "wide_gun"}) {
            engine::SceneObject& light = world().createObject(gun, &lights.transform());
            world().createObject("indicator", &light.transform()).setActive(false);
        }
        engine::SceneObject& weaponsObject = world().createObject("Weapons");
        weaponsObject.setActive(false);
        weapons = &weaponsObject.addComponent<CockpitSpecialWeapons>();
        weapons->itemsParent = &lights;
        weaponsObject.setActive(true);
        weapons->bootstrap();
    }
    // The object's name matters: the mirror's labels and the lights go by it, without a "(Clone)"
    // ending.
    PlayerGun& gun(const std::string& name) { return world().createObject(name).addComponent<PlayerGun>(); }
    bool lit(const char* gun) const { return weapons->indicatorsByName.at(gun)->isActive(); }
    engine::Color colour(int slot) const { return mirror->gunSlots[slot]->background->color; }

    CockpitGunBattery* mirror = nullptr;
    CockpitSpecialWeapons* weapons = nullptr;
};

TEST_F(CockpitGunsTest, TheMirrorLabelsSlotsAndFollowsTheGunNowFiring) {
    std::vector<FiringSequenceItem> sequence(2);
    // Slot by slot: a main gun alone, a main gun with an extra gun in brackets, and a third slot
    // that the two-item sequence leaves empty and in the unused colour.
    sequence[0].setMainGun(gun("single_gun(Clone)"));
    sequence[1].setMainGun(gun("single_gun(Clone)"));
    sequence[1].addGun(gun("wide_gun(Clone)"));
    mirror->SetFiringSequence(sequence);
    EXPECT_EQ(mirror->gunSlots[0]->label->text, "single_gun");
    EXPECT_EQ(mirror->gunSlots[1]->label->text, "single_gun [wide_gun]");
    EXPECT_EQ(mirror->gunSlots[2]->label->text, "");
    EXPECT_EQ(colour(0), mirror->usedColor);
    EXPECT_EQ(colour(2), mirror->unusedColor);
    EXPECT_TRUE(lit("wide_gun")) << "the extra gun, as the main gun has no light of its own";
    EXPECT_FALSE(lit("laser_gun"));

    // Firing the second item first, then the first, shows that the highlight moves back as well as
    // forward and that the slot left behind returns to the used colour.
    mirror->Fire(sequence[1]);
    EXPECT_EQ(colour(1), mirror->firingColor);
    EXPECT_EQ(mirror->cursor->transform().position(), (engine::Vector3{0, -40, 0}));
    mirror->Fire(sequence[0]);
    EXPECT_EQ(colour(1), mirror->usedColor);
    EXPECT_EQ(colour(0), mirror->firingColor);
    // An item that was never part of the sequence matches no slot. The highlight is taken away,
    // but lastFired keeps pointing at the first slot until StopFiring clears it.
    const FiringSequenceItem stranger;
    mirror->Fire(stranger);
    EXPECT_EQ(colour(0), mirror->usedColor) << "a slot not shown only puts the last one back";
    EXPECT_EQ(mirror->lastFired.get(), mirror->gunSlots[0].get());
    mirror->StopFiring();
    EXPECT_EQ(mirror->lastFired.get(), nullptr);

    post("PlayerDidDieNotification");
    EXPECT_FALSE(lit("wide_gun"));
    mirror->Clear();
    EXPECT_EQ(mirror->gunSlots[1]->label->text, "");
    EXPECT_EQ(colour(1), mirror->unusedColor);
}

TEST_F(CockpitGunsTest, AMainGunWithALightOutshinesItsExtraGuns) {
    // Both guns have a light here, so the dark one can only be due to the main gun taking
    // precedence.
    std::vector<FiringSequenceItem> sequence(1);
    sequence[0].setMainGun(gun("laser_gun"));
    sequence[0].addGun(gun("wide_gun"));
    mirror->SetFiringSequence(sequence);
    EXPECT_TRUE(lit("laser_gun"));
    EXPECT_FALSE(lit("wide_gun"));
}

// Nothing here calls the mirror directly: the battery itself must pass on its sequence, its shots
// and the end of its loop.
TEST_F(CockpitGunsTest, ThePlanesBatteryKeepsTheMirrorInStep) {
    engine::SceneObject& object = world().createObject("Battery");
    object.setActive(false);
    auto& battery = object.addComponent<GunBattery>();
    // Set before the battery is activated, so it is awake with two items from the start.
    battery.startingSequenceLength = 2;
    object.setActive(true);
    PlayerGun& wide = gun("wide_gun(Clone)");
    wide.isMainGun = false;
    battery.addGunIntoSequence(wide);
    // The added gun went to the second item, which has no main gun. The label keeps the space that
    // would follow a main gun's name, hence the blank in front of the bracket.
    EXPECT_EQ(mirror->gunSlots[1]->label->text, " [wide_gun]");
    EXPECT_TRUE(lit("wide_gun"));
    battery.firingSequence[1].shoot(12);
    EXPECT_EQ(colour(1), mirror->firingColor);
    battery.endGunLoop();
    EXPECT_EQ(colour(1), mirror->usedColor);
}

// Registers a few enemies by id and tags and builds a portrait whose icons are all separate
// objects, so that comparing shownIcon() with a field tells which one is up.
class CockpitPortraitTest : public CockpitTest {
protected:
    CockpitPortraitTest() {
        makeCockpit();
        auto& registry = world().createObject("Registry").addComponent<EnemyInfoController>();
        auto record = [&](const char* id, std::vector<std::string> tags) {
            auto info = std::make_shared<EnemyInfo>(id, 1.0f, 10);
            for (const auto& tag : tags) info->addTag(tag);
            registry.addEnemy(info);
        };
        record("enemy_rare", {"rare"});
        record("enemy_rare_hard", {"rare", "hard"});
        record("enemy_boss", {"boss"});
        // The two gifts carry no tags, so the blue and the orange bubble can only be told apart by
        // the id.
        record("enemy_special_destructable_gift_blue_1", {});
        record("enemy_special_destructable_gift_2", {});
        engine::SceneObject& object = world().createObject("Portrait");
        object.setActive(false);
        portrait = &object.addComponent<CockpitReactionPortrait>();
        auto face = [&](const char* name) {
            return &world().createObject(name, &object.transform()).addComponent<engine::ui::Image>();
        };
        portrait->neutralImage = face("Neutral");
        portrait->alertImage = face("Alert");
        // Goes over the addresses of the icon fields so that each is assigned an object of its
        // own, still before the portrait wakes.
        for (auto* icon :
             {&portrait->bluePowerUp, &portrait->orangePowerUp, &portrait->boss, &portrait->explosion,
              &portrait->trophy, &portrait->happyFace, &portrait->achievement, &portrait->exclamation})
            *icon = &world().createObject("Icon", &object.transform());
        portrait->bubbleIconDuration = 1;
        object.setActive(true);
        portrait->Reset();
    }
    EnemyController& spawn(const char* id) {
        auto& enemy = world().createObject(id).addComponent<EnemyController>();
        // The id has to be set before the post, since the portrait finds the enemy's tags through
        // it as soon as it is told of the arrival.
        enemy.enemyID = id;
        post("EnemyWasSpawnedNotification", &enemy);
        return enemy;
    }
    CockpitReactionPortrait* portrait = nullptr;
};

TEST_F(CockpitPortraitTest, RareAndHardTogetherAlertUntilTheEnemyLeavesByAnyWay) {
    spawn("enemy_rare");
    EXPECT_FALSE(portrait->isAlert()) << "rare alone";
    // Each round spawns a new enemy and sends it off in one way only, so every one of the three
    // notifications must end the alert by itself.
    for (const char* leaving :
         {"EnemyDidDieNotification", "EnemyWasCulledNotification", "EnemyWasDestroyedNotification"}) {
        EnemyController& enemy = spawn("enemy_rare_hard");
        EXPECT_TRUE(portrait->isAlert());
        EXPECT_TRUE(portrait->neutralImage->sceneObject().isActive() == false);
        post(leaving, &enemy);
        EXPECT_FALSE(portrait->isAlert()) << leaving;
    }
}

TEST_F(CockpitPortraitTest, ArrivalsAndEventsPopTheirBubbleForAMoment) {
    spawn("enemy_boss");
    EXPECT_TRUE(portrait->isAlert());
    EXPECT_EQ(portrait->shownIcon(), portrait->boss.get());
    spawn("enemy_special_destructable_gift_blue_1");
    EXPECT_EQ(portrait->shownIcon(), portrait->bluePowerUp.get());
    spawn("enemy_special_destructable_gift_2");
    EXPECT_EQ(portrait->shownIcon(), portrait->orangePowerUp.get());
    // The trophy arrives half a second into the orange icon's time. After 0.7 more, 1.2 seconds
    // since the orange one, it must still be up; after another 0.4 it has had 1.1 of its 1 second
    // and is gone.
    seconds(0.5f);
    post("PlayerTopScoreDidChange");
    EXPECT_EQ(portrait->shownIcon(), portrait->trophy.get());
    seconds(0.7f);
    EXPECT_EQ(portrait->shownIcon(), portrait->trophy.get()) << "a new icon starts its own time";
    seconds(0.4f);
    EXPECT_EQ(portrait->shownIcon(), nullptr);
}

TEST_F(CockpitPortraitTest, ACloseCallAlertsForTheMinimumIntervalAfterTheLastEntry) {
    // With an interval of 1 second the alert must still hold at 0.9 and be over at 1.1.
    portrait->minAlertSwitchInterval = 1;
    portrait->HostileApproach();
    EXPECT_TRUE(portrait->isAlert());
    seconds(0.9f);
    EXPECT_TRUE(portrait->isAlert());
    seconds(0.2f);
    EXPECT_FALSE(portrait->isAlert());
}

TEST_F(CockpitTest, TheMissionDisplayMarksGoodAndBadModifiersAndKeepsToItsRows) {
    makeCockpit();
    engine::SceneObject& object = world().createObject("Mission");
    auto& display = object.addComponent<CockpitMissionDisplay>();
    display.objectiveListing = &label(object, "Objective");
    // Two rows against a mission of three modifiers: the third must be left out without writing
    // past the last row.
    for (int i = 0; i < 2; ++i) {
        CockpitModifierRow row;
        row.row = &world().createObject("Row", &object.transform());
        row.plusSymbol = &world().createObject("Plus", &row.row->transform());
        row.minusSymbol = &world().createObject("Minus", &row.row->transform());
        row.modifierName = &label(*row.row, "Name");
        display.modifierListings.push_back(row);
    }
    display.bootstrap();
    // Replaces the way a posted value is turned into a mission, so plain text can stand for one.
    // Anything other than "mission" gives no value.
    CockpitMission::reader() = [](const engine::Value& posted) -> std::optional<CockpitMission> {
        if (posted.asText() != "mission") return std::nullopt;
        return CockpitMission{"Shoot ten",
                              {{"mod_name_a", {"positive"}}, {"mod_name_b", {"negative"}}, {"c", {}}}};
    };
    post("DailyMissionWasStarted", "mission");
    EXPECT_EQ(display.objectiveListing->text, "Shoot ten");
    const auto& rows = display.modifierListings;
    EXPECT_TRUE(rows[0].plusSymbol->isActive());
    EXPECT_FALSE(rows[0].minusSymbol->isActive());
    EXPECT_EQ(rows[0].modifierName->color, display.modifierColorPositive);
    EXPECT_TRUE(rows[1].minusSymbol->isActive());
    EXPECT_EQ(rows[1].modifierName->color, display.modifierColorNegative);

    // A value that the reader cannot turn into a mission empties the objective and hides the rows,
    // so nothing of the previous mission remains.
    post("DailyMissionWasStarted", "something else");
    EXPECT_EQ(display.objectiveListing->text, "");
    EXPECT_FALSE(rows[0].row->isActive());
    EXPECT_FALSE(rows[1].row->isActive());
}

TEST_F(CockpitTest, ADailyMissionStartedInPlayShowsItsModifiers) {
    makeCockpit();
    engine::SceneObject& object = world().createObject("Mission");
    auto& display = object.addComponent<CockpitMissionDisplay>();
    display.objectiveListing = &label(object, "Objective");
    CockpitModifierRow row;
    row.row = &world().createObject("Row", &object.transform());
    row.plusSymbol = &world().createObject("Plus", &row.row->transform());
    row.minusSymbol = &world().createObject("Minus", &row.row->transform());
    row.modifierName = &label(*row.row, "Name");
    // The row is copied into the list, but the copy refers to the same scene objects, so the
    // checks below can go through the local row.
    display.modifierListings.push_back(row);
    display.bootstrap();

    // The test keeps ownership of mission and modifier; the mission's list is built from the raw
    // pointer. Both live until the end of the test, beyond the post that uses them.
    auto mission = std::make_unique<DailyMission>();
    auto modifier = std::make_unique<GameModifier>();
    modifier->tags = {"negative"};
    mission->modifiers.emplace_back(modifier.get());
    // Posts the mission object itself, so the path from a real DailyMission to the row's symbol
    // and colour is covered, not only one made up from text.
    post("DailyMissionWasStarted", mission.get());
    EXPECT_TRUE(row.row->isActive());
    EXPECT_TRUE(row.minusSymbol->isActive());
    EXPECT_FALSE(row.plusSymbol->isActive());
    EXPECT_EQ(row.modifierName->color, display.modifierColorNegative);
}

}  // namespace
}  // namespace zorbly
