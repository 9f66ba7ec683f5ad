/*
 * Checks that a save survives rotation, damaged files, failing disk steps and a clock that goes
 * back. Each open() builds a new store on the same base path, so it knows only what is on disk, as
 * after a relaunch. Stores work through a fault-injecting file system, while the tests prepare,
 * damage and inspect files through the plain one beneath it. Saves go round a ring of numbered
 * files, and loading looks for the newest that passes its checks.
 */
#include "config/PersistentStorage.hpp"

#include <gtest/gtest.h>

#include "config/Base64.hpp"
#include "config/ConfigTest.hpp"
#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "engine/platform/FileSystem.hpp"
#include "support/FaultyFileSystem.hpp"

namespace zorbly {
namespace {

using Entries = PersistentStorage::Entries;

class PersistentStorageTest : public testing::ConfigTest {
protected:
    std::shared_ptr<engine::FileSystem> disk = engine::makeLocalFileSystem();
    // Wraps the same disk, so calls made directly on `disk` are neither counted nor made to fail.
    std::shared_ptr<testing_support::FaultyFileSystem> files =
        std::make_shared<testing_support::FaultyFileSystem>(disk);
    engine::TemporaryFolder temporary;
    const std::string folder = temporary.path();
    const std::string base = folder + "/core.dmp";

    PersistentStorage open() { return PersistentStorage(files, base, SaveScrambleKeys::defaults()); }
    std::string rotation(int index) const { return base + ".2." + std::to_string(index); }
    // The scrambling key is used in lower case, so the tests must lower it too or their texts
    // would not match the store's.
    static std::string key() { return text::lowered(SaveScrambleKeys::defaults().version2); }
    static std::string scramble(std::string_view plain) { return PersistentStorage::obfuscate(plain, key()); }
    std::string bytesOf(const std::string& path) const { return disk->read(path).value_or(""); }
    std::string plainText(int index) const {
        return PersistentStorage::unobfuscate(bytesOf(rotation(index)), key());
    }
    void overwrite(const std::string& path, const std::string& bytes) {
        ASSERT_EQ(disk->replace(path, bytes), engine::FileError::none);
    }
    /// Damage in place: the file keeps its write time.
    void damage(const std::string& path, const std::string& bytes) {
        // Loading goes by write time, so a new time on a damaged file would change which file is
        // tried first.
        auto time = disk->modifiedTime(path);
        overwrite(path, bytes);
        if (time) disk->setModifiedTime(path, *time);
    }

