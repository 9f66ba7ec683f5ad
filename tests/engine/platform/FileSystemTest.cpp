/*
 * Checks the local file system against a real temporary folder, then its replace operation under
 * injected faults. The first group covers everyday use and the error values that take the place of
 * exceptions. The second group first counts the steps of an undisturbed replace and then lets
 * chosen ones fail. After each fault the file must hold the whole old content or the whole new
 * content, and no temporary file may remain beside it.
 */
#include "engine/platform/FileSystem.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FaultyFileSystem.hpp"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::FaultyFileSystem;
using testing_support::FileOperation;

// Gives each test a fresh folder of its own, so files left by one test cannot change the listings
// of another.
class LocalFiles : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::shared_ptr<FileSystem> files = makeLocalFileSystem();
};

TEST_F(LocalFiles, WritesAppendsReadsAndLists) {
    const auto path = folder / "notes.txt";
    EXPECT_EQ(files->writeNew(path, "one"), FileError::none);
    EXPECT_EQ(files->writeNew(path, "+two", true), FileError::none);
    // The length is passed because the text starts with a zero byte; without it the string would
    // end there and be empty.
    EXPECT_EQ(files->writeNew(folder / ".hidden", std::string("\0\xff", 2)), FileError::none);
    EXPECT_EQ(files->createDirectories(folder / "a/b"), FileError::none);

    EXPECT_EQ(files->read(path), "one+two");
    EXPECT_EQ(files->read(folder / ".hidden"), std::string("\0\xff", 2));
    EXPECT_EQ(files->size(path), 7u);
    // The list holds bare names in sorted order, includes hidden files and does not descend: of
    // "a/b" only "a" appears.
    EXPECT_THAT(files->list(folder.path()), ElementsAre(".hidden", "a", "notes.txt"));
    EXPECT_TRUE(files->isDirectory(folder / "a/b"));
    EXPECT_FALSE(files->isDirectory(path));
    // Without the append flag an existing file is overwritten, not extended.
    EXPECT_EQ(files->writeNew(path, "three"), FileError::none);
    EXPECT_EQ(files->read(path), "three");
}

TEST_F(LocalFiles, ReportsMissingThingsWithoutThrowing) {
    const auto missing = folder / "nothing/here";
    EXPECT_FALSE(files->exists(missing));
    EXPECT_EQ(files->read(missing), std::nullopt);
    EXPECT_EQ(files->read(folder.path()), std::nullopt);  // a folder is not a file
    EXPECT_EQ(files->size(missing), std::nullopt);
    EXPECT_EQ(files->modifiedTime(missing), std::nullopt);
    EXPECT_TRUE(files->list(missing).empty());
    // The parent folder is missing too, and writing does not create it.
    EXPECT_EQ(files->writeNew(missing, "x"), FileError::notFound);
    EXPECT_EQ(files->remove(missing), FileError::notFound);
    EXPECT_EQ(files->rename(missing, folder / "other"), FileError::notFound);
    // Unlike remove, removeAll counts a path that is already gone as success, since the wanted
    // state is reached.
    EXPECT_EQ(files->removeAll(missing), FileError::none);
}

TEST_F(LocalFiles, RemovesFilesAndWholeFolders) {
    files->createDirectories(folder / "cache/deep");
    files->writeNew(folder / "cache/deep/file", "x");
    files->writeNew(folder / "single", "x");

    EXPECT_EQ(files->remove(folder / "single"), FileError::none);
    EXPECT_NE(files->remove(folder / "cache"), FileError::none);  // not empty
    EXPECT_EQ(files->removeAll(folder / "cache"), FileError::none);
    EXPECT_TRUE(files->list(folder.path()).empty());
}

