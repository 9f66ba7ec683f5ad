/*
 * Reads and writes local files with POSIX calls and std::filesystem, turning errno values and
 * error codes into FileError. Descriptors belong to a scoped owner, and the read and write loops
 * carry on after short or interrupted calls. The durable save is built from the virtual steps
 * (write, flush, rename, flush of the folder), so it runs over whichever file system implements
 * them. Scratch folders are made on the disk directly, without that interface.
 */
#include "engine/platform/FileSystem.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

FileError errorFrom(int code) {
    switch (code) {
        case 0:
            return FileError::none;
        case ENOENT:
        // ENOTDIR means that a part of the path is a file and not a folder, so nothing can exist
        // below it.
        case ENOTDIR:
            return FileError::notFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileError::accessDenied;
        case ENOSPC:
        case EDQUOT:
            return FileError::diskFull;
        default:
            return FileError::ioError;
    }
}

FileError lastError() { return errorFrom(errno); }
FileError errorFrom(const std::error_code& code) { return code ? errorFrom(code.value()) : FileError::none; }

/// A file descriptor that is closed when it goes out of scope.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile() { closeNow(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Closing can report a deferred write failure, so writers check it.
    FileError closeNow() {
        const int result = fd_ >= 0 ? ::close(fd_) : 0;
        // Forgetting the descriptor makes a second close do nothing. Without this the destructor
        // would close the number again, which another thread may have been given for a new file by
        // then.
        fd_ = -1;
        return result == 0 ? FileError::none : lastError();
    }

private:
    int fd_;
};

FileError writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        // write() may take fewer bytes than offered, as with 10 of 25; the loop then offers the
        // remaining 15.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return FileError::none;
}

std::optional<std::string> readAll(int fd) {
    std::string text;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        // Zero bytes is the end of the file, so an empty file gives an empty string, while a
        // failed read gives nullopt.
        if (got == 0) return text;
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

std::optional<struct stat> statOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info;
}

DateTime dateTimeFrom(const timespec& time) {
    // A tick is 100 nanoseconds: 1550 ns become 15 ticks and the last 50 ns are lost.
    return DateTime::fromUnixSeconds(time.tv_sec) + TimeSpan::fromTicks(time.tv_nsec / 100);
}

timespec timespecFrom(DateTime time) {
    const std::int64_t seconds = time.toUnixSeconds();
    const std::int64_t ticks = (time - DateTime::fromUnixSeconds(seconds)).ticks;
    return {static_cast<time_t>(seconds), static_cast<long>(ticks * 100)};
}

/// The machine's files through POSIX calls.
class LocalFileSystem final : public FileSystem {
public:
    bool exists(const std::string& path) const override { return statOf(path).has_value(); }

    bool isDirectory(const std::string& path) const override {
        const auto info = statOf(path);
        return info && S_ISDIR(info->st_mode);
    }

    FileError createDirectories(const std::string& path) override {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        return errorFrom(error);
    }

    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names;
        std::error_code error;
        // The error_code forms keep the iterator from throwing. A failure part-way ends the loop,
        // and the names gathered so far are returned.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            names.push_back(it->path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    std::optional<std::string> read(const std::string& path) const override {
        OpenFile file(path, O_RDONLY);
        return file.isOpen() ? readAll(file.fd()) : std::nullopt;
    }

    std::optional<std::uint64_t> size(const std::string& path) const override {
        const auto info = statOf(path);
        return info ? std::optional<std::uint64_t>(info->st_size) : std::nullopt;
    }

    std::optional<DateTime> modifiedTime(const std::string& path) const override {
        const auto info = statOf(path);
        return info ? std::optional(dateTimeFrom(info->st_mtim)) : std::nullopt;
    }

    FileError setModifiedTime(const std::string& path, DateTime time) override {
        // The first entry is the access time, which UTIME_OMIT leaves as it is; only the second,
        // the modification time, is set.
        const timespec times[2] = {{0, UTIME_OMIT}, timespecFrom(time)};
        return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 ? FileError::none : lastError();
    }

    FileError writeNew(const std::string& path, const std::string& bytes, bool append) override {
        OpenFile file(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
        if (!file.isOpen()) return lastError();
        const FileError error = writeAll(file.fd(), bytes);
        const FileError closing = file.closeNow();
        // The write's error comes first, since it is the earlier cause; the close is reported only
        // when all bytes were accepted.
        return error != FileError::none ? error : closing;
    }

    FileError flushToDisk(const std::string& path) override {
        // Opened for reading because a folder cannot be opened for writing, and replace() flushes
        // folders too. fsync covers the file's data whichever descriptor wrote it.
        OpenFile file(path, O_RDONLY);
        if (!file.isOpen()) return lastError();
        return ::fsync(file.fd()) == 0 ? file.closeNow() : lastError();
    }

    FileError rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? FileError::none : lastError();
    }

    FileError remove(const std::string& path) override {
        return std::remove(path.c_str()) == 0 ? FileError::none : lastError();
    }

    FileError removeAll(const std::string& path) override {
        std::error_code error;
        std::filesystem::remove_all(path, error);
        return errorFrom(error);
    }
};

}  // namespace

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".", so the result can always be opened as
// a folder path.
std::string FileSystem::folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileSystem::nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileError FileSystem::replace(const std::string& path, const std::string& bytes) {
    // The two paths are put together in texts the thread keeps: a save repeated allocates nothing.
    thread_local std::string folder, temporary;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        folder.assign(".");
    else
        folder.assign(path, 0, slash == 0 ? 1 : slash);
    const std::string_view name =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    // "saves/one.dat" gives "saves/.one.dat.tmp". Being in the same folder keeps both names on one
    // file system, which rename() needs. The name is fixed per path, so two writers of one path
    // would share it.
    temporary.assign(folder).append("/.").append(name).append(".tmp");
    FileError error = writeNew(temporary, bytes);
    // The bytes must be on the disk before the rename; otherwise a power cut could leave the final
    // name pointing at a file without its content.
    if (error == FileError::none) error = flushToDisk(temporary);
    if (error == FileError::none) error = rename(temporary, path);
    if (error != FileError::none) {
        remove(temporary);
        return error;
    }
    // The rename changed the folder's list of names, which needs a flush of its own to last.
    return flushToDisk(folder);
}

std::shared_ptr<FileSystem> makeLocalFileSystem() { return std::make_shared<LocalFileSystem>(); }

TemporaryFolder::TemporaryFolder() {
    const char* root = std::getenv("TMPDIR");
    std::string pattern = fmt::format("{}/zorbly-XXXXXX", root && *root ? root : "/tmp");
    // mkdtemp writes the chosen letters over the X's in place, so the pattern has to be a writable
    // string, and it holds the real path only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
