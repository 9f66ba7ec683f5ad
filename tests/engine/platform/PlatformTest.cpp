/*
 * Checks the two ways to assemble a whole platform: one for tests, with a manual clock and no
 * network, and one for the real machine. The tests drive the assembled parts together, since the
 * point is how they are connected: which folder they share, which clock they read and where
 * settings end up. Temporary folders and a scoped environment variable keep the real user's data
 * out of it. A second launch is imitated by building another platform over the same folder.
 */
#include "engine/platform/Platform.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Background.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"

namespace engine {
namespace {

// Sets an environment variable for the scope's life.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // Copied before setenv runs, which may invalidate the text that getenv returned.
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that did not exist before is removed again, which is not the same as setting it
    // to empty text.
    ~ScopedVariable() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }
    // A copy would restore the variable a second time, perhaps after someone else had set it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(PlatformForTests, IsDeterministicOfflineAndCleansUpItsFolder) {
    std::string folder;
    {
        const Platform platform = Platform::forTests();
        // Copied out, because the path is needed once more after the platform is gone.
        folder = platform.dataFolder;
        EXPECT_TRUE(platform.files->isDirectory(folder));
        EXPECT_EQ(platform.clock->utcNow(), DateTime::fromUnixSeconds(Platform::testStartUnixSeconds));
        EXPECT_EQ(platform.clock->realtime(), 0.0);
        platform.manualClock->advance(2);
        // Both pointers lead to the same clock, so an advance through one shows in the other.
        EXPECT_EQ(platform.clock->realtime(), 2.0);
        // Sent after the clock was moved by 2 seconds, so the body checked below is the test start
        // plus 2.
        const auto clockRequest = platform.web->send({.url = "clock:"});

        int runs = 0;
        platform.background->post([&] { ++runs; });
        EXPECT_EQ(runs, 1);

        const auto request = platform.web->send({.url = "https://example.test/"});
        // Requests are completed by polling, so the results are read only after this call.
        platform.web->poll();
        ASSERT_TRUE(request->isDone());
        EXPECT_TRUE(request->result().connectionFailed);
        EXPECT_EQ(clockRequest->result().body, std::to_string(Platform::testStartUnixSeconds + 2));
        EXPECT_FALSE(platform.links->open("https://example.test/"));

        platform.settings->setInt("kept", 1);
        platform.settings->flush();
        EXPECT_TRUE(platform.files->list(folder).empty());  // settings stay in memory
    }
    // The platform owns its temporary folder and must remove it when destroyed.
    EXPECT_FALSE(makeLocalFileSystem()->exists(folder));
}

TEST(PlatformForThisMachine, MakesTheXdgDataFolderAndKeepsSettingsHiddenInIt) {
    TemporaryFolder home;
    // Must stay in force for both launches below. Being declared after the folder, it is undone
    // before the folder is deleted.
    const ScopedVariable xdg("XDG_DATA_HOME", home.path());
    const auto files = makeLocalFileSystem();
    files->createDirectories(home / "game/content");
    // The file lies beside the content folder here; the next test puts it inside instead.
    files->writeNew(home / "game/deployment.conf", "analyticsHost = beside\n");
    {
        const Platform platform = Platform::forThisMachine("", home / "game/content", {"zorbly"});
        platform.log->setEcho(false);
        // The folder is made under the path in XDG_DATA_HOME, which points into the temporary
        // folder.
        EXPECT_EQ(platform.dataFolder, home / "zorbly");
        EXPECT_TRUE(files->isDirectory(platform.dataFolder));
        EXPECT_EQ(platform.deployment.get("analyticsHost"), "beside");
        EXPECT_EQ(platform.device.arguments, std::vector<std::string>{"zorbly"});
        platform.settings->setString("VANTOR_PLAYER_LANGUAGE", "Dutch");
        platform.settings->flush();
    }
    // Whatever the platform leaves in the data folder must have a name that starts with a dot, so
    // that it stays out of ordinary listings.
    for (const auto& name : files->list(home / "zorbly")) EXPECT_EQ(name.front(), '.') << name;
    // The first platform was destroyed with its block, so "Dutch" can only come from the disk.
    const auto again = Platform::forThisMachine("", home / "game/content", {});
    again.log->setEcho(false);
    EXPECT_EQ(again.settings->getString("VANTOR_PLAYER_LANGUAGE"), "Dutch");
}

TEST(PlatformForThisMachine, TakesAGivenDataFolderAndDeploymentInsideTheContent) {
    TemporaryFolder root;
    const auto files = makeLocalFileSystem();
    files->createDirectories(root / "content");
    files->writeNew(root / "content/deployment.conf", "analyticsHost = inside\n");

    const auto platform = Platform::forThisMachine(root / "data/nested", root / "content", {});
    platform.log->setEcho(false);

    // Neither "data" nor "nested" existed, so the missing parents must be made as well.
    EXPECT_TRUE(files->isDirectory(root / "data/nested"));
    EXPECT_EQ(platform.deployment.get("analyticsHost"), "inside");
}

}  // namespace
}  // namespace engine
