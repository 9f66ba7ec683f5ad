#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TextHelpers.hpp"

namespace engine {
class DeploymentSettings;
class FileSystem;
}  // namespace engine

namespace zorbly {

/// The two keys that scramble the save files. They are installation settings with fixed defaults,
/// so that every build reads the same files; they are never logged.
struct SaveScrambleKeys {
    std::string version1;  // 256 characters of the Base64 alphabet
    std::string version2;  // 258 letters and digits, used lower-cased

    static SaveScrambleKeys defaults();
    /// "saveScrambleKey1" and "saveScrambleKey2", each falling back to its default.
    static SaveScrambleKeys fromDeployment(const engine::DeploymentSettings& settings);
};

/// The local save store: lower-cased text keys to text values, written whole as one checksummed,
/// scrambled file in a rotation of six, so that a damaged or half-written file never costs more
/// than the last save. The format is described in docs/save-format.md.
class PersistentStorage {
public:
    /// Lower-cased keys, found in any case.
    using Entries = std::map<std::string, std::optional<std::string>, text::CaseInsensitiveLess>;

    static constexpr std::string_view lineBreak = "%$%";
    static constexpr std::string_view tab = "!%#%!";
    static constexpr int rollingFileCount = 5;  // the highest rotation index

    /// Loads the newest file that verifies, else the older single file, else starts empty. A rotation
    /// file that does not verify is moved aside ("NAME.damaged") before a save can write over it.
    PersistentStorage(std::shared_ptr<engine::FileSystem> files, std::string filePath, SaveScrambleKeys keys);

    std::optional<std::string> stringForKey(std::string_view key,
                                            std::optional<std::string> defaultString = {}) const;
    /// The text held for the key, read in place: none when the key is absent or holds none. Good
    /// until the key is next written.
    const std::string* textForKey(std::string_view key) const;
    /// The default for an absent or none value; 0 for one that is not a number.
    int intForKey(std::string_view key, int defaultInt) const;
    float floatForKey(std::string_view key, float defaultFloat) const;
    void setString(std::string_view key, std::optional<std::string> theString);
    /// The same for a text, written over the room of the one the key holds.
    void setText(std::string_view key, std::string_view text);
    void setInt(std::string_view key, int theInt);
    void setFloat(std::string_view key, float theFloat);
    std::vector<std::string> allKeys() const;
    void removeKey(std::string_view theKey);
    const Entries& entries() const { return prefMap_; }

    /// Writes the next rotation file unless the environment flag "disableLocalSave" is on.
    /// False when nothing could be written.
    bool save();
    bool saveToDiskVersion2();
    bool saveToDiskVersion1();
    void loadFromDisk();
    bool loadFromDiskVersion2();
    bool loadFromDiskVersion1();
    bool loadAndVerifyV2(const std::string& file);
    /// The newest file of the folder whose path contains `filePrefix`, or the empty text.
    std::string getLastUpdatedFileInDirectory(const std::string& directory,
                                              std::string_view filePrefix) const;
    /// The rotation file before `file`: .2.3 before .2.4, and .2.5 before .2.0.
    static std::string previousFile(std::string_view file);
    const std::string& persistentPath() const { return persistentPath_; }
    /// The damaged files this store moved aside as it loaded.
    const std::vector<std::string>& damagedFilesKept() const { return damagedKept_; }
    int fileIndex() const { return fileIndex_; }

    static std::int32_t checksumForString(std::string_view source);
    std::string storeAsString(bool includeChecksum) const;
    /// The same written over `plain`, whose storage serves again.
    void storeAsStringInto(std::string& plain, bool includeChecksum) const;
    /// Scrambles a text into the units a file holds, and back.
    static std::string obfuscate(std::string_view source, std::string_view sig);
    /// The same written over `out`, whose storage serves again.
    static void obfuscateInto(std::string& out, std::string_view source, std::string_view sig);
    static std::string unobfuscate(std::string_view source, std::string_view sig);

    /// The readable support dump: checksum, then a line of key TAB value per entry.
    std::string stateToString() const;
    bool saveToFile(const std::string& file) const;
    /// The scrambled store as Base64, for the support services.
    std::string exportSaveToDiskVersion2() const;
    /// Merges a support export left beside the save files as "customerSupport.txt"; a text that is
    /// not Base64 or fails its checksum changes nothing.
    bool ReadCustomerSupportGameState();

private:
    std::string rotationPath(int index) const;
    std::vector<std::string> rotationFilesNewestFirst() const;
    std::string folder() const;
    std::int32_t checksum() const;
    std::optional<Entries> verifiedEntries(std::string_view plain) const;
    /// Enters the "key TAB value" pieces from `firstPiece` on; their checksum.
    static std::uint32_t readEntries(std::string_view plain, std::size_t firstPiece, Entries& entries);
    void keepNewest(const std::string& path);
    void setAside(const std::string& path);
    bool write(const std::string& path, const std::string& bytes) const;
    static bool needsEscape(std::string_view text);
    static std::string escape(std::string_view text);
    static std::string unescape(std::string_view text);

    std::shared_ptr<engine::FileSystem> files_;
    Entries prefMap_;
    std::string persistentPath_;
    std::string version1Sig_;
    std::string version2Sig_;
    int fileIndex_ = 0;
    std::vector<std::string> damagedKept_;
    // A save's texts, kept from save to save: the store grows slowly, so a save allocates nothing.
    std::string savedText_;
    std::string scrambledText_;
    std::string savePath_;
};

}  // namespace zorbly
