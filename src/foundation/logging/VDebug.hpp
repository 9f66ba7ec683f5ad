#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Color.hpp"

namespace Tarnwick {

enum class LogLevel : std::int32_t { All = 0, WarningAndAbove = 1, ErrorOnly = 2, None = 3 };
enum class LogFormat : std::int32_t { Standard = 0, Timestamped = 1 };

inline std::span<const engine::EnumName> enumNames(LogLevel) {
    static constexpr engine::EnumName names[] = {
        {"All", 0}, {"WarningAndAbove", 1}, {"ErrorOnly", 2}, {"None", 3}};
    return names;
}

/// The game's one logging front: information, warnings, errors and coloured lines go to the
/// engine's log, filtered by a level that is applied by rebinding the channels, so a silenced
/// line costs one empty call and is never formatted. Silent until a level is set; the level and
/// format belong to the current world.
class VDebug {
public:
    /// The object a line is about; a destroyed one counts as none.
    using Context = engine::Ref<engine::Object>;
    using LogDelegate = void (*)(std::string_view message, const Context& context);
    using LogColorStringDelegate = void (*)(std::string_view colour, std::string_view message,
                                            const Context& context);
    using LogColorColorDelegate = void (*)(engine::Color colour, std::string_view message,
                                           const Context& context);
    using FormatMessageDelegate = std::string (*)(std::string_view message);

    /// Starts again from silence, then opens the channels the level lets through; a value
    /// outside the enumeration leaves everything silent.
    static void SetLogLevel(LogLevel level);
    static void SetLogFormat(LogFormat format);

    /// Whether information lines and errors reach the log: a caller that builds its line from
    /// pieces asks first, so that a silenced line is never put together.
    static bool LogsInformation();
    static bool LogsErrors();

    static void Log(std::string_view message, const Context& context = {});
    static void LogWarning(std::string_view message, const Context& context = {});
    static void LogError(std::string_view message, const Context& context = {});

    static void LogRed(std::string_view message, const Context& context = {});
    static void LogOrange(std::string_view message, const Context& context = {});
    static void LogYellow(std::string_view message, const Context& context = {});
    static void LogGreen(std::string_view message, const Context& context = {});
    static void LogLtBlue(std::string_view message, const Context& context = {});
    static void LogBlue(std::string_view message, const Context& context = {});
    static void LogPurple(std::string_view message, const Context& context = {});
    static void LogPink(std::string_view message, const Context& context = {});
    static void LogWhite(std::string_view message, const Context& context = {});
    static void LogSeaFoam(std::string_view message, const Context& context = {});
    static void LogSalmon(std::string_view message, const Context& context = {});
    static void LogChatreuse(std::string_view message, const Context& context = {});
    static void LogCarnation(std::string_view message, const Context& context = {});
    /// Through the colour channel keyed by a colour value.
    static void LogColor(engine::Color colour, std::string_view message, const Context& context = {});

    /// "[" + seconds since the scene was loaded + "] ".
    static std::string timeStr();
    static std::string StandardFormat(std::string_view message);
    static std::string TimestampedFormat(std::string_view message);
    /// Six upper-case hex digits of red, green and blue; alpha is dropped.
    static std::string ColorToHex(engine::Color32 colour);
};

}  // namespace Tarnwick
