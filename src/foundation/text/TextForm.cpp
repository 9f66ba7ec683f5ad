/*
 * Writes booleans as fixed words and leaves both floating types to the engine's formatters, which
 * decide their layout.
 */
#include "foundation/text/TextForm.hpp"

#include "engine/values/NumberText.hpp"

namespace Tarnwick {

std::string textForm(bool value) { return value ? "True" : "False"; }
std::string textForm(float value) { return engine::text::formatFloat(value); }
std::string textForm(double value) { return engine::text::formatDouble(value); }

}  // namespace Tarnwick
