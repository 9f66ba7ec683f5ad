// Saving and loading the rotation files, the older single file and the support import.
#include <algorithm>
#include <charconv>

#include "config/Base64.hpp"
#include "config/EnvironmentController.hpp"
#include "config/PersistentStorage.hpp"
#include "config/TextHelpers.hpp"
#include "engine/platform/DamagedFile.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/scene/World.hpp"
#include "foundation/files/FileErrorText.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace {
// Asked anew on each save, so the flag can change while the game runs. Only save() and
// saveToFile() ask it; a direct call to saveToDiskVersion2() or saveToDiskVersion1() writes
// whatever the flag says.
bool saveIsDisabled() { return EnvironmentController::boolForKey("disableLocalSave"); }

/// A line that a release game, whose own lines are silent, still writes to its log and standard error.
void warnPlayer(const std::string& line) {
    // With no current world there is no log to write to, and the line is dropped.
    if (engine::World* world = engine::World::currentOrNull()) world->log().warning(line);
}
}  // namespace

namespace {
/// A rotation file's path, written over `out`'s storage.
void rotationPathInto(std::string& out, const std::string& base, int index) {
    // The longest 32-bit number, -2147483648, takes 11 characters, so the conversion always fits
    // and its error code needs no check. Base "save" and index 3 give "save.2.3".
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, index);
    out.assign(base).append(".2.").append(digits, written.ptr);
}
}  // namespace

std::string PersistentStorage::rotationPath(int index) const {
    std::string path;
    rotationPathInto(path, persistentPath_, index);
    return path;
}

std::string PersistentStorage::folder() const {
    std::size_t slash = persistentPath_.rfind('/');
    return slash == std::string::npos ? std::string() : persistentPath_.substr(0, slash);
}

bool PersistentStorage::write(const std::string& path, const std::string& bytes) const {
    const engine::FileError error = files_->replace(path, bytes);
    if (error == engine::FileError::none) return true;
    Tarnwick::VDebug::LogError("[PersistentStorage] could not save: " +
                               Tarnwick::describeFileError(error, path));
    return false;
}

bool PersistentStorage::save() { return !saveIsDisabled() && saveToDiskVersion2(); }

bool PersistentStorage::saveToDiskVersion2() {
    // The index runs 0 to 5 and wraps: 4 goes to 5, and 5 goes to 0. It moves on before the write,
    // so after a failed save the next one tries the following file.
    fileIndex_ = fileIndex_ + 1 > rollingFileCount ? 0 : fileIndex_ + 1;
    rotationPathInto(savePath_, persistentPath_, fileIndex_);
    storeAsStringInto(savedText_, true);
    obfuscateInto(scrambledText_, savedText_, version2Sig_);
    if (!write(savePath_, scrambledText_)) return false;
    // Must follow the write, which sets the time that is compared here. Loading picks files by
    // time and not by index, so a save that did not look newest would lose to an older one.
    keepNewest(savePath_);
    return true;
}

void PersistentStorage::keepNewest(const std::string& path) {
    // The newest file is known only by its write time, which a save in the same clock tick as the
    // last (file times tick in milliseconds), or a device clock set back, would not move forward.
    std::optional<engine::DateTime> latest;
    thread_local std::string other;  // every save asks after each file
    for (int index = 0; index <= rollingFileCount; ++index) {
        rotationPathInto(other, persistentPath_, index);
        // The file just saved is left out, or its own time would count as the one to beat.
        auto time = other == path ? std::nullopt : files_->modifiedTime(other);
        if (time && (!latest || *time > *latest)) latest = time;
    }
    // A millisecond past it, or two seconds on a file system that keeps only even seconds.
    for (std::int64_t step : {engine::TimeSpan::ticksPerMillisecond, 2 * engine::TimeSpan::ticksPerSecond}) {
        auto written = files_->modifiedTime(path);
        // Ends when the time cannot be read, when there is no other rotation file, or when the
        // save is already the newest. The time is read again in the second round because the file
        // system may have rounded the first correction away.
        if (!written || !latest || *written > *latest) return;
        files_->setModifiedTime(path, *latest + engine::TimeSpan::fromTicks(step));
    }
}

// The older form has one file, its own key and no checksum line, which is why its loader starts at
// piece 0.
bool PersistentStorage::saveToDiskVersion1() {
    return write(persistentPath_ + ".1", obfuscate(storeAsString(false), version1Sig_));
}

void PersistentStorage::loadFromDisk() {
    // The older file is tried only when no rotation file loads. With nothing set aside, as on a
    // first start without files, the new profile begins without a warning.
    if (loadFromDiskVersion2() || loadFromDiskVersion1() || damagedKept_.empty()) return;
    warnPlayer(
        "[PersistentStorage] no save file could be read, so a new profile starts; "
        "the damaged files are kept beside it in " +
        folder());
}

