/*
 * Shows a run's figures by listening to game notifications and by polling once a frame. awake
 * fixes whether the panel is in use, and nearly every method returns early when it isn't.
 * bootstrap then subscribes to the notifications and starts the radar, special weapons and mission
 * display. Counters change as notifications arrive, while update advances the clock, eases the
 * on-fire needle and copies the plane's roll. Reset returns the figures to their starting state,
 * either as zeros for a run or as dashes between runs.
 */
#include "ui/hud/Cockpit.hpp"

#include <cmath>

#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/SoundLibrary.hpp"
#include "game/GameController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "player/PlaneAnimation.hpp"
#include "player/PlayerController.hpp"
#include "tools/DebugSettings.hpp"
#include "ui/hud/CockpitInstruments.hpp"

namespace zorbly {

ENGINE_REGISTER(Cockpit);

namespace {

struct Flag {
    bool visible = false;
};
// One flag for each world, false until that world's cockpit has run awake. Being outside the
// component, it can be read through the static visible() without finding the cockpit first.
engine::PerWorld<Flag> cockpitFlag;

// Labels are optional: one that isn't set in the scene is passed over, so callers needn't test.
void show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

// The cockpit resets when it is created, before the run controller may be; the controller's own
// look-up would remember that there was none.
GameController* runController() { return engine::World::current().findObjectOfType<GameController>(); }

// The image is switched to the filled type here, so the bar doesn't depend on how it was set up in
// the scene.
void fill(const engine::Ref<engine::ui::Image>& bar, float amount) {
    if (!bar) return;
    bar->type = engine::ui::ImageType::filled;
    bar->fillAmount = amount;
}

}  // namespace

void Cockpit::describe(engine::Type<Cockpit>& type) {
    type.field<&Cockpit::killCountText>("killCountText")
        .field<&Cockpit::flightTimeText>("flightTimeText")
        .field<&Cockpit::bossKillCountText>("bossKillCountText")
        .field<&Cockpit::pilotNameText>("pilotNameText")
        .field<&Cockpit::sessionCoinsText>("sessionCoinsText")
        .field<&Cockpit::highScoreText>("highScoreText")
        .field<&Cockpit::questProgressThermometer>("questProgressThermometer")
        .field<&Cockpit::onFireIndicator>("onFireIndicator")
        .field<&Cockpit::onFireMinPosition>("onFireMinPosition")
        .field<&Cockpit::onFireMaxPosition>("onFireMaxPosition")
        .field<&Cockpit::bankIndicator>("bankIndicator")
        .field<&Cockpit::onFireMovementScale>("onFireMovementScale")
        .field<&Cockpit::onFireMovementDamping>("onFireMovementDamping")
        .field<&Cockpit::intensityIndicators>("intensityIndicators")
        .field<&Cockpit::radar>("radar")
        .field<&Cockpit::specialWeapons>("specialWeapons")
        .field<&Cockpit::missionDisplay>("missionDisplay")
        .field<&Cockpit::display>("display")
        .operation<&Cockpit::bootstrap>("bootstrap");
}

Cockpit* Cockpit::instance() { return engine::World::current().findObjectOfType<Cockpit>(); }

bool Cockpit::visible() { return cockpitFlag->visible; }

void Cockpit::awake() {
    const engine::Screen& screen = engine::Screen::current();
    // The flag has to be set before the two lines below, as both read it through visible(). The
    // comparison is strict, so a square screen goes without a cockpit.
    cockpitFlag->visible = screen.width > screen.height && !DebugSettings::fullWidescreenIsOn();
    if (display) display->setActive(visible());
    Reset(false);
}

void Cockpit::bootstrap() {
    // The captions came in before the language was chosen: they take its words now.
    sceneObject().broadcastMessage("updateText");
    observe();
    if (radar) radar->bootstrap();
    if (specialWeapons) specialWeapons->bootstrap();
    if (missionDisplay) missionDisplay->bootstrap();
}

// Every observer is registered under this object. The handlers may run on any screen, because the
// methods they call test visible() themselves.
void Cockpit::observe() {
    auto& hub = Tarnwick::NotificationServer::instance();
    // The first input is what begins a run for the panel: the dashes become zeros. Reset doesn't
    // touch the mission display, so the mission is read and shown separately; the second pair of
    // brackets calls the function that current() returns.
    hub.addObserver(this, "FirstPlayerInputNotification", [this] {
        Reset(true);
        if (visible() && missionDisplay) missionDisplay->UpdateModifierFields(CockpitMission::current()());
    });
    hub.addObserver(this, "ShowFitoutDidCompleteNotification", [this] { Reset(false); });
    hub.addObserver(this, "GameShouldLoadNotification", [this] { Reset(false); });
    hub.addObserver(this, "EnemyDidDieNotification", [this] { killEnemy(); });
    hub.addObserver(this, "BossWasKilled", [this] { killBoss(); });
    hub.addObserver(this, "CoinWasPickedUpNotification", [this] { collectCoin(); });
    hub.addObserver(this, "PlayerHeadWillChangeNotification",
                    [this](const engine::Value& key) { updatePilotName(key); });
    hub.addObserver(this, "PlayerDidGetHighScoreNotification", [this] { updateHighScore(); });
    hub.addObserver(this, "QuestProgressDidUpdateNotification", [this] { updateQuestBar(); });
}

// inGame changes only the text of the counters and the clock. Everything else, including the
// stored counts, is set the same way for both values.
void Cockpit::Reset(bool inGame) {
    if (!visible()) return;
    elapsedGameTime = 0;
    elapsedSeconds = killCount = bossKillCount = sessionCoinsCount = 0;
    for (const auto* label : {&killCountText, &bossKillCountText, &sessionCoinsText})
        show(*label, inGame ? "0" : "--");
    show(flightTimeText, inGame ? "00:00" : "--:--");
    fill(questProgressThermometer, 0);
    const auto* difficulty = engine::World::current().findObjectOfType<DifficultyController>();
    // Without a difficulty controller the level is -1, which equals no index, so all the lights go
    // out. With level 1 and three lights, only the second is on.
    const int level = difficulty ? static_cast<int>(difficulty->currentDifficulty) : -1;
    for (std::size_t i = 0; i < intensityIndicators.size(); ++i)
        if (intensityIndicators[i]) intensityIndicators[i]->setActive(static_cast<int>(i) == level);
    GameController* game = runController();
    if (game) updatePilotName(engine::Value(game->currentCharacterKey));
    updateHighScore();
    targetOnFirePos = 0;
    // Looked up once and then kept. While there is no run controller or no player yet, it stays
    // empty and the next Reset tries again.
    if (!rollController && game && game->player)
        rollController = game->player->sceneObject().getComponentInChildren<PlaneRollController>();
}

void Cockpit::updatePilotName(const engine::Value& pilotKey) {
    if (visible()) show(pilotNameText, LocalizationController::stringForKey(pilotKey.asText()));
}

void Cockpit::updateHighScore() {
    if (visible()) show(highScoreText, std::to_string(EconomyController::playerScore()));
}

void Cockpit::updateQuestBar() {
    if (!visible()) return;
    if (const auto* playlist = engine::World::current().findObjectOfType<PlaylistController>())
        fill(questProgressThermometer, playlist->questProgress);
}

void Cockpit::killEnemy() {
    // The count is raised inside the visible() test, so it stands still while the cockpit isn't in
    // use.
    if (visible()) show(killCountText, std::to_string(++killCount));
}

void Cockpit::killBoss() {
    if (visible()) show(bossKillCountText, std::to_string(++bossKillCount));
}

void Cockpit::collectCoin() {
    if (visible()) show(sessionCoinsText, std::to_string(++sessionCoinsCount));
}

// Maps an open-ended boost onto a needle position that nears 1 but levels off. At rest, boost 1
// gives 1 - 1/2^0 = 0. With scale 10, boost 1.1 gives 1 - 1/2 = 0.5 and 1.2 gives 1 - 1/4 = 0.75.
// Each further 0.1 halves the distance left.
float Cockpit::onFireTarget(float pitchBoost, float scale) {
    return 1 - 1 / std::pow(2.0f, (pitchBoost - 1) * scale);
}

// Minutes aren't carried into hours: 75 gives "01:15" and 6000 gives "100:00". Seconds are
// expected to be zero or more.
std::string Cockpit::clockText(int seconds) {
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void Cockpit::update() {
    if (!visible()) return;
    // Runs first so that the needle below moves towards this frame's target.
    tickClock();
    const float step = world().deltaTime();
    if (onFireIndicator && onFireMinPosition && onFireMaxPosition) {
        auto& needle = onFireIndicator->transform();
        const engine::Vector3 goal =
            engine::Vector3::lerp(onFireMinPosition->transform().localPosition(),
                                  onFireMaxPosition->transform().localPosition(), targetOnFirePos);
        // Each frame covers a share of the remaining distance, so the needle slows as it gets
        // near. With damping 3 and a frame of 0.02 s the share is 0.06.
        needle.setLocalPosition(
            engine::Vector3::lerp(needle.localPosition(), goal, onFireMovementDamping * step));
    }
    if (rollController && bankIndicator)
        bankIndicator->transform().setLocalEulerAngles({0, 0, rollController->currentRoll()});
}

// The clock stands, and the needle falls back, outside a run and while paused.
void Cockpit::tickClock() {
    GameController* game = runController();
    if (!game || !game->isInGameMode() || game->gameIsPaused) {
        targetOnFirePos = 0;
        return;
    }
    elapsedGameTime += world().deltaTime();
    // The fraction is dropped, and the label is rewritten only when the whole second rises. Going
    // from 59.99 to 60.01 turns 59 into 60 and shows "01:00"; the frames up to 61 leave the text
    // alone.
    const int whole = static_cast<int>(elapsedGameTime);
    if (whole > elapsedSeconds) {
        elapsedSeconds = whole;
        show(flightTimeText, clockText(whole));
    }
    targetOnFirePos = onFireTarget(SoundLibrary::pitchAdd(), onFireMovementScale);
}

}  // namespace zorbly
