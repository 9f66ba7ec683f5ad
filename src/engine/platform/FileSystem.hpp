#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/values/DateTime.hpp"

namespace engine {

/// Why a file operation failed; `none` is success.
enum class FileError : std::uint8_t { none, notFound, accessDenied, diskFull, ioError };

/// The one seam through which every file is read and written, so tests can fail any step.
/// Paths are plain UTF-8 file paths. Every operation reports, none throws.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;
    virtual FileError createDirectories(const std::string& path) = 0;
    /// Names (not paths) of the entries of a folder, sorted.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    virtual std::optional<std::uint64_t> size(const std::string& path) const = 0;
    virtual std::optional<DateTime> modifiedTime(const std::string& path) const = 0;
    virtual FileError setModifiedTime(const std::string& path, DateTime time) = 0;

    // A write is open, write, flush-to-disk and close, each a step that can fail.
    virtual FileError writeNew(const std::string& path, const std::string& bytes, bool append = false) = 0;
    virtual FileError flushToDisk(const std::string& path) = 0;
    /// Replaces `to` by `from` in one step.
    virtual FileError rename(const std::string& from, const std::string& to) = 0;
    virtual FileError remove(const std::string& path) = 0;
    virtual FileError removeAll(const std::string& path) = 0;

    /// Writes `bytes` to `path` durably: a temporary file beside it, flushed, then renamed over it.
    /// A failure at any step leaves the old content.
    FileError replace(const std::string& path, const std::string& bytes);
};

/// The machine's own files.
std::shared_ptr<FileSystem> makeLocalFileSystem();

}  // namespace engine
