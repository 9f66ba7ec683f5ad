/*
 * Starts the autoplayer once a deadline passes without input and pushes that deadline back
 * whenever Stop is called. bootstrap schedules checkMode, which either deactivates the object or
 * opens the gate that update and Stop test. Deadline and flags live in per-world state, so the
 * static methods work on the same values as the component.
 */
#include "tools/exhibition/AttractMode.hpp"

#include <algorithm>

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/autoplay/GameAutoplayer.hpp"

namespace zorbly {

ENGINE_REGISTER(AttractMode);

namespace {
/// Shared by every attract-mode object of the world.
struct AttractState {
    // Set by checkMode in exhibition mode and not cleared here. Until then update keeps moving the
    // deadline and Stop does nothing.
    bool bootstrapped = false;
    bool started = false;
    // In world time, seconds; compared with now().
    double nextStartTime = 0;
};
engine::PerWorld<AttractState> state;

double now() { return engine::World::current().time(); }
}  // namespace

void AttractMode::describe(engine::Type<AttractMode>& type) {
    // The invoke calls below pass the same operation strings, so a rename has to change both
    // places.
    type.field<&AttractMode::fitoutScreenWaitTime>("fitoutScreenWaitTime")
        .field<&AttractMode::noInputWaitTime>("noInputWaitTime")
        .field<&AttractMode::autoPlayer>("autoPlayer")
        .operation<&AttractMode::bootstrap>("bootstrap")
        .operation<&AttractMode::checkMode>("checkMode")
        .operation<&AttractMode::startAttractPlay>("startAttractPlay");
}

bool AttractMode::started() { return state->started; }
void AttractMode::setStarted(bool value) { state->started = value; }
bool AttractMode::bootstrapped() { return state->bootstrapped; }

void AttractMode::bootstrap() { invoke("checkMode", 2); }

void AttractMode::checkMode() {
    Tarnwick::VDebug::Log(std::string("daz mode in env? ") +
                          (EnvironmentController::boolForKey("ispaxdemo") ? "True" : "False"));
    if (!ConfigurationController::DazMode()) return sceneObject().setActive(false);
    state->bootstrapped = true;
    auto& notifications = Tarnwick::NotificationServer::instance();
    for (const char* name : {"ShowFitoutDidCompleteNotification", "GameShouldLoadNotification"})
        notifications.addObserver(this, name, [this] { Stop(fitoutScreenWaitTime); });
}

void AttractMode::update() {
    if (!ConfigurationController::DazMode()) return;
    if (!state->bootstrapped) {
        // Keeps the wait from running down before checkMode. With bootstrap at 0 s and checkMode
        // at 2 s, the default wait of 5 puts the deadline near 7 s.
        state->nextStartTime = now() + fitoutScreenWaitTime;
        return;
    }
    if (now() > state->nextStartTime && !state->started) {
        // Set before the delayed call, or each update in the next half second would schedule
        // another start.
        state->started = true;
        invoke("startAttractPlay", 0.5);
    }
}

void AttractMode::startAttractPlay() {
    if (autoPlayer) autoPlayer->startAutoplayerForAttractMode();
}

void AttractMode::Stop() {
    if (!ConfigurationController::DazMode() || !state->bootstrapped) return;
    if (engine::Ref<AttractMode> mode = instance()) Stop(mode->noInputWaitTime);
}

void AttractMode::Stop(float time) {
    if (!ConfigurationController::DazMode() || !state->bootstrapped) return;
    engine::Ref<AttractMode> mode = instance();
    // The deadline only moves later. Input at 20 s with a wait of 10 sets 30; a game load at 22 s
    // with a wait of 5 gives 27, and 30 stands.
    state->nextStartTime = std::max(state->nextStartTime, now() + time);
    state->started = false;
    if (!mode) return;
    mode->stopAllRoutines();
    // Drops a startAttractPlay still waiting out its half second, which would otherwise start
    // autoplay just after the input. checkMode cannot be lost here, because bootstrapped shows it
    // has already run.
    mode->cancelInvoke();
    if (mode->autoPlayer && mode->autoPlayer->sceneObject().isActive())
        mode->autoPlayer->stopAutoplayerForAttractMode();
}

}  // namespace zorbly
