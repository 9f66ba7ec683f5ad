#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The content folders worth trying, in order: the one asked for, then $ZORBLY_CONTENT, then
/// an installed one (bin/zorbly with share/zorbly/content), then a build tree's
/// (build/<preset>/zorbly beside content/).
std::vector<std::string> contentCandidates(const std::string& asked, const std::string& programPath);

/// The first candidate that holds the engine's content; none when no folder does.
std::optional<std::string> findContent(const std::string& asked, const std::string& programPath);

/// The running program's own file, whatever the working folder.
std::string programPath(const char* argv0);

}  // namespace app