TEST_F(LocalFiles, SetsAndReadsModifiedTimesToTheTick) {
    const auto path = folder / "save";
    files->writeNew(path, "x");
    // The first time has a fraction of a second, which a store of whole seconds would lose; the
    // second lies one day before 1970 and so has a negative count of seconds.
    for (const auto time : {DateTime::fromUnixSeconds(1'500'000'000) + TimeSpan::fromTicks(1234567),
                            DateTime::fromUnixSeconds(-86'400)}) {
        EXPECT_EQ(files->setModifiedTime(path, time), FileError::none);
        EXPECT_EQ(files->modifiedTime(path), time);
    }
}

TEST_F(LocalFiles, ReplaceWritesWholeAndLeavesNoTemporaryFile) {
    const auto path = folder / "core.dmp";
    EXPECT_EQ(files->replace(path, "first"), FileError::none);
    EXPECT_EQ(files->replace(path, "second"), FileError::none);
    EXPECT_EQ(files->read(path), "second");
    // The second replace ran over an existing file, and still the target is the only name left.
    EXPECT_THAT(files->list(folder.path()), ElementsAre("core.dmp"));
}

// Runs one replace over a file holding "old" and reports what became of it.
struct ReplaceOutcome {
    // What the replace itself returned; the content and names are read afterwards, once the faults
    // are lifted.
    FileError error;
    std::optional<std::string> content;
    std::vector<std::string> names;
};

ReplaceOutcome replaceWith(const std::function<void(FaultyFileSystem&)>& sabotage) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    files.writeNew(folder / "settings", "old");
    // The faults are set only after the old file is written, so that they strike the replace and
    // not the preparation.
    sabotage(files);
    const FileError error = files.replace(folder / "settings", "new content");
    // Healed first, because the reads that follow go through the same faulty file system and could
    // fail as well. They must also happen here, before the temporary folder is destroyed on
    // return.
    files.heal();
    return {error, files.read(folder / "settings"), files.list(folder.path())};
}

TEST(ReplaceUnderFaults, EveryFailedStepLeavesTheOldContentOrTheWholeNewOne) {
    FaultyFileSystem counter;
    TemporaryFolder scratch;
    // A trial run without faults, only to learn how many steps a replace takes, so the loop below
    // follows if that number changes.
    counter.replace(scratch / "settings", "new content");
    const int steps = counter.operationCount();
    ASSERT_GE(steps, 4);  // write, flush, rename, flush the folder

    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(fmt::format("failing step {}", failing));
        const auto outcome = replaceWith([&](FaultyFileSystem& files) { files.failOperation(failing); });
        // Every step counts, even one after the rename: the new content is then in place, but the
        // caller must still hear of the failure.
        EXPECT_NE(outcome.error, FileError::none);
        EXPECT_THAT(outcome.content, ::testing::AnyOf(std::optional<std::string>("old"),
                                                      std::optional<std::string>("new content")));
        // A failed replace must clear away its temporary file, which would show up here as a
        // second name.
        EXPECT_THAT(outcome.names, ElementsAre("settings"));
    }
}

TEST(ReplaceUnderFaults, KeepsTheOldContentUntilTheRenameAndReportsALaterFailure) {
    const auto noRename =
        replaceWith([](FaultyFileSystem& files) { files.failEvery(FileOperation::rename); });
    // The new content reaches the target's name only through the rename, so without it the old
    // file is untouched.
    EXPECT_EQ(noRename.content, "old");

    // A failed flush of the file itself must stop the rename: the data may not be on the disk.
    const auto noFlush =
        replaceWith([](FaultyFileSystem& files) { files.failEvery(FileOperation::flushToDisk); });
    EXPECT_EQ(noFlush.content, "old");

    const auto folderNotFlushed =
        replaceWith([](FaultyFileSystem& files) { files.failOperation(4); });  // the last step
    // Flushing the folder comes after the rename, so the new content is visible, yet the error
    // says that the rename may not have reached the disk.
    EXPECT_EQ(folderNotFlushed.error, FileError::ioError);
    EXPECT_EQ(folderNotFlushed.content, "new content");
}

TEST(ReplaceUnderFaults, AFullDiskLeavesTheOldContentAndNoHalfFile) {
    // The new content has 11 bytes, so with room for only 4 the write breaks off part-way.
    const auto outcome = replaceWith([](FaultyFileSystem& files) { files.diskFullAfter(4); });
    EXPECT_EQ(outcome.error, FileError::diskFull);
    EXPECT_EQ(outcome.content, "old");
    EXPECT_THAT(outcome.names, ElementsAre("settings"));
}

}  // namespace
}  // namespace engine
