#include "config/PersistentStorage.hpp"

#include <gtest/gtest.h>

#include "config/Base64.hpp"
#include "config/ConfigTest.hpp"
#include "config/EnvironmentController.hpp"
#include "config/MemoryFileSystem.hpp"
#include "config/TextHelpers.hpp"

namespace zorbly {
namespace {

using Entries = PersistentStorage::Entries;

class PersistentStorageTest : public testing::ConfigTest {
protected:
    std::shared_ptr<testing::MemoryFileSystem> files = std::make_shared<testing::MemoryFileSystem>();
    const std::string base = "/data/core.dmp";

    PersistentStorage open() { return PersistentStorage(files, base, SaveScrambleKeys::defaults()); }
    std::string rotation(int index) const { return base + ".2." + std::to_string(index); }
    static std::string scramble(std::string_view plain) { return PersistentStorage::obfuscate(plain, key()); }
    std::string plainText(int index) const {
        return PersistentStorage::unobfuscate(files->files.at(rotation(index)).bytes, key());
    }
    static std::string key() { return text::lowercase(SaveScrambleKeys::defaults().version2); }
    /// Saves the entries as the next file, one second after the last.
    bool trySave(PersistentStorage& store, const Entries& entries) {
        for (const auto& [key, value] : entries) store.setString(key, value);
        files->now = files->now + engine::TimeSpan::fromSeconds(1);
        return store.save();
    }
    void saveAs(PersistentStorage& store, const Entries& entries) { ASSERT_TRUE(trySave(store, entries)); }
    static Entries numbered(int n) {
        return {{"coins", std::to_string(n)}, {"save", "number " + std::to_string(n)}};
    }
};

TEST_F(PersistentStorageTest, WritesTheChecksummedLayoutAndReadsItBack) {
    PersistentStorage store = open();
    ASSERT_TRUE(store.save());
    EXPECT_EQ(plainText(1), "0%$%");
    EXPECT_TRUE(open().entries().empty());

    EXPECT_EQ(PersistentStorage::checksumForString("abc") + PersistentStorage::checksumForString("1"), 343);
    store.setString("playerWallet", "12");
    store.setString("nothing", std::nullopt);
    store.setString("word", "twelve");
    store.setFloat("ratio", 0.25f);
    EXPECT_EQ(store.stringForKey("PLAYERWALLET"), "12");
    EXPECT_EQ(store.allKeys(), (std::vector<std::string>{"nothing", "playerwallet", "ratio", "word"}));
    EXPECT_EQ(store.stringForKey("nothing", "fallback"), std::nullopt);
    EXPECT_EQ(store.intForKey("nothing", 7), 7);
    EXPECT_EQ(store.intForKey("word", 7), 0);
    EXPECT_EQ(store.intForKey("absent", 7), 7);
    ASSERT_TRUE(store.save());

    PersistentStorage reloaded = open();
    EXPECT_EQ(reloaded.stringForKey("nothing"), "");
    EXPECT_EQ(reloaded.floatForKey("ratio", 0), 0.25f);
    EXPECT_EQ(reloaded.intForKey("playerwallet", 0), 12);
}

TEST_F(PersistentStorageTest, SavesRotateAndANewStoreReadsTheNewest) {
    PersistentStorage store = open();
    for (int n = 1; n <= 3; ++n) saveAs(store, numbered(n));
    EXPECT_EQ(store.fileIndex(), 3);
    EXPECT_TRUE(files->exists(rotation(1)) && files->exists(rotation(3)) && !files->exists(rotation(4)));
    PersistentStorage next = open();
    EXPECT_EQ(next.entries(), numbered(3));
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
    files->files[rotation(1)].bytes = "garbage";
    clearLog();
    EXPECT_EQ(open().entries(), numbered(2));
    EXPECT_EQ(countLogged("BAD FILE, CHECKING THE NEXT ONE"), 1);
}

TEST_F(PersistentStorageTest, TheLastSaveWinsWithinOneClockTickAndWhenTheClockGoesBack) {
    PersistentStorage store = open();
    saveAs(store, numbered(1));
    store.setString("coins", "2");
    ASSERT_TRUE(store.save());  // same tick
    EXPECT_EQ(open().stringForKey("coins"), "2");
    files->now = files->now + engine::TimeSpan::fromSeconds(-3600);
    store.setString("coins", "3");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(open().stringForKey("coins"), "3");
}

TEST_F(PersistentStorageTest, EveryFailedStepOfASaveLeavesTheOldOrTheNewSave) {
    const Entries before = numbered(1), after = {{"coins", "2"}, {"save", "number 2"}, {"extra", "x"}};
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        files = std::make_shared<testing::MemoryFileSystem>();
        PersistentStorage store = open();
        saveAs(store, before);
        files->failAt = files->operations + step;
        trySave(store, after);
        Entries loaded = open().entries();
        EXPECT_TRUE(loaded == before || loaded == after);
        if (files->operations <= files->failAt) break;  // the save ran without meeting the fault
    }
}

TEST_F(PersistentStorageTest, AFullDiskLeavesTheOldSave) {
    PersistentStorage store = open();
    saveAs(store, numbered(1));
    files->freeSpace = files->files.at(rotation(1)).bytes.size() + 10;
    EXPECT_FALSE(trySave(store, {{"long", std::string(500, 'x')}}));
    EXPECT_EQ(open().entries(), numbered(1));
}

TEST_F(PersistentStorageTest, AnyOneDamagedFileCostsAtMostThatSave) {
    const std::vector<std::function<void(std::string&)>> damages = {
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 1); },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes = "garbage without any separator"; },
        [](std::string& bytes) { bytes = scramble("coins!%#%!9%$%"); },
    };
    for (std::size_t damage = 0; damage < damages.size(); ++damage) {
        for (int victim = 0; victim <= PersistentStorage::rollingFileCount; ++victim) {
            SCOPED_TRACE(::testing::Message() << "damage " << damage << ", file " << victim);
            files = std::make_shared<testing::MemoryFileSystem>();
            PersistentStorage store = open();
            for (int n = 1; n <= 6; ++n) saveAs(store, numbered(n));  // files 1..5 and 0 hold saves 1..6
            damages[damage](files->files[rotation(victim)].bytes);
            int newestGood = victim == 0 ? 5 : 6;
            EXPECT_EQ(open().entries(), numbered(newestGood));
        }
    }
}

