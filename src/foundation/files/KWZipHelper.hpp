#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick {

/// Extracts zip archives into a folder through the current world's file system. Entries that
/// would land outside the folder are skipped. A damaged archive or a wrong password throws
/// std::runtime_error, after the entries before it have been written.
class KWZipHelper {
public:
    /// The paths written, in archive order. An empty password means none.
    static std::vector<std::string> extractZipFile(const std::string& archiveFilenameIn,
                                                   const std::string& password, const std::string& outFolder);
    static std::vector<std::string> extractZipFileFromBytes(std::span<const std::uint8_t> bytes,
                                                            const std::string& password,
                                                            const std::string& outFolder);
    /// The contents of the entry with exactly that name, or none when the archive has no such entry.
    static std::optional<std::string> readEntryFromBytes(std::span<const std::uint8_t> bytes,
                                                         const std::string& entryName);
};

}  // namespace Tarnwick
