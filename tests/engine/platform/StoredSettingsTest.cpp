/*
 * Checks that stored settings survive a launch, a damaged file and a failed write. Values live in
 * memory and reach the file on a flush or on destruction; each new launch is imitated by opening
 * another object over the same path. A faulty file system stands in for the real one, so that
 * writes can be made to fail and file access can be counted. The in-memory tests run without a
 * settings file and also check that a key already held costs no allocation.
 */
#include "engine/platform/StoredSettings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "support/AllocationCounter.hpp"
#include "support/FaultyFileSystem.hpp"

namespace engine {
namespace {

using testing_support::FaultyFileSystem;
using testing_support::FileOperation;

class StoredSettingsFile : public ::testing::Test {
protected:
    // Each call reads the file afresh, so it shows what is on the disk and not what another open
    // object holds in memory.
    std::unique_ptr<StoredSettings> open() { return std::make_unique<StoredSettings>(files, path, log); }

    // Must stay ahead of the path, which is built from it: members are initialised in the order of
    // their declaration.
    TemporaryFolder folder;
    std::string path = folder / ".settings";
    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(StoredSettingsFile, KeepsEveryKindOfValueAcrossLaunches) {
    using namespace std::string_literals;
    // Holds the characters that separate fields and lines in the file, and a backslash followed by
    // t that must not come back as a tab. The s suffix keeps the zero byte, at which a plain
    // literal would end.
    const std::string awkward = "tab\tline\nreturn\rback\\slash\\t \0 \xe2\x82\xac"s;
    {
        auto settings = open();
        settings->setInt("ExplosionQuality", -7);
        settings->setInt("explosionquality", 2);  // keys are case-sensitive
        settings->setFloat("volume", 0.1f);
        settings->setFloat("huge", std::numeric_limits<float>::max());
        settings->setString("VANTOR_PLAYER_LANGUAGE", "French");
        settings->setString("empty", "");
        settings->setString(awkward, awkward);
        EXPECT_TRUE(settings->flush());
    }
    const auto settings = open();
    EXPECT_EQ(settings->getInt("ExplosionQuality"), -7);
    EXPECT_EQ(settings->getInt("explosionquality"), 2);
    // Compared exactly, so the file must hold enough digits to give back the very same float.
    EXPECT_EQ(settings->getFloat("volume"), 0.1f);
    EXPECT_EQ(settings->getFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(settings->getString("VANTOR_PLAYER_LANGUAGE"), "French");
    EXPECT_TRUE(settings->hasKey("empty"));
    EXPECT_EQ(settings->getString("empty", "fallback"), "");
    EXPECT_EQ(settings->getString(awkward), awkward);
    EXPECT_EQ(log->count(LogKind::warning), 0u);
}

TEST_F(StoredSettingsFile, AValueReadAsAnotherKindOrMissingGivesTheFallback) {
    const auto settings = open();
    settings->setInt("count", 3);
    settings->setFloat("ratio", 0.5f);
    // Kinds are not converted: the whole number 3 read as a float gives the fallback -1 and not
    // 3.0.
    EXPECT_EQ(settings->getFloat("count", -1), -1);
    EXPECT_EQ(settings->getString("count", "none"), "none");
    EXPECT_EQ(settings->getInt("ratio", -1), -1);
    EXPECT_EQ(settings->getInt("missing", 9), 9);
    EXPECT_FALSE(settings->hasKey("Count"));
}

TEST_F(StoredSettingsFile, WritesOnFlushOrWhenDestroyedAndRemembersDeletions) {
    auto settings = open();
    settings->setInt("a", 1);
    settings->setInt("b", 2);
    EXPECT_FALSE(files->exists(path));  // nothing is written before a flush
    EXPECT_TRUE(settings->hasPendingChanges());
    settings->flush();
    EXPECT_FALSE(settings->hasPendingChanges());

    settings->deleteKey("a");
    // Destroys the object without a flush; the deletion must reach the file all the same.
    settings.reset();
    EXPECT_FALSE(open()->hasKey("a"));
    EXPECT_EQ(open()->getInt("b"), 2);

    settings = open();
    settings->deleteAll();
    settings->flush();
    EXPECT_FALSE(open()->hasKey("b"));
}

// The damaged file is kept aside before the defaults are written where it was: each one in turn.
TEST_F(StoredSettingsFile, ADamagedFileGivesTheDefaultsAndAWarningAndIsKept) {
    const std::vector<std::string> damaged = {
        "",                                  // empty
        "garbage",                           // no header
        "zorbly settings 1\ni\tcount\t3\n",  // cut short before the last line
        "zorbly settings 1\ni\tcount\tthree\nend\n",
        "zorbly settings 1\nx\tcount\t3\nend\n",  // unknown kind
        "zorbly settings 1\ns\tname\tbad\\q\nend\n",
        "zorbly settings 1\ni count 3\nend\n",
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        files->writeNew(path, text);
        // The log is shared by all rounds, so each round compares with the count it started from.
        const auto before = log->count(LogKind::warning);
        const auto settings = open();
        EXPECT_FALSE(settings->hasKey("count"));
        EXPECT_FALSE(settings->hasKey("name"));
        EXPECT_EQ(log->count(LogKind::warning), before + 1);
        // Opening alone moves the damaged file away, before any value is set.
        EXPECT_FALSE(files->exists(path));
    }
    EXPECT_EQ(files->read(path + ".damaged"), damaged[0]);
    // The first copy has no number and the next ones count from 2, so ".damaged-2" holds
    // damaged[1] and the last, ".damaged-7", holds damaged[6]. No copy may overwrite an earlier
    // one.
    for (std::size_t copy = 2; copy <= damaged.size(); ++copy)
        EXPECT_EQ(files->read(path + ".damaged-" + std::to_string(copy)), damaged[copy - 1]);
    auto settings = open();
    settings->setInt("count", 4);
    settings->flush();
    EXPECT_EQ(open()->getInt("count"), 4);  // the next write mends the file
}

TEST_F(StoredSettingsFile, AFailedWriteKeepsTheChangesPendingAndTheOldFile) {
    auto settings = open();
    settings->setString("language", "German");
    settings->flush();

    settings->setString("language", "Dutch");
    // The new content is written elsewhere first and takes the file's place by a rename, so this
    // fails at the last moment before the old file would be lost.
    files->failEvery(FileOperation::rename);
    EXPECT_FALSE(settings->flush());
    EXPECT_TRUE(settings->hasPendingChanges());
    EXPECT_EQ(log->count(LogKind::warning), 1u);
    // A second object reads the disk, where "German" still stands, while the first one holds
    // "Dutch" in memory.
    EXPECT_EQ(open()->getString("language"), "German");

    files->heal();
    // The change is not set again: it stayed pending, and a second flush is enough to save it.
    EXPECT_TRUE(settings->flush());
    EXPECT_EQ(open()->getString("language"), "Dutch");
}

TEST(StoredSettingsInMemory, NeverTouchesAFile) {
    auto files = std::make_shared<FaultyFileSystem>();
    {
        StoredSettings settings(files, "", nullptr);
        settings.setInt("a", 1);
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(settings.getInt("a"), 1);
    }
    // Checked after the block, because destroying the settings is also a moment at which changes
    // could be written.
    EXPECT_EQ(files->operationCount(), 0);
}

TEST(StoredSettingsInMemory, AKeyAlreadyHeldIsReadAndWrittenWithoutATextMadeForIt) {
    StoredSettings settings(std::make_shared<FaultyFileSystem>(), "", nullptr);
    // At 32 characters it is too long for the buffer inside a std::string of the common libraries,
    // so any string made from it would allocate and be counted.
    constexpr std::string_view key = "a key longer than any short text";
    // The first store has to keep its own copy of the key and may allocate, so it comes before the
    // counter starts.
    settings.setInt(key, 1);
    const testing_support::AllocationCounter allocations;
    settings.setInt(key, settings.getInt(key) + 1);
    EXPECT_TRUE(settings.hasKey(key));
    // The value is held as a whole number, so this also covers the path to the fallback, which
    // must not allocate either.
    EXPECT_EQ(settings.getFloat(key, -1), -1);
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_EQ(settings.getInt(key), 2);
    settings.deleteKey(key);
    EXPECT_FALSE(settings.hasKey(key));
}

}  // namespace
}  // namespace engine
