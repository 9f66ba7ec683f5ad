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
/// Paths are plain UTF-8 file paths. Every operation reports, none throws; a query that fails
/// answers as for a missing file.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;
    virtual FileError createDirectories(const std::string& path) = 0;
    /// Names (not paths) of the entries of a folder, hidden ones included, sorted; empty for a
    /// missing folder.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    /// The whole file; none when it is missing or cannot be read.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    virtual std::optional<std::uint64_t> size(const std::string& path) const = 0;
    virtual std::optional<DateTime> modifiedTime(const std::string& path) const = 0;
    virtual FileError setModifiedTime(const std::string& path, DateTime time) = 0;

    /// Creates or truncates the file (or appends to it) and writes `bytes`. A failure part-way
    /// may leave part of them written.
    virtual FileError writeNew(const std::string& path, const std::string& bytes, bool append = false) = 0;
    /// Makes what was written to a file, or to a folder's list of names, survive a power cut.
    virtual FileError flushToDisk(const std::string& path) = 0;
    /// Replaces `to` by `from` in one step.
    virtual FileError rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file or an empty folder.
    virtual FileError remove(const std::string& path) = 0;
    /// Removes a file or a folder with everything in it; a missing path is no error.
    virtual FileError removeAll(const std::string& path) = 0;

    /// Writes `bytes` to `path` durably: the hidden file "." + name + ".tmp" beside it, flushed,
    /// then renamed over it, then the folder flushed. A failure up to the rename leaves the old
    /// content and removes the temporary file; a failure to flush the folder afterwards is reported,
    /// though the new content is in place. One writer at a time per path.
    FileError replace(const std::string& path, const std::string& bytes);

    static std::string folderOf(const std::string& path);
    static std::string nameOf(const std::string& path);
};

/// The machine's own files.
std::shared_ptr<FileSystem> makeLocalFileSystem();

/// A new, empty folder under the system's temporary folder, removed with everything in it when
/// this is destroyed: tests and scratch work.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }
    /// `path()` + "/" + `name`.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace engine
