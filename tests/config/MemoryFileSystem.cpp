/*
 * Answers file calls from a sorted map of paths and lets one chosen changing call fail. Writes,
 * renames, removals, flushes and time changes first pass through fails(), which advances a shared
 * counter, so even a call on a missing path counts. An injected failure returns before the map is
 * touched.
 */
#include "config/MemoryFileSystem.hpp"

namespace zorbly::testing {

using engine::FileError;

std::vector<std::string> MemoryFileSystem::list(const std::string& folder) const {
    std::vector<std::string> names;
    // The slash keeps folder "a" from matching "ab/x". Entries with a further slash are left out,
    // so "a/b" is listed and "a/c/d" is not.
    std::string prefix = folder + "/";
    for (const auto& entry : files)
        if (entry.first.starts_with(prefix) && entry.first.find('/', prefix.size()) == std::string::npos)
            names.push_back(entry.first.substr(prefix.size()));
    return names;
}

std::optional<std::string> MemoryFileSystem::read(const std::string& path) const {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second.bytes;
}

std::optional<std::uint64_t> MemoryFileSystem::size(const std::string& path) const {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second.bytes.size();
}

std::optional<engine::DateTime> MemoryFileSystem::modifiedTime(const std::string& path) const {
    auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second.time;
}

FileError MemoryFileSystem::setModifiedTime(const std::string& path, engine::DateTime time) {
    if (fails()) return failure;
    // Checked first because operator[] would create the missing file.
    if (!files.contains(path)) return FileError::notFound;
    files[path].time = time;
    return FileError::none;
}

FileError MemoryFileSystem::writeNew(const std::string& path, const std::string& bytes, bool append) {
    if (fails()) return failure;
    File& file = files[path];
    if (!append) file.bytes.clear();
    file.time = now;
    // Summed after the clearing above, so the bytes being replaced count as free.
    std::size_t used = 0;
    for (const auto& entry : files) used += entry.second.bytes.size();
    // The limit covers all files together. With a limit of 10, 7 used and 5 to write, three bytes
    // are kept and diskFull is returned. The comparison inside keeps the unsigned subtraction from
    // wrapping when more is used than allowed.
    if (freeSpace && used + bytes.size() > *freeSpace) {
        file.bytes += bytes.substr(0, *freeSpace > used ? *freeSpace - used : 0);
        return FileError::diskFull;
    }
    file.bytes += bytes;
    return FileError::none;
}

FileError MemoryFileSystem::flushToDisk(const std::string& path) {
    if (fails()) return failure;
    return files.contains(path) ? FileError::none : FileError::notFound;
}

FileError MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (fails()) return failure;
    auto found = files.find(from);
    if (found == files.end()) return FileError::notFound;
    // Taken out before the erase, which would destroy it. The write time moves along, and a file
    // already at the target is replaced.
    File moved = std::move(found->second);
    files.erase(found);
    files[to] = std::move(moved);
    return FileError::none;
}

FileError MemoryFileSystem::remove(const std::string& path) {
    if (fails()) return failure;
    return files.erase(path) > 0 ? FileError::none : FileError::notFound;
}

}  // namespace zorbly::testing