    bool trySave(PersistentStorage& store, const Entries& entries) {
        // Adds to what the store already holds; keys missing from `entries` keep their values.
        for (const auto& [key, value] : entries) store.setString(key, value);
        return store.save();
    }
    void saveAs(PersistentStorage& store, const Entries& entries) { ASSERT_TRUE(trySave(store, entries)); }
    // Both values carry the number, so a mixture of two saves equals neither of them.
    static Entries numbered(int n) {
        return {{"coins", std::to_string(n)}, {"save", "number " + std::to_string(n)}};
    }
};

TEST_F(PersistentStorageTest, WritesTheChecksummedLayoutAndReadsItBack) {
    PersistentStorage store = open();
    ASSERT_TRUE(store.save());
    // An empty store still writes a file: the checksum 0 and the separator that ends a record.
    EXPECT_EQ(plainText(1), "0%$%");
    EXPECT_TRUE(open().entries().empty());

    // The checksum adds up the character codes: 97 + 98 + 99 = 294 for "abc" and 49 for "1",
    // together 343.
    EXPECT_EQ(PersistentStorage::checksumForString("abc") + PersistentStorage::checksumForString("1"), 343);
    store.setString("playerWallet", "12");
    store.setString("nothing", std::nullopt);
    store.setString("word", "twelve");
    store.setFloat("ratio", 0.25f);
    EXPECT_EQ(store.stringForKey("PLAYERWALLET"), "12");
    EXPECT_EQ(store.allKeys(), (std::vector<std::string>{"nothing", "playerwallet", "ratio", "word"}));
    // A key held without a text is not an absent key: stringForKey() ignores the fallback and
    // gives no value, while intForKey() does use its default. A text that is no number, such as
    // "twelve", reads as 0 and not as the default.
    EXPECT_EQ(store.stringForKey("nothing", "fallback"), std::nullopt);
    EXPECT_EQ(store.intForKey("nothing", 7), 7);
    EXPECT_EQ(store.intForKey("word", 7), 0);
    EXPECT_EQ(store.intForKey("absent", 7), 7);
    ASSERT_NE(store.textForKey("Word"), nullptr);
    EXPECT_EQ(*store.textForKey("Word"), "twelve");
    EXPECT_EQ(store.textForKey("nothing"), nullptr);
    EXPECT_EQ(store.textForKey("absent"), nullptr);
    ASSERT_TRUE(store.save());

    PersistentStorage reloaded = open();
    // The file does not keep the difference between no text and an empty one, so after loading the
    // key holds "".
    EXPECT_EQ(reloaded.stringForKey("nothing"), "");
    EXPECT_EQ(reloaded.floatForKey("ratio", 0), 0.25f);
    EXPECT_EQ(reloaded.intForKey("playerwallet", 0), 12);
}

TEST_F(PersistentStorageTest, SavesRotateAndANewStoreReadsTheNewest) {
    PersistentStorage store = open();
    for (int n = 1; n <= 3; ++n) saveAs(store, numbered(n));
    EXPECT_EQ(store.fileIndex(), 3);
    EXPECT_TRUE(disk->exists(rotation(1)) && disk->exists(rotation(3)) && !disk->exists(rotation(4)));
    PersistentStorage next = open();
    EXPECT_EQ(next.entries(), numbered(3));
    // The new store starts its own count: it loaded file 3, yet its first save goes to file 1.
    // File 1 is then the newest by time, though not by number.
    saveAs(next, numbered(4));
    EXPECT_EQ(next.fileIndex(), 1);
    EXPECT_EQ(open().entries(), numbered(4));
}

TEST_F(PersistentStorageTest, ADamagedNewestFileFallsBackToTheNewestGoodOne) {
    {
        PersistentStorage first = open();
        saveAs(first, numbered(1));
        saveAs(first, numbered(2));
    }
    PersistentStorage relaunched = open();
    saveAs(relaunched, numbered(3));  // file 1 again, while file 2 holds the save before it
    damage(rotation(1), "garbage");
    clearLog();
    // File 1 is newest but unreadable, so the next by time, file 2, is loaded. File 3 does not
    // exist, as only two saves were made before the relaunch.
    EXPECT_EQ(open().entries(), numbered(2));
    EXPECT_EQ(countLogged("BAD FILE, CHECKING THE NEXT ONE"), 1);
}

TEST_F(PersistentStorageTest, TheLastSaveWinsWhenTheClockHasGoneBack) {
    PersistentStorage store = open();
    saveAs(store, numbered(1));
    // Puts the first save an hour ahead, as if the clock had been set back since.
    auto later =
        *disk->modifiedTime(rotation(1)) + engine::TimeSpan::fromTicks(engine::TimeSpan::ticksPerHour);
    ASSERT_EQ(disk->setModifiedTime(rotation(1), later), engine::FileError::none);
    saveAs(store, numbered(2));
    // The second save must get a time beyond the first one's, or the next load would take the
    // older save for the newest.
    EXPECT_GT(*disk->modifiedTime(rotation(2)), later);
    EXPECT_EQ(open().entries(), numbered(2));
}

TEST_F(PersistentStorageTest, EveryFailedStepOfASaveLeavesTheOldOrTheNewSave) {
    // The extra key makes a half-written new save differ from both complete ones.
    const Entries before = numbered(1), after = {{"coins", "2"}, {"save", "number 2"}, {"extra", "x"}};
    int steps = 0;
    {
        PersistentStorage store = open();
        saveAs(store, before);
        // A trial run without faults counts the file operations of one save, so the loop below can
        // fail them one by one.
        int start = files->operationCount();
        saveAs(store, after);
        steps = files->operationCount() - start;
        disk->removeAll(folder);
        disk->createDirectories(folder);
    }
    // Keeps the loop from passing with little or nothing to try.
    ASSERT_GE(steps, 3);
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        for (const std::string& name : disk->list(folder)) disk->remove(folder + "/" + name);
        PersistentStorage store = open();
        saveAs(store, before);
        // Set after the first save, so the fault falls within the second.
        files->failOperation(step);
        // The result is ignored: the save may report failure or success, as long as a complete
        // state can be loaded afterwards.
        trySave(store, after);
        files->heal();
        Entries loaded = open().entries();
        EXPECT_TRUE(loaded == before || loaded == after);
    }
}

TEST_F(PersistentStorageTest, AFullDiskLeavesTheOldSave) {
    PersistentStorage store = open();
    saveAs(store, numbered(1));
    // Far less than the 500 characters about to be saved, so the write cannot complete.
    files->diskFullAfter(40);
    EXPECT_FALSE(trySave(store, {{"long", std::string(500, 'x')}}));
    files->heal();
    EXPECT_EQ(open().entries(), numbered(1));
}

TEST_F(PersistentStorageTest, AnyOneDamagedFileCostsAtMostThatSave) {
    // From a file cut in half to one that lacks a single byte, is empty or has no separator. The
    // last is scrambled correctly but has no leading checksum, so unscrambling alone does not make
    // a file valid.
    const std::vector<std::function<void(std::string&)>> damages = {
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 1); },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes = "garbage without any separator"; },
        [](std::string& bytes) { bytes = scramble("coins!%#%!9%$%"); },
    };
    for (std::size_t kind = 0; kind < damages.size(); ++kind) {
        // The bound is included because the ring has one file more than the constant says: 0
        // belongs to it as well.
        for (int victim = 0; victim <= PersistentStorage::rollingFileCount; ++victim) {
            SCOPED_TRACE(::testing::Message() << "damage " << kind << ", file " << victim);
            for (const std::string& name : disk->list(folder)) disk->remove(folder + "/" + name);
            PersistentStorage store = open();
            for (int n = 1; n <= 6; ++n) saveAs(store, numbered(n));  // files 1..5 and 0 hold saves 1..6
            std::string bytes = bytesOf(rotation(victim));
            damages[kind](bytes);
            damage(rotation(victim), bytes);
            // The sixth save is in file 0, so damage there costs one save and the fifth loads.
            // Damage to an older file costs nothing.
            int newestGood = victim == 0 ? 5 : 6;
            EXPECT_EQ(open().entries(), numbered(newestGood));
        }
    }
}

