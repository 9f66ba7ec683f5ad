#pragma once
#include <string_view>

#include "foundation/logging/Logging.hpp"

namespace Tarnwick {

/// The second logging front, for tools: everything goes to the network log, none of it through the
/// VDebug level.
class VVDebug : public engine::Component {
public:
    using Context = Logging::Context;

    static void describe(engine::Type<VVDebug>&) {}

    static void Trace(std::string_view message, const Context& context = {}) {
        Logging::Log(message, context);
    }
    /// Logs "Assertion failed: " and the message when the expression is false.
    static void TraceAssert(bool expression, std::string_view message, const Context& context = {});
    static void Log(std::string_view message, const Context& context = {}) { Logging::Log(message, context); }
    static void LogWarning(std::string_view message, const Context& context = {}) {
        Logging::LogWarning(message, context);
    }
    static void LogError(std::string_view message, const Context& context = {}) {
        Logging::LogError(message, context);
    }
    /// Kept for callers; they do nothing.
    static void Pause() {}
    static void Assert(bool, std::string_view, const Context& = {}) {}
};

}  // namespace Tarnwick
