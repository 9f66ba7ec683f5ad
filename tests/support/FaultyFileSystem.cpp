/*
 * Puts a layer over another file system in which each operation first asks fault() whether it has
 * to fail and goes on to the inner one only if not. fault() also records the operation, so failed
 * ones count too. A single operation and whole kinds are failed there, while the byte budget acts
 * in writeNew() alone. The settings can be combined and last until heal().
 */
#include "support/FaultyFileSystem.hpp"

namespace testing_support {

using engine::DateTime;
using engine::FileError;

FaultyFileSystem::FaultyFileSystem(std::shared_ptr<engine::FileSystem> inner) : inner_(std::move(inner)) {}

void FaultyFileSystem::failOperation(int n, FileError error) {
    // The index that the n-th operation from now will have: after 4 operations, n = 1 gives 4, as
    // indexes begin at 0.
    failingOperation_ = operationCount() + n - 1;
    failingError_ = error;
}

void FaultyFileSystem::failEvery(FileOperation kind, FileError error) {
    // Kinds add up over several calls, but they share one error, that of the latest call.
    failingKinds_.insert(kind);
    kindError_ = error;
}

void FaultyFileSystem::diskFullAfter(std::uint64_t bytes) { bytesLeft_ = bytes; }

// Keeps the record of operations, so counting goes on from where it was.
void FaultyFileSystem::heal() {
    failingOperation_.reset();
    failingKinds_.clear();
    bytesLeft_.reset();
}

std::optional<FileError> FaultyFileSystem::fault(FileOperation operation) const {
    // Recorded before the check, so this operation's index is the count less one. The record is
    // mutable because const queries are counted too.
    operations_.push_back(operation);
    // Comes before the kinds, so its error wins when both apply. The count only grows, so the
    // index matches once; an unset one matches nothing.
    if (failingOperation_ == operationCount() - 1) return failingError_;
    if (failingKinds_.contains(operation)) return kindError_;
    return std::nullopt;
}

bool FaultyFileSystem::exists(const std::string& path) const {
    // A picked fault gives false without asking the inner file system; the error itself is not
    // passed on.
    return !fault(FileOperation::exists) && inner_->exists(path);
}

bool FaultyFileSystem::isDirectory(const std::string& path) const {
    return !fault(FileOperation::isDirectory) && inner_->isDirectory(path);
}

FileError FaultyFileSystem::createDirectories(const std::string& path) {
    if (auto error = fault(FileOperation::createDirectories)) return *error;
    return inner_->createDirectories(path);
}

std::vector<std::string> FaultyFileSystem::list(const std::string& folder) const {
    if (fault(FileOperation::list)) return {};
    return inner_->list(folder);
}

std::optional<std::string> FaultyFileSystem::read(const std::string& path) const {
    if (fault(FileOperation::read)) return std::nullopt;
    return inner_->read(path);
}

std::optional<std::uint64_t> FaultyFileSystem::size(const std::string& path) const {
    if (fault(FileOperation::size)) return std::nullopt;
    return inner_->size(path);
}

std::optional<DateTime> FaultyFileSystem::modifiedTime(const std::string& path) const {
    if (fault(FileOperation::modifiedTime)) return std::nullopt;
    return inner_->modifiedTime(path);
}

FileError FaultyFileSystem::setModifiedTime(const std::string& path, DateTime time) {
    if (auto error = fault(FileOperation::setModifiedTime)) return *error;
    return inner_->setModifiedTime(path, time);
}

FileError FaultyFileSystem::writeNew(const std::string& path, const std::string& bytes, bool append) {
    if (auto error = fault(FileOperation::writeNew)) return *error;
    // A write that fits exactly still succeeds. With a budget of 10, a write of 6 leaves 4; a
    // following write of 5 puts down 4 bytes, leaves 0 and returns diskFull.
    if (!bytesLeft_ || bytes.size() <= *bytesLeft_) {
        if (bytesLeft_) *bytesLeft_ -= bytes.size();
        return inner_->writeNew(path, bytes, append);
    }
    // The inner result is not looked at, as the answer is diskFull either way.
    inner_->writeNew(path, bytes.substr(0, *bytesLeft_), append);
    bytesLeft_ = 0;
    return FileError::diskFull;
}

FileError FaultyFileSystem::flushToDisk(const std::string& path) {
    if (auto error = fault(FileOperation::flushToDisk)) return *error;
    return inner_->flushToDisk(path);
}

FileError FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    // A picked fault returns before anything is renamed, so both paths stay as they were.
    if (auto error = fault(FileOperation::rename)) return *error;
    return inner_->rename(from, to);
}

FileError FaultyFileSystem::remove(const std::string& path) {
    if (auto error = fault(FileOperation::remove)) return *error;
    return inner_->remove(path);
}

// Counts as one operation however much lies under the path, so a fault here removes nothing at
// all.
FileError FaultyFileSystem::removeAll(const std::string& path) {
    if (auto error = fault(FileOperation::removeAll)) return *error;
    return inner_->removeAll(path);
}

}  // namespace testing_support
