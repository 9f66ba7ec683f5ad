#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.hpp"

namespace testing_support {

/// The steps a file system takes, so that a test can fail every step of one kind.
enum class FileOperation : std::uint8_t {
    exists,
    isDirectory,
    createDirectories,
    list,
    read,
    size,
    modifiedTime,
    setModifiedTime,
    writeNew,
    flushToDisk,
    rename,
    remove,
    removeAll,
};

/// Passes every operation to another file system and fails the ones a test picks: the n-th, every
/// one of a kind, or the writes beyond a budget of bytes (disk full, with the part that fits
/// written). A failed query answers as for a missing file. Run a scenario once to count its
/// operations, then fail each in turn to show that it is all or nothing.
class FaultyFileSystem final : public engine::FileSystem {
public:
    explicit FaultyFileSystem(std::shared_ptr<engine::FileSystem> inner = engine::makeLocalFileSystem());

    /// Fails the n-th operation from now (1 is the next one), once.
    void failOperation(int n, engine::FileError error = engine::FileError::ioError);
    void failEvery(FileOperation kind, engine::FileError error = engine::FileError::ioError);
    /// Writes from now on may add this many bytes in all; the write that crosses it is cut short.
    void diskFullAfter(std::uint64_t bytes);
    /// Fails nothing from now on.
    void heal();

    /// Every operation so far, in order.
    const std::vector<FileOperation>& operations() const { return operations_; }
    int operationCount() const { return static_cast<int>(operations_.size()); }

    bool exists(const std::string& path) const override;
    bool isDirectory(const std::string& path) const override;
    engine::FileError createDirectories(const std::string& path) override;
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
    engine::FileError removeAll(const std::string& path) override;

private:
    // Counts the operation; the error it must fail with, if any.
    std::optional<engine::FileError> fault(FileOperation operation) const;

    std::shared_ptr<engine::FileSystem> inner_;
    mutable std::vector<FileOperation> operations_;
    std::optional<int> failingOperation_;  // an index into operations_
    engine::FileError failingError_ = engine::FileError::ioError;
    std::set<FileOperation> failingKinds_;
    engine::FileError kindError_ = engine::FileError::ioError;
    std::optional<std::uint64_t> bytesLeft_;
};

}  // namespace testing_support
