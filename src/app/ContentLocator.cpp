/*
 * Finds the folder of game content by building a list of candidates and taking the first with an
 * "engine" folder inside. The built-in candidates hang off the program's own path, so the search
 * does not depend on the working folder.
 */
#include "app/ContentLocator.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::vector<std::string> contentCandidates(const std::string& asked, const std::string& programPath) {
    if (!asked.empty()) return {asked};  // an explicit folder is the only one tried
    std::vector<std::string> candidates;
    // A variable set to nothing counts as unset.
    if (const char* fromEnvironment = std::getenv("ZORBLY_CONTENT"); fromEnvironment && *fromEnvironment)
        candidates.emplace_back(fromEnvironment);
    const fs::path folder = fs::path(programPath).parent_path();
    // For /usr/bin/zorbly the first becomes /usr/share/zorbly/content; the tidying works on the
    // text alone.
    for (const char* relative : {"../share/zorbly/content", "../../content", "content"})
        candidates.push_back((folder / relative).lexically_normal().string());
    return candidates;
}

std::optional<std::string> findContent(const std::string& asked, const std::string& programPath) {
    // With an error code, a folder that cannot be read counts as missing instead of throwing.
    std::error_code error;
    for (const std::string& candidate : contentCandidates(asked, programPath))
        if (fs::is_directory(fs::path(candidate) / "engine", error))
            return fs::absolute(candidate, error).string();
    return std::nullopt;
}

std::string programPath(const char* argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self.string();
    return fs::absolute(argv0, error).string();
}

}  // namespace app
