#pragma once
#include <string>
#include <string_view>

#include "engine/platform/FileSystem.hpp"

namespace Tarnwick {

/// A file failure as a log line reads it: "Disk full: <path>".
std::string describeFileError(engine::FileError error, std::string_view path);

}  // namespace Tarnwick
