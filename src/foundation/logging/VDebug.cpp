/*
 * Routes log calls through function pointers kept per world, which SetLogLevel opens or closes. A
 * public call finds the current world's channels and calls the pointer for its kind; a closed
 * channel points at an empty function, an open one formats the message and writes it to the engine
 * console. The coloured calls share one path that wraps the text in a colour tag. The format is
 * chosen apart from the level and applies to every open channel.
 */
#include "foundation/logging/VDebug.hpp"

#include <fmt/format.h>

#include "engine/scene/World.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/logging/EngineConsole.hpp"

namespace Tarnwick {
namespace {

// These empty functions spare the callers a null check. They also mark a channel as closed:
// LogsInformation and LogsErrors compare against EmptyDelegate, so closing a channel must assign
// exactly this function.
void EmptyDelegate(std::string_view, const VDebug::Context&) {}
void EmptyLogColorStringDelegate(std::string_view, std::string_view, const VDebug::Context&) {}
void EmptyLogColorColorDelegate(engine::Color, std::string_view, const VDebug::Context&) {}

/// The channels of one world, bound to do-nothing functions until a level opens them.
struct Channels {
    VDebug::LogDelegate logDelegate = EmptyDelegate;
    VDebug::LogDelegate logWarningDelegate = EmptyDelegate;
    VDebug::LogDelegate logErrorDelegate = EmptyDelegate;
    VDebug::LogColorStringDelegate logColorStringDelegate = EmptyLogColorStringDelegate;
    VDebug::LogColorColorDelegate logColorColorDelegate = EmptyLogColorColorDelegate;
    // Not touched by ClearDelegates, so a chosen format outlives changes of level.
    VDebug::FormatMessageDelegate formatMessage = VDebug::StandardFormat;
    std::string strBuilder = [] {
        std::string buffer;
        buffer.reserve(256);
        return buffer;
    }();
};

const engine::PerWorld<Channels> channels;

// Without a world there is no console to write to, so nothing is logged.
Channels* current() { return engine::World::currentOrNull() ? &channels.get() : nullptr; }

void EngineLog(std::string_view message, const VDebug::Context& context) {
    EngineConsole::write(engine::LogKind::information, channels->formatMessage(message), context);
}
void EngineLogWarning(std::string_view message, const VDebug::Context& context) {
    EngineConsole::write(engine::LogKind::warning, channels->formatMessage(message), context);
}
void EngineLogError(std::string_view message, const VDebug::Context& context) {
    EngineConsole::write(engine::LogKind::error, channels->formatMessage(message), context);
}

// The wrapper is built in the world's one pre-sized buffer, not from new texts.
void EngineLogColorString(std::string_view colour, std::string_view message, const VDebug::Context& context) {
    // One buffer serves every coloured line of this world, so its content lasts only until the
    // next one.
    std::string& buffer = channels->strBuilder;
    buffer.clear();
    buffer.append("<color=#").append(colour).append(">");
    // The message is formatted inside the tag, so a timestamp is coloured too. In the standard
    // format, colour "ff4747" and message "hi" give "<color=#ff4747>hi</color>".
    buffer.append(channels->formatMessage(message)).append("</color>");
    EngineConsole::write(engine::LogKind::information, buffer, context);
}

void EngineLogColorColor(engine::Color colour, std::string_view message, const VDebug::Context& context) {
    // The colour is reduced to whole channel values and written as hex, so both kinds of coloured
    // call produce the same tag.
    EngineLogColorString(VDebug::ColorToHex(engine::Color32(colour)), message, context);
}

void AssignErrorLogDelegates(Channels& c) { c.logErrorDelegate = EngineLogError; }
void AssignWarningLogDelegates(Channels& c) { c.logWarningDelegate = EngineLogWarning; }
// Plain and coloured lines open together, which is why LogsInformation needs to look only at
// logDelegate to answer for all three.
void AssignLogDelegates(Channels& c) {
    c.logDelegate = EngineLog;
    c.logColorStringDelegate = EngineLogColorString;
    c.logColorColorDelegate = EngineLogColorColor;
}

void ClearDelegates(Channels& c) {
    c.logDelegate = c.logWarningDelegate = c.logErrorDelegate = EmptyDelegate;
    c.logColorStringDelegate = EmptyLogColorStringDelegate;
    c.logColorColorDelegate = EmptyLogColorColorDelegate;
}

// Goes through the delegate rather than straight to EngineLogColorString, so the named colours
// stay silent when the level closes them.
void colour(std::string_view hex, std::string_view message, const VDebug::Context& context) {
    if (Channels* c = current()) c->logColorStringDelegate(hex, message, context);
}

}  // namespace

// False without a world as well as when the channel is closed, so a caller can use it to skip
// building a costly message.
bool VDebug::LogsInformation() {
    const Channels* c = current();
    return c && c->logDelegate != EmptyDelegate;
}

bool VDebug::LogsErrors() {
    const Channels* c = current();
    return c && c->logErrorDelegate != EmptyDelegate;
}

void VDebug::SetLogLevel(LogLevel level) {
    Channels* c = current();
    if (!c) return;
    // Everything is closed first because the cases below only open channels. Without this, going
    // from All to ErrorOnly would leave warnings and information on.
    ClearDelegates(*c);
    // Each case opens its own channel and falls through to the more severe ones: WarningAndAbove
    // opens warnings, then errors, and leaves plain and coloured lines closed. None, or a value
    // outside the enumeration, opens nothing.
    switch (level) {
        case LogLevel::All:
            AssignLogDelegates(*c);
            [[fallthrough]];
        case LogLevel::WarningAndAbove:
            AssignWarningLogDelegates(*c);
            [[fallthrough]];
        case LogLevel::ErrorOnly:
            AssignErrorLogDelegates(*c);
            break;
        default:
            break;
    }
}

void VDebug::SetLogFormat(LogFormat format) {
    // Any value other than Timestamped selects the standard format. It takes effect from the next
    // line, and only in the current world.
    if (Channels* c = current())
        c->formatMessage = format == LogFormat::Timestamped ? TimestampedFormat : StandardFormat;
}

void VDebug::Log(std::string_view message, const Context& context) {
    // Formatting happens inside the delegate, so a closed channel costs one lookup and an empty
    // call.
    if (Channels* c = current()) c->logDelegate(message, context);
}

void VDebug::LogWarning(std::string_view message, const Context& context) {
    if (Channels* c = current()) c->logWarningDelegate(message, context);
}

void VDebug::LogError(std::string_view message, const Context& context) {
    if (Channels* c = current()) c->logErrorDelegate(message, context);
}

// The hex digits carry no "#", because the tag builder adds it.
void VDebug::LogRed(std::string_view message, const Context& context) { colour("ff4747", message, context); }
void VDebug::LogOrange(std::string_view message, const Context& context) {
    colour("ff7247", message, context);
}
void VDebug::LogYellow(std::string_view message, const Context& context) {
    colour("ffff47", message, context);
}
void VDebug::LogGreen(std::string_view message, const Context& context) {
    colour("46eb5d", message, context);
}
void VDebug::LogLtBlue(std::string_view message, const Context& context) {
    colour("66feff", message, context);
}
void VDebug::LogBlue(std::string_view message, const Context& context) { colour("0099c1", message, context); }
void VDebug::LogPurple(std::string_view message, const Context& context) {
    colour("b366ff", message, context);
}
void VDebug::LogPink(std::string_view message, const Context& context) { colour("ff80fb", message, context); }
void VDebug::LogWhite(std::string_view message, const Context& context) {
    colour("ffffff", message, context);
}
void VDebug::LogSeaFoam(std::string_view message, const Context& context) {
    colour("00ff80", message, context);
}
void VDebug::LogSalmon(std::string_view message, const Context& context) {
    colour("ff6666", message, context);
}
void VDebug::LogChatreuse(std::string_view message, const Context& context) {
    colour("afff00", message, context);
}
void VDebug::LogCarnation(std::string_view message, const Context& context) {
    colour("ff6fcf", message, context);
}

void VDebug::LogColor(engine::Color colour, std::string_view message, const Context& context) {
    if (Channels* c = current()) c->logColorColorDelegate(colour, message, context);
}

std::string VDebug::timeStr() {
    // Needs a current world. The delegates are reached only when there is one, but a direct caller
    // of TimestampedFormat must see to it.
    auto seconds = static_cast<float>(engine::World::current().timeSinceSceneLoad());
    return "[" + engine::text::formatFloat(seconds) + "] ";
}

std::string VDebug::StandardFormat(std::string_view message) { return std::string(message); }

std::string VDebug::TimestampedFormat(std::string_view message) { return timeStr().append(message); }

std::string VDebug::ColorToHex(engine::Color32 colour) {
    // Two upper-case digits per channel, with alpha left out: 70, 235, 93 gives "46EB5D". The zero
    // padding keeps the length at six, so a channel of 5 becomes "05".
    return fmt::format("{:02X}{:02X}{:02X}", colour.r, colour.g, colour.b);
}

}  // namespace Tarnwick
