#pragma once
#include <optional>
#include <string>

namespace engine {

class FileSystem;

/// Moves a file that could not be read out of the way before it is written over, keeping it beside
/// itself as "NAME.damaged" (then "NAME.damaged-2", ...), so that whatever it still holds can be
/// recovered. Returns the new name, or none when the file could not be moved.
std::optional<std::string> setAsideDamaged(FileSystem& files, const std::string& path);

}  // namespace engine
