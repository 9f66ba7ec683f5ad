/*
 * Drives the file, folder and zip helpers against a test platform whose files are wrapped in a
 * layer that can fail a chosen operation. The fixture installs that layer in the world, so the
 * static helpers and the tests' own reads go through the same object. Results are checked by
 * reading files back, by listing folders and by the log. The cases include replacing writes that
 * break off midway and archive entries that point outside the target folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Platform.hpp"
#include "foundation/files/FileUtils.hpp"
#include "foundation/files/KWZipHelper.hpp"
#include "foundation/files/SystemHelper.hpp"
#include "foundation/files/ZipBuilder.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using testing_support::FaultyFileSystem;
using Names = std::vector<std::string>;

// The wrapper is handed back twice: inside the platform for the world to use, and through the
// parameter so that the test can order failures on the same object.
engine::Platform withFaultyFiles(std::shared_ptr<FaultyFileSystem>& faulty) {
    engine::Platform platform = engine::Platform::forTests();
    faulty = std::make_shared<FaultyFileSystem>(platform.files);
    platform.files = faulty;
    return platform;
}

class FileHelpersTest : public ::testing::Test {
protected:
    // Must stay above logged, whose initialiser fills it. Declared below, it would be constructed
    // as an empty pointer after that assignment, and files would refer to nothing.
    std::shared_ptr<FaultyFileSystem> faulty;
    testing_support::LoggedWorld logged{withFaultyFiles(faulty)};
    engine::FileSystem& files = *faulty;
    // Ends with a slash, so names are appended directly. Calls that want the bare folder cut off
    // the last character.
    std::string folder = SystemHelper::documentsDirectory();

    // The marker keeps a missing file apart from an empty one and shows up in a failed comparison.
    std::string contents(const std::string& name) { return files.read(folder + name).value_or("<missing>"); }
};

TEST_F(FileHelpersTest, ReplacingWriteLeavesOnlyTheTarget) {
    std::string path = SystemHelper::documentFilePath("core.dmp");
    EXPECT_EQ(path, folder + "core.dmp");
    ASSERT_TRUE(SystemHelper::saveStringToFile("old", path));
    ASSERT_TRUE(SystemHelper::saveStringToFile("new", path));
    EXPECT_EQ(contents("core.dmp"), "new");
    // The listing would also show a temporary file left behind by the replace.
    EXPECT_EQ(files.list(folder), Names{"core.dmp"});
    // The last argument chooses appending over replacing.
    ASSERT_TRUE(SystemHelper::writeStringToFile(path, " and more", true));
    EXPECT_EQ(contents("core.dmp"), "new and more");
    const std::uint8_t bytes[] = {1, 0, 255};
    ASSERT_TRUE(SystemHelper::writeBytesToFile(path, bytes, true));
    // The length is given because the text contains a zero byte, where a plain literal would end:
    // 12 characters and 3 bytes make 15.
    EXPECT_EQ(contents("core.dmp"), std::string("new and more\x01\x00\xff", 15));
}

TEST_F(FileHelpersTest, AFailureAtAnyStepOfAReplaceKeepsTheOldContent) {
    std::string path = SystemHelper::documentFilePath("core.dmp");
    ASSERT_TRUE(SystemHelper::saveStringToFile("old", path));
    int before = faulty->operationCount();
    ASSERT_TRUE(SystemHelper::saveStringToFile("new", path));
    // Counts the file operations of one successful replace, so the loop can fail each in turn
    // without knowing what they are.
    int steps = faulty->operationCount() - before;
    ASSERT_GT(steps, 2);
    for (int step = 1; step <= steps; ++step) {
        // An earlier round may have left the new content, so the old one is put back. The log is
        // cleared after it, so that a line found later belongs to this step.
        ASSERT_TRUE(SystemHelper::saveStringToFile("old", path));
        logged.clearLines();
        faulty->failOperation(step, engine::FileError::diskFull);
        bool saved = SystemHelper::saveStringToFile("new", path);
        // Ends the ordered failure before the file is read back, as that read goes through the
        // same layer.
        faulty->heal();
        std::string now = contents("core.dmp");
        // Whichever step fails, the file must hold one complete content, not a mixture and not
        // nothing.
        EXPECT_TRUE(now == "old" || now == "new") << "step " << step << ": " << now;
        if (!saved) {  // a failure after the rename leaves the new content, not yet known to be durable
            ASSERT_EQ(logged.lines().size(), 1u);
            EXPECT_TRUE(logged.lines()[0].text.starts_with("Error: writeStringToFile "))
                << logged.lines()[0].text;
        }
    }
}

TEST_F(FileHelpersTest, ReadingEmptyOrMissingFilesGivesNone) {
    SystemHelper::saveStringToFile("", folder + "empty");
    // An empty file gives none without a log line, while a missing one gives none and logs one
    // line.
    EXPECT_EQ(SystemHelper::stringWithContentsOfFile(folder + "empty"), std::nullopt);
    EXPECT_TRUE(logged.lines().empty());
    EXPECT_EQ(SystemHelper::stringWithContentsOfFile(folder + "missing"), std::nullopt);
    ASSERT_EQ(logged.lines().size(), 1u);
    EXPECT_TRUE(logged.lines()[0].text.starts_with("Did not find file (This message is harmless). ["));
    SystemHelper::removeFileAtPath(folder + "empty");
    SystemHelper::removeFileAtPath(folder + "missing");
    EXPECT_FALSE(files.exists(folder + "empty"));
}

TEST_F(FileHelpersTest, ListAndTextHelpers) {
    Names list{"stale"};
    // The old item is replaced, blank lines are dropped and letters become lower case. Lines are
    // split at the newline alone, so a carriage return stays in its item.
    SystemHelper::setItemsFromLinesOfText(list, "Alpha\n\nBeta\r\n");
    EXPECT_EQ(list, (Names{"alpha", "beta\r"}));
    EXPECT_EQ(SystemHelper::itemsAsText(list), "alpha\nbeta\r\n");
    EXPECT_EQ(SystemHelper::itemsAsText({}), "");
    EXPECT_EQ(SystemHelper::listToString(std::vector<int>{1, 2}), "[\"1\",\"2\"]");
    EXPECT_EQ(SystemHelper::listToString(std::vector<int>{}), "[]");
    EXPECT_EQ(SystemHelper::logList(std::vector<std::string>{"a"}), "<color=white>[\"a\"]</color>");
    // An empty list gives the type's default value, which is 0 for int.
    EXPECT_EQ(SystemHelper::randomElement(std::vector<int>{}), 0);
    EXPECT_EQ(SystemHelper::randomElement(std::vector<int>{7}), 7);
    EXPECT_TRUE(SystemHelper::stringsMatch("GoldenTicket", "goldenticket"));
    // Two absent texts match, but an absent one does not match a present one.
    EXPECT_TRUE(SystemHelper::stringsMatch(std::nullopt, std::nullopt));
    EXPECT_FALSE(SystemHelper::stringsMatch("a", std::nullopt));
}

TEST_F(FileHelpersTest, FolderOperations) {
    EXPECT_EQ(FileUtils::MakeSafeFileName("a b:c/d?e<f>g\\h*i|j\"k"), "a_b_c_d_e_f_g_h_i_j_k");
    // Parts may or may not end in a slash, and the folder for each level is created on the way.
    std::vector<std::string> parts{folder, "a/", "b"};
    FileUtils::EnsureDirectoryExists(parts);
    EXPECT_TRUE(FileUtils::DoesDirectoryExists(folder + "a"));
    EXPECT_TRUE(FileUtils::DoesDirectoryExists(folder + "a/b"));

    SystemHelper::saveStringToFile("x", folder + "a/b/file");
    SystemHelper::saveStringToFile("y", folder + "a/top");
    ASSERT_TRUE(FileUtils::CopyAll(folder + "a", folder + "copy"));
    EXPECT_EQ(contents("copy/b/file"), "x");
    EXPECT_EQ(contents("copy/top"), "y");

    // Empties the folder but keeps it. For a path that does not exist, the call below does nothing
    // and creates no folder.
    FileUtils::DeleteExistingDirectoryAtPath(folder + "a");
    EXPECT_TRUE(FileUtils::DoesDirectoryExists(folder + "a"));
    EXPECT_TRUE(files.list(folder + "a").empty());
    FileUtils::DeleteExistingDirectoryAtPath(folder + "never");
    EXPECT_FALSE(files.exists(folder + "never"));
}

TEST_F(FileHelpersTest, CopyIntoAMissingFolderCreatesItFirst) {
    SystemHelper::saveStringToFile("x", folder + "source");
    std::string target = folder + "later";
    // With the target folder missing, the first call just creates it and answers false, so the
    // copy needs a second call.
    EXPECT_FALSE(FileUtils::CopyFile(folder.substr(0, folder.size() - 1), "source", target, false));
    EXPECT_TRUE(FileUtils::DoesDirectoryExists(target));
    EXPECT_FALSE(files.exists(target + "/source"));
    EXPECT_TRUE(FileUtils::CopyFile(folder.substr(0, folder.size() - 1), "source", target, false));
    EXPECT_EQ(contents("later/source"), "x");
    // The file is already there and the last argument forbids overwriting. The next call allows it
    // but has no source.
    EXPECT_FALSE(FileUtils::CopyFile(folder.substr(0, folder.size() - 1), "source", target, false));
    EXPECT_FALSE(FileUtils::CopyFile(folder.substr(0, folder.size() - 1), "absent", target, true));
    // An existing target is not replaced: the rename is refused and the source stays for the next
    // one.
    EXPECT_FALSE(FileUtils::RenameFile(folder + "source", target + "/source"));
    EXPECT_TRUE(FileUtils::RenameFile(folder + "source", folder + "moved"));
    EXPECT_EQ(contents("moved"), "x");
}

TEST_F(FileHelpersTest, ZipEntriesStayInsideTheTargetFolder) {
    // Two entries climb out with dots, one of them from inside docs, and a third is absolute. They
    // are skipped without ending the run, so top.txt behind them is still written. Folder entries
    // are not among the names returned.
    auto archive = testing::ZipBuilder()
                       .add("docs/")
                       .add("docs/readme.txt", "hello")
                       .add("../escape.txt", "no")
                       .add("docs/../../escape2.txt", "no")
                       .add("/absolute.txt", "no")
                       .add("top.txt", "top")
                       .bytes();
    std::string out = folder + "unzipped";
    Names written = KWZipHelper::extractZipFileFromBytes(archive, "", out);
    EXPECT_EQ(written, (Names{out + "/docs/readme.txt", out + "/top.txt"}));
    EXPECT_EQ(contents("unzipped/docs/readme.txt"), "hello");
    EXPECT_FALSE(files.exists(folder + "escape.txt"));
    EXPECT_FALSE(files.exists("/absolute.txt"));

    std::string path = folder + "only-folders.zip";
    // An archive with nothing but folders is valid and gives an empty list, unlike the damaged and
    // missing ones in the next test, which throw.
    auto folders = testing::ZipBuilder().add("a/").add("a/b/").bytes();
    files.writeNew(path, std::string(folders.begin(), folders.end()));
    EXPECT_TRUE(KWZipHelper::extractZipFile(path, "", folder + "empty").empty());
}

TEST_F(FileHelpersTest, DamagedArchivesThrow) {
    // One repeated byte cannot contain the signatures that a zip archive needs.
    std::vector<std::uint8_t> garbage(100, 0x42);
    EXPECT_THROW(KWZipHelper::extractZipFileFromBytes(garbage, "", folder + "out"), std::runtime_error);
    EXPECT_THROW(KWZipHelper::extractZipFile(folder + "missing.zip", "", folder + "out"), std::runtime_error);
}

}  // namespace
}  // namespace Tarnwick