bool PersistentStorage::loadFromDiskVersion2() {
    std::vector<std::string> candidates = rotationFilesNewestFirst();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0) Tarnwick::VDebug::LogBlue("BAD FILE, CHECKING THE NEXT ONE");
        // Stops at the first file that verifies; older ones are neither read nor moved.
        if (loadAndVerifyV2(candidates[i])) return true;
        setAside(candidates[i]);
    }
    return false;
}

void PersistentStorage::setAside(const std::string& path) {
    // A rotation file that does not verify would be written over by a coming save; it may still hold
    // more than the save that loaded, so it is kept.
    if (files_->size(path).value_or(0) == 0) return;
    const std::optional<std::string> kept = engine::setAsideDamaged(*files_, path);
    // A file that could not be set aside gets no warning and no place in the list, so
    // loadFromDisk() does not speak of kept files that do not exist.
    if (!kept) return;
    warnPlayer("[PersistentStorage] the save file " + path + " is damaged; it is kept as " + *kept);
    damagedKept_.push_back(*kept);
}

std::vector<std::string> PersistentStorage::rotationFilesNewestFirst() const {
    std::vector<std::pair<engine::DateTime, std::string>> written;
    for (int index = 0; index <= rollingFileCount; ++index) {
        std::string path = rotationPath(index);
        if (auto time = files_->modifiedTime(path); time && files_->exists(path))
            written.emplace_back(*time, path);
    }
    // Files with equal times keep their index order, so the lower index is tried first.
    std::ranges::stable_sort(written, std::greater<>{}, [](const auto& file) { return file.first; });
    std::vector<std::string> paths;
    for (auto& file : written) paths.push_back(std::move(file.second));
    return paths;
}

bool PersistentStorage::loadFromDiskVersion1() {
    auto scrambled = files_->read(persistentPath_ + ".1");
    if (!scrambled || scrambled->empty()) return false;
    // Nothing is verified here: any file that is not empty counts as loaded, and pieces without a
    // tab are passed over.
    readEntries(unobfuscate(*scrambled, version1Sig_), 0, prefMap_);
    return true;
}

bool PersistentStorage::loadAndVerifyV2(const std::string& file) {
    auto scrambled = files_->read(file);
    if (!scrambled || scrambled->empty()) return false;
    // Decoded into a map of its own, so entries from a file that fails its checksum never reach
    // the store.
    auto entries = verifiedEntries(unobfuscate(*scrambled, version2Sig_));
    if (!entries) {
        prefMap_.clear();
        return false;
    }
    // Entries are laid over what the store holds: a key in both takes the file's value, and a key
    // missing from the file stays.
    for (auto& [key, value] : *entries) prefMap_.insert_or_assign(key, std::move(value));
    return true;
}

std::string PersistentStorage::getLastUpdatedFileInDirectory(const std::string& directory,
                                                             std::string_view filePrefix) const {
    std::string newest;
    std::optional<engine::DateTime> newestTime;
    for (const std::string& name : files_->list(directory)) {
        std::string path = directory + "/" + name;
        if (!text::contains(path, filePrefix) || files_->isDirectory(path)) continue;
        auto time = files_->modifiedTime(path);
        // Strictly later, so among files with equal times the first one listed wins.
        if (time && (!newestTime || *time > *newestTime)) {
            newest = path;
            newestTime = time;
        }
    }
    return newest;
}

std::string PersistentStorage::previousFile(std::string_view file) {
    if (file.empty()) return std::string(file);
    // Reads only the last character, which is enough while the highest index is a single digit.
    // For ".2.0" the index becomes -1 and wraps to 5, giving ".2.5".
    int index = Tarnwick::MathfExtensions::parseInt(std::string(1, file.back())) - 1;
    return std::string(file.substr(0, file.size() - 1)) +
           std::to_string(index < 0 ? rollingFileCount : index);
}

// Writes the readable dump, not a save: its checksum is followed by a plain line break instead of
// "%$%", so the loaders' check would refuse it.
bool PersistentStorage::saveToFile(const std::string& file) const {
    return !saveIsDisabled() && write(file, stateToString());
}

bool PersistentStorage::ReadCustomerSupportGameState() {
    std::string path = folder() + "/customerSupport.txt";
    Tarnwick::VDebug::Log("[PersistentStorage] Looking for " + path);
    auto raw = files_->read(path);
    if (!raw || raw->empty()) return false;
    // Undoes the URL escapes of the three Base64 characters that need them: "A%2bB%3d" becomes
    // "A+B=". Only these lower-case forms are replaced.
    std::string encoded =
        text::replaceAll(text::replaceAll(text::replaceAll(*raw, "%2f", "/"), "%2b", "+"), "%3d", "=");
    Tarnwick::VDebug::Log("base64GameState " + encoded);
    auto scrambled = base64::decode(encoded);
    if (!scrambled) return false;
    auto entries = verifiedEntries(unobfuscate(*scrambled, version2Sig_));
    if (!entries) return false;
    // Changes the store in memory only; the merged entries reach the disk with the next save.
    for (auto& [key, value] : *entries) prefMap_.insert_or_assign(key, std::move(value));
    return true;
}

}  // namespace zorbly
