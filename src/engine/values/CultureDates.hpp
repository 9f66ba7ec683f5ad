#pragma once
#include <string>
#include <string_view>

#include "engine/values/DateTime.hpp"

namespace engine::culture {

/// The date in the culture's short pattern ("en-US" style names); an unknown culture writes the
/// invariant form. The date's own fields are written as they stand, with no zone conversion.
std::string shortDate(DateTime date, std::string_view cultureName);
/// The date in the culture's long pattern, weekday included.
std::string longDate(DateTime date, std::string_view cultureName);

}  // namespace engine::culture