TEST_F(PersistentStorageTest, EveryRotationFileIsTriedBeforeTheOlderSingleFile) {
    PersistentStorage store = open();
    saveAs(store, numbered(1));
    // Writes save 1 to the older single file as well, giving the last resort something to find.
    store.saveToDiskVersion1();
    // These five saves go to files 2 to 5 and then 0, so file 1 still holds save 1.
    for (int n = 2; n <= 6; ++n) saveAs(store, numbered(n));
    for (int index : {0, 2, 3, 4, 5}) damage(rotation(index), "x");
    EXPECT_EQ(open().entries(), numbered(1));  // the sixth try, file 1
    damage(rotation(1), "x");
    EXPECT_EQ(open().entries(), numbered(1));  // the single file
    // With the single file gone too, nothing is left to read and the store starts empty.
    disk->remove(base + ".1");
    EXPECT_TRUE(open().entries().empty());
}

// A player whose every save is damaged starts afresh, but the damaged files, which may still be
// mended by hand, are kept beside the new ones and the log says where, even with the game's own
// lines silenced, as a release game runs.
TEST_F(PersistentStorageTest, DamagedFilesAreKeptAsideBeforeASaveCanWriteOverThem) {
    {
        PersistentStorage store = open();
        for (int n = 1; n <= 3; ++n) saveAs(store, numbered(n));
    }
    for (int index = 1; index <= 3; ++index) damage(rotation(index), "damaged " + std::to_string(index));
    // Silences the game's own lines, so the messages counted below must reach the log in spite of
    // the level.
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::None);
    clearLog();
    PersistentStorage fresh = open();
    EXPECT_TRUE(fresh.entries().empty());
    EXPECT_EQ(countLogged("no save file could be read, so a new profile starts"), 1);
    EXPECT_EQ(countLogged("is damaged; it is kept as"), 3);
    EXPECT_EQ(fresh.damagedFilesKept().size(), 3u);
    saveAs(fresh, numbered(7));  // rotation file 1 again
    // Checked after the new save has taken over file 1: the bytes kept aside must still be the
    // damaged ones, not those of the new save.
    for (int index = 1; index <= 3; ++index)
        EXPECT_EQ(bytesOf(rotation(index) + ".damaged"), "damaged " + std::to_string(index));
    EXPECT_EQ(open().entries(), numbered(7));

    // The same file damaged again is kept under a name of its own; the save before it still loads.
    saveAs(fresh, numbered(8));
    damage(rotation(2), "damaged again");
    clearLog();
    EXPECT_EQ(open().entries(), numbered(7));
    // The plain ".damaged" name is taken by the first copy, so the second gets a number and
    // neither is lost.
    EXPECT_EQ(bytesOf(rotation(2) + ".damaged-2"), "damaged again");
    // An intact save was found, so the player keeps a profile and this message must not appear.
    EXPECT_EQ(countLogged("a new profile starts"), 0);
}

