// The program itself, started as players start it, on SDL's off-screen driver.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/ChildProgram.hpp"
#include "support/Eventually.hpp"

namespace {
namespace fs = std::filesystem;
using testing_support::readFile;

std::string suppressions(const fs::path& folder) {
    const fs::path file = folder / "driver-leaks.supp";
    std::ofstream(file) << "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libgallium\n";
    return file.string();
}

/// A copy of the program with its output in a file, ended by the test.
class Running : public testing_support::ChildProgram {
public:
    /// With `display` false, it starts with no display at all and no driver asked for.
    Running(std::vector<std::string> arguments, const fs::path& output, bool display = true)
        : ChildProgram(withProgram(std::move(arguments)), output, variables(output, display)) {
        EXPECT_TRUE(running());
    }

private:
    static std::vector<std::string> withProgram(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ZORBLY_PROGRAM);
        return arguments;
    }
    static std::vector<std::string> variables(const fs::path& output, bool display) {
        std::vector<std::string> variables;
        for (std::string& variable : inheritedEnvironment()) {
            const bool shown = variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
                               variable.starts_with("SDL_VIDEODRIVER=");
            if (!shown) variables.push_back(std::move(variable));
        }
        if (display) variables.emplace_back("SDL_VIDEODRIVER=offscreen");
        // A sanitized build checks the program for leaks at exit; the GL driver's own are excused.
        variables.emplace_back("LSAN_OPTIONS=suppressions=" + suppressions(output.parent_path()));
        return variables;
    }
};

/// Waits until `file` holds `text`, for a program that is starting.
bool waitFor(const fs::path& file, const std::string& text) {
    return testing_support::eventually([&] { return readFile(file).find(text) != std::string::npos; },
                                       testing_support::patience, {}, std::chrono::milliseconds(50));
}

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : folder_(fs::temp_directory_path() / ("zorbly-program-" + std::to_string(getpid()))) {
        fs::create_directories(folder_ / "data");
    }
    ~ProgramTest() override { fs::remove_all(folder_); }
    fs::path folder_;
    std::string data() const { return (folder_ / "data").string(); }
};
}  // namespace

TEST_F(ProgramTest, TerminatingGoesThroughQuitAndKeepsTheWindowsPlace) {
    Running game({"--data-dir", data(), "--size", "270x480"}, folder_ / "out.txt");
    ASSERT_TRUE(waitFor(folder_ / "out.txt", "drawing with")) << readFile(folder_ / "out.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(game.finish(SIGTERM), 0) << readFile(folder_ / "out.txt");
    const std::string settings = readFile(folder_ / "data/.settings");
    EXPECT_NE(settings.find("270"), std::string::npos) << settings;
}

TEST_F(ProgramTest, ASecondCopyOnTheSameDataFolderSaysSoAndStops) {
    Running first({"--data-dir", data()}, folder_ / "first.txt");
    ASSERT_TRUE(waitFor(folder_ / "first.txt", "drawing with")) << readFile(folder_ / "first.txt");
    Running second({"--data-dir", data()}, folder_ / "second.txt");
    EXPECT_EQ(second.finish(), 1);
    EXPECT_NE(readFile(folder_ / "second.txt").find("already running"), std::string::npos);
    EXPECT_EQ(first.finish(SIGINT), 0);
}

TEST_F(ProgramTest, StartingFailuresAreOneLineAndNotZero) {
    Running noContent({"--data-dir", data(), "--content", (folder_ / "nowhere").string()}, folder_ / "a.txt");
    EXPECT_EQ(noContent.finish(), 1);
    Running badOption({"--fly"}, folder_ / "b.txt");
    EXPECT_EQ(badOption.finish(), 2);
    for (const char* name : {"a.txt", "b.txt"}) {
        const std::string text = readFile(folder_ / name);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_EQ(text.rfind("zorbly: ", 0), 0u) << text;
    }
    // With no display SDL would fall back on a driver that shows nothing; the program refuses it.
    Running noDisplay({"--data-dir", data()}, folder_ / "c.txt", false);
    EXPECT_EQ(noDisplay.finish(), 1);
    EXPECT_NE(readFile(folder_ / "c.txt").find("zorbly: no display"), std::string::npos)
        << readFile(folder_ / "c.txt");
}

// A value the content cannot take, in a panel that the main scene holds: the program says what and
// where, on standard error (and over the window where the display can show a box), and stops with 1
// rather than show a black window for ever.
TEST_F(ProgramTest, BrokenContentIsNamedAndStopsTheGame) {
    const fs::path content = folder_ / "content";
    ASSERT_NE(std::getenv("ZORBLY_CONTENT"), nullptr);
    fs::copy(std::getenv("ZORBLY_CONTENT"), content, fs::copy_options::recursive);
    const fs::path panel = content / "ui/panels/CreditsBackButton.jsonc";
    std::string text = readFile(panel);
    const auto at = text.find("\"sizeDelta\": [240, 96]");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string("\"sizeDelta\": [240, 96]").size(), "\"sizeDelta\": \"wide\"");
    std::ofstream(panel) << text;

    Running game({"--data-dir", data(), "--content", content.string()}, folder_ / "out.txt");
    EXPECT_EQ(game.finishWithin(60), 1) << readFile(folder_ / "out.txt");
    const std::string out = readFile(folder_ / "out.txt");
    EXPECT_NE(out.find("zorbly: the game's content is broken, so the game stops:"), std::string::npos) << out;
    EXPECT_NE(out.find(panel.string() + ":"), std::string::npos) << out;
}
