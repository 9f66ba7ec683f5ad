/*
 * Forwards logged exceptions to the menu and gives access to the scene's status component.
 * setupExceptionHandling subscribes to the platform log once per world; entries then pass through
 * handleException, which drops other kinds of entry and sends the menu one message. The
 * subscription is held per world and its destructor unsubscribes.
 */
#include "tools/debug/DebugStatusController.hpp"

#include <memory>

#include "config/SceneSingleton.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(DebugStatusController);

namespace {
const engine::PerWorld<engine::Ref<DebugStatusController>> sharedInstance;

/// The world's subscription to its log, ended with the world.
struct ExceptionSubscription {
    // Shared ownership keeps the log alive until the destructor has unsubscribed.
    std::shared_ptr<engine::Log> log;
    engine::Log::Token token = 0;
    ~ExceptionSubscription() {
        if (log) log->unsubscribe(token);
    }
};
const engine::PerWorld<ExceptionSubscription> subscription;
}  // namespace

void DebugStatusController::describe(engine::Type<DebugStatusController>& type) {
    type.field<&DebugStatusController::maxLines>("maxLines")
        .operation<&DebugStatusController::bootstrapDidComplete>("bootstrapDidComplete");
}

DebugStatusController* DebugStatusController::instance() {
    return sceneSingleton(sharedInstance, "DebugStatusController");
}

void DevExceptionHandler::setupExceptionHandling() {
    ExceptionSubscription& held = *subscription;
    // A held log doubles as the mark that this world is already subscribed, so a repeat call adds
    // no second subscription.
    if (held.log) return;
    Tarnwick::VDebug::Log("SETUP EXCEPTION HANDLER");
    engine::World& world = engine::World::current();
    held.log = world.platform().log;
    // Lines written on other threads find no current world there and are not shown.
    held.token = held.log->subscribe([&world](const engine::LogEntry& entry) {
        if (engine::World::currentOrNull() != &world) return;
        handleException(entry.text, entry.detail, entry.kind == engine::LogKind::exception);
    });
}

void DevExceptionHandler::handleException(std::string_view condition, std::string_view stackTrace,
                                          bool isException) {
    if (!isException) return;
    // Without a menu in the world the exception is not shown; otherwise its text and stack trace
    // travel as one string, split by a newline.
    if (MenuController* menu = engine::World::current().findObjectOfType<MenuController>())
        menu->sendMessage("showException", std::string(condition) + "\n" + std::string(stackTrace));
}

}  // namespace zorbly
