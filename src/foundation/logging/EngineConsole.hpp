#pragma once
#include <string_view>

#include "engine/platform/Log.hpp"
#include "engine/scene/Ref.hpp"

namespace Tarnwick {

/// Writes straight to the current world's log, outside the VDebug level: file errors and the
/// other library messages that must always be seen. Without a current world it writes nothing.
namespace EngineConsole {

/// `context` ties the line to an object by its scene path; a destroyed one is left out.
void write(engine::LogKind kind, std::string_view text, const engine::Ref<engine::Object>& context = {});
inline void info(std::string_view text) { write(engine::LogKind::information, text); }
inline void warning(std::string_view text) { write(engine::LogKind::warning, text); }
inline void error(std::string_view text) { write(engine::LogKind::error, text); }

}  // namespace EngineConsole
}  // namespace Tarnwick