TEST_F(PersistentStorageTest, EveryRotationFileIsTriedBeforeTheOlderSingleFile) {
    PersistentStorage store = open();
    saveAs(store, numbered(1));
    store.saveToDiskVersion1();
    for (int n = 2; n <= 6; ++n) saveAs(store, numbered(n));
    for (int index : {0, 2, 3, 4, 5}) files->files[rotation(index)].bytes = "x";
    EXPECT_EQ(open().entries(), numbered(1));  // the sixth try, file 1
    files->files[rotation(1)].bytes = "x";
    EXPECT_EQ(open().entries(), numbered(1));  // the single file
    files->files.erase(base + ".1");
    EXPECT_TRUE(open().entries().empty());
}

TEST_F(PersistentStorageTest, AnyTextReadsBackUnchanged) {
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
    EXPECT_NE(plainText(1).find("plain!%#%!Great!%$%"), std::string::npos);
}

TEST_F(PersistentStorageTest, TheSupportImportMergesOnlyAVerifiedText) {
    PersistentStorage source = open();
    source.setString("coins", "500");
    source.setString("pilot", "ace");
    std::string exported = source.exportSaveToDiskVersion2();
    EXPECT_EQ(base64::encode(*base64::decode(exported)), exported);

    files = std::make_shared<testing::MemoryFileSystem>();
    PersistentStorage target = open();
    target.setString("coins", "1");
    target.setString("kept", "yes");
    const Entries untouched = target.entries();
    auto importing = [&](std::string text) {
        files->files["/data/customerSupport.txt"].bytes = std::move(text);
        return target.ReadCustomerSupportGameState();
    };
    std::string escaped =
        text::replaceAll(text::replaceAll(text::replaceAll(exported, "/", "%2f"), "+", "%2b"), "=", "%3d");
    EXPECT_FALSE(importing(text::replaceAll(escaped, "%3d", "%3D") + "%3D"));
    EXPECT_FALSE(importing(base64::encode(scramble("1%$%coins!%#%!9%$%"))));
    EXPECT_FALSE(importing("not base64!"));
    EXPECT_EQ(target.entries(), untouched);
    EXPECT_TRUE(importing(escaped));
    EXPECT_EQ(target.entries(), (Entries{{"coins", "500"}, {"kept", "yes"}, {"pilot", "ace"}}));
}

TEST_F(PersistentStorageTest, ADisabledSaveWritesNothing) {
    EnvironmentController::addEnvironmentValueForKey("yes", "disableLocalSave");
    PersistentStorage store = open();
    store.setString("coins", "1");
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.saveToFile("/data/dump.txt"));
    EXPECT_TRUE(files->files.empty());
}

TEST_F(PersistentStorageTest, TheSupportDumpIsReadable) {
    PersistentStorage store = open();
    store.setString("abc", "1");
    EXPECT_EQ(store.stateToString(), "343\nabc\t1\n");
}

TEST_F(PersistentStorageTest, StepsBackThroughTheRotation) {
    EXPECT_EQ(PersistentStorage::previousFile("core.dmp.2.3"), "core.dmp.2.2");
    EXPECT_EQ(PersistentStorage::previousFile("core.dmp.2.0"), "core.dmp.2.5");
    PersistentStorage store = open();
    saveAs(store, numbered(1));
    saveAs(store, numbered(2));
    EXPECT_EQ(store.getLastUpdatedFileInDirectory("/data", "core.dmp"), rotation(2));
}

}  // namespace
}  // namespace zorbly
