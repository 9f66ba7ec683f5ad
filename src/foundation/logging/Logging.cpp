/*
 * Holds the sending half of the log component and the per-world record of which instance is
 * active. The static calls look up that record and do nothing without a world or before
 * Initialise; otherwise they end in Message, which feeds the network, the engine console and
 * standard output. Enabling the component runs Initialise and then Init, which opens the sockets.
 * Disabling stops the file thread, clears the record and closes both sockets.
 */
#include "foundation/logging/Logging.hpp"

#include <cstdio>

#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/EngineConsole.hpp"
#include "foundation/net/UdpListener.hpp"
#include "foundation/net/UdpMulticastServer.hpp"

namespace Tarnwick {

ENGINE_REGISTER(Logging);

void Logging::describe(engine::Type<Logging>& type) {
    type.field<&Logging::sendLogsOverNetwork>("sendLogsOverNetwork")
        .field<&Logging::sendLogsToEngineConsole>("sendLogsToEngineConsole")
        .field<&Logging::sendLogsToSystemConsole>("sendLogsToSystemConsole")
        .field<&Logging::receiveNetLogs>("receiveNetLogs")
        .field<&Logging::targetLogIp>("targetLogIp")
        .field<&Logging::targetLogPort>("targetLogPort")
        .field<&Logging::listenPort>("listenPort")
        .field<&Logging::logToFile>("logToFile")
        .field<&Logging::logFile>("logFile");
}

namespace {

struct Active {
    engine::Ref<Logging> instance;
    bool initialised = false;
};
engine::PerWorld<Active> active;

// Gives null without a world, so that the static log calls can be made at any time. Initialise and
// Deinitialise bypass this and need a current world.
Active* activeNow() {
    engine::World* world = engine::World::currentOrNull();
    return world ? &active.in(*world) : nullptr;
}

void logThroughInstance(std::string_view message, Logging::Level level, const Logging::Context& context) {
    Active* now = activeNow();
    if (now && now->initialised) now->instance->Message(message, level, context);
}

struct LevelFacts {
    Logging::Level level;
    const char* name;
    engine::LogKind kind;
};
// A new level needs a row here; without one it is printed as its number and logged as information.
constexpr LevelFacts levels[] = {{Logging::Level::Log, "Log", engine::LogKind::information},
                                 {Logging::Level::Warning, "Warning", engine::LogKind::warning},
                                 {Logging::Level::Error, "Error", engine::LogKind::error}};

const LevelFacts* factsOf(Logging::Level level) {
    for (const LevelFacts& facts : levels) {
        if (facts.level == level) return &facts;
    }
    return nullptr;
}

/// A value outside the enumeration is named by its number.
std::string levelName(Logging::Level level) {
    const LevelFacts* facts = factsOf(level);
    return facts ? facts->name : std::to_string(static_cast<int>(level));
}

/// A value outside the enumeration is information.
engine::LogKind consoleKind(Logging::Level level) {
    const LevelFacts* facts = factsOf(level);
    return facts ? facts->kind : engine::LogKind::information;
}

/// Machine name, the level in parentheses for warnings and errors, "- " and the message.
std::string datagramText(std::string_view message, Logging::Level level) {
    // With machine name "PC1" and message "low", a warning gives "PC1 (Warning) - low" and a plain
    // log line "PC1 - low".
    std::string text = engine::World::current().platform().device.machineName + " ";
    if (level == Logging::Level::Warning || level == Logging::Level::Error)
        text += "(" + levelName(level) + ") ";
    return text + "- " + std::string(message);
}

}  // namespace

void writeStandardOutput(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushing brings the line out at once even when standard output is a pipe or file, which is
    // otherwise buffered.
    std::fflush(stdout);
}

Logging::Logging() = default;
Logging::~Logging() {
    stopReceiving();  // its handler reaches the queues, which go before it
    // Destroying a std::thread that is still joinable ends the process, so it must be joined
    // before the members go.
    stopFileThread();
}

void Logging::Log(std::string_view message, const Context& context) {
    logThroughInstance(message, Level::Log, context);
}
void Logging::LogWarning(std::string_view message, const Context& context) {
    logThroughInstance(message, Level::Warning, context);
}
void Logging::LogError(std::string_view message, const Context& context) {
    logThroughInstance(message, Level::Error, context);
}

void Logging::Initialise() {
    Active& now = active.get();
    // The search decides the instance, which need not be the component whose onEnable led here.
    now.instance = engine::World::current().findObjectOfType<Logging>();
    now.initialised = true;
    now.instance->Init();
}

void Logging::Deinitialise() { active.get() = {}; }

Logging* Logging::Instance() {
    Active* now = activeNow();
    return now ? now->instance.get() : nullptr;
}

bool Logging::initialised() {
    Active* now = activeNow();
    return now && now->initialised;
}

void Logging::Init() {
    // Must come before startReceiving: the file thread returns as soon as it finds this false and
    // its queue empty.
    isActive = true;
    if (sendLogsOverNetwork) startSending();
    if (receiveNetLogs) startReceiving();
}

void Logging::startSending() {
    auto server = std::make_unique<UdpMulticastServer>();
    server->AddEndPoint(targetLogIp, targetLogPort);
    server->Start();
    // Stored only once started, so if an earlier step throws, udpServer stays null and Message
    // skips the network.
    udpServer = std::move(server);
    Message("Initialised logging", Level::Log);
}

void Logging::Message(std::string_view message, Level level, const Context& context) {
    // Both are tested because the flag can change at run time, while the server is made only in
    // Init. Setting the flag later sends nothing until Init runs again.
    if (sendLogsOverNetwork && udpServer) udpServer->Send(datagramText(message, level));
    if (sendLogsToEngineConsole) EngineConsole::write(consoleKind(level), message, context);
    if (sendLogsToSystemConsole) writeStandardOutput(levelName(level) + " : " + std::string(message));
}

void Logging::onEnable() { Initialise(); }

void Logging::onDisable() {
    // The file thread is joined first, so lines already in the file queue are written before the
    // rest is torn down. Clearing the record then makes the static calls do nothing.
    isActive = false;
    stopFileThread();
    Deinitialise();
    if (udpServer) udpServer->Stop();
    udpServer.reset();
    stopReceiving();
}

void Logging::onDestroy() {
    // Reaches the network only while udpServer exists; once onDisable has run, just the consoles
    // that are switched on can get it.
    Message("Stopped logging", Level::Log);
    isActive = false;
    stopFileThread();
}

}  // namespace Tarnwick