TEST_F(PersistentStorageTest, AnyTextReadsBackUnchanged) {
    // Keys and values contain the separators "%$%" and "!%#%!", or end in a part of one that the
    // following separator could complete. Control characters, multi-byte text and an empty key are
    // covered too.
    const Entries awkward = {
        {"tab\tkey", "line\nfeed"},
        {"sep%$%key", "tab!%#%!inside"},
        {"ends%$", "ends!%#%"},
        {"\x01marked", "100%"},
        {"json", "{\n\"a\": 1,\n\"b\": \"%$\"}"},
        {"plain", "Great!"},
        {"unicode", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAE \xE6\xBC\xA2"},
        {"", ""},
    };
    PersistentStorage store = open();
    saveAs(store, awkward);
    EXPECT_EQ(store.entries(), awkward);
    EXPECT_EQ(open().entries(), awkward);
    // Ordinary text is stored as it is, even when it ends in "!": key, "!%#%!", value, "%$%".
    EXPECT_NE(plainText(1).find("plain!%#%!Great!%$%"), std::string::npos);
}

// A text written in place is the same as one set: a new key is lowered, a key held takes the new
// text over its old one, and a key that held none holds the text.
TEST_F(PersistentStorageTest, ATextWrittenInPlaceReadsAsOneSet) {
    PersistentStorage store = open();
    store.setText("State", "a state longer than a short text");
    store.setString("none", std::nullopt);
    store.setText("NONE", "now some");
    store.setText("state", "shorter");
    EXPECT_EQ(store.stringForKey("STATE"), "shorter");
    EXPECT_EQ(store.stringForKey("none"), "now some");
    // "State" and "state" are one key, as are "none" and "NONE", so four calls leave two entries.
    EXPECT_EQ(store.entries().size(), 2u);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(open().entries(), store.entries());
}

TEST_F(PersistentStorageTest, TheSupportImportMergesOnlyAVerifiedText) {
    PersistentStorage source = open();
    source.setString("coins", "500");
    source.setString("pilot", "ace");
    std::string exported = source.exportSaveToDiskVersion2();
    // Encoding the decoded bytes again gives the same text, so the export carries no stray
    // characters or line breaks.
    EXPECT_EQ(base64::encode(*base64::decode(exported)), exported);

    // Empties the folder so that the target starts from nothing and does not load what the source
    // may have left there.
    disk->removeAll(folder);
    disk->createDirectories(folder);
    PersistentStorage target = open();
    target.setString("coins", "1");
    target.setString("kept", "yes");
    const Entries untouched = target.entries();
    auto importing = [&](std::string text) {
        overwrite(folder + "/customerSupport.txt", text);
        return target.ReadCustomerSupportGameState();
    };
    // Writes the three Base64 characters that URLs treat specially as lower-case escapes, the form
    // that the import accepts below.
    std::string escaped =
        text::replaceAll(text::replaceAll(text::replaceAll(exported, "/", "%2f"), "+", "%2b"), "=", "%3d");
    EXPECT_FALSE(importing(text::replaceAll(escaped, "%3d", "%3D") + "%3D"));
    // Encoded and scrambled correctly, but the checksum is wrong: "coins" adds up to 540 and "9"
    // to 57, so 597 would be needed where the text says 1.
    EXPECT_FALSE(importing(base64::encode(scramble("1%$%coins!%#%!9%$%"))));
    EXPECT_FALSE(importing("not base64!"));
    // Compared after the three refusals: a rejected text must leave no part of itself in the
    // store.
    EXPECT_EQ(target.entries(), untouched);
    EXPECT_TRUE(importing(escaped));
    // The import overwrites "coins", adds "pilot" and leaves "kept", a key that the imported text
    // lacks.
    EXPECT_EQ(target.entries(), (Entries{{"coins", "500"}, {"kept", "yes"}, {"pilot", "ace"}}));
}

TEST_F(PersistentStorageTest, ADisabledSaveWritesNothing) {
    EnvironmentController::addEnvironmentValueForKey("yes", "disableLocalSave");
    PersistentStorage store = open();
    store.setString("coins", "1");
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.saveToFile(folder + "/dump.txt"));
    // The folder itself is checked too, because a false result alone would not rule out a file
    // left behind.
    EXPECT_TRUE(disk->list(folder).empty());
}

TEST_F(PersistentStorageTest, TheSupportDumpIsReadable) {
    PersistentStorage store = open();
    store.setString("abc", "1");
    // The first line is the checksum, 294 for "abc" plus 49 for "1"; after it comes one line for
    // each entry, with a tab between key and value.
    EXPECT_EQ(store.stateToString(), "343\nabc\t1\n");
}

TEST_F(PersistentStorageTest, StepsBackThroughTheRotation) {
    EXPECT_EQ(PersistentStorage::previousFile("core.dmp.2.3"), "core.dmp.2.2");
    // Going back from 0 wraps round to 5, the highest number in the ring.
    EXPECT_EQ(PersistentStorage::previousFile("core.dmp.2.0"), "core.dmp.2.5");
    PersistentStorage store = open();
    saveAs(store, numbered(1));
    saveAs(store, numbered(2));
    EXPECT_EQ(store.getLastUpdatedFileInDirectory(folder, "core.dmp"), rotation(2));
}

}  // namespace
}  // namespace zorbly
