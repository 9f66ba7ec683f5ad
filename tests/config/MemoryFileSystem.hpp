#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/platform/FileSystem.hpp"

namespace zorbly::testing {

/// Files in memory whose writes can be made to fail one step at a time, with write times that
/// tests set: a save store's faults without a disk.
class MemoryFileSystem : public engine::FileSystem {
public:
    struct File {
        std::string bytes;
        engine::DateTime time;
    };
    std::map<std::string, File> files;
    engine::DateTime now;  // the write time that a new file gets
    /// The changing operation of this number, counted from 0, fails with `failure`.
    int failAt = -1;
    engine::FileError failure = engine::FileError::ioError;
    int operations = 0;
    /// Bytes that fit on the disk; a write beyond them leaves a partial file and fails.
    std::optional<std::size_t> freeSpace;

    bool exists(const std::string& path) const override { return files.contains(path); }
    bool isDirectory(const std::string&) const override { return false; }
    engine::FileError createDirectories(const std::string&) override { return engine::FileError::none; }
    std::vector<std::string> list(const std::string& folder) const override;
    std::optional<std::string> read(const std::string& path) const override;
    std::optional<std::uint64_t> size(const std::string& path) const override;
    std::optional<engine::DateTime> modifiedTime(const std::string& path) const override;
    engine::FileError setModifiedTime(const std::string& path, engine::DateTime time) override;
    engine::FileError writeNew(const std::string& path, const std::string& bytes,
                               bool append = false) override;
    engine::FileError flushToDisk(const std::string& path) override;
    engine::FileError rename(const std::string& from, const std::string& to) override;
    engine::FileError remove(const std::string& path) override;
    engine::FileError removeAll(const std::string& path) override { return remove(path); }

private:
    bool fails() { return operations++ == failAt; }
};

}  // namespace zorbly::testing
