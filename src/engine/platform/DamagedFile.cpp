/*
 * Renames a file to the first free ".damaged" name beside it, so that copies kept earlier are not
 * overwritten.
 */
#include "engine/platform/DamagedFile.hpp"

#include "engine/platform/FileSystem.hpp"

namespace engine {

std::optional<std::string> setAsideDamaged(FileSystem& files, const std::string& path) {
    std::string kept = path + ".damaged";
    for (int copy = 2; files.exists(kept); ++copy) kept = path + ".damaged-" + std::to_string(copy);
    if (files.rename(path, kept) != FileError::none) return std::nullopt;
    return kept;
}

}  // namespace engine
