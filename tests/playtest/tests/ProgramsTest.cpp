// The playtest program and the game itself, started as programs.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.hpp"
#include "support/ChildProgram.hpp"
#include "support/Eventually.hpp"

namespace {
namespace fs = std::filesystem;
using testing_support::readFile;

/// A program started with its output in a file and these variables added; ended by the test.
class Started : public testing_support::ChildProgram {
public:
    Started(std::vector<std::string> argv, const fs::path& output, std::vector<std::string> variables = {})
        : ChildProgram(std::move(argv), output, withInherited(std::move(variables))) {}

private:
    static std::vector<std::string> withInherited(std::vector<std::string> variables) {
        for (std::string& variable : inheritedEnvironment()) variables.push_back(std::move(variable));
        return variables;
    }
};

/// Waits for what the game or the screen does: as long as a loaded machine may take, checking every
/// tenth of a second.
bool waitUntil(const std::function<bool()>& done) {
    return testing_support::eventually(done, testing_support::patience, {}, std::chrono::milliseconds(100));
}

bool onPath(const std::string& program) {
    std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');)
        if (access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

class ProgramsTest : public ::testing::Test {
protected:
    ProgramsTest() : folder_(fs::temp_directory_path() / ("zorbly-programs-" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
    }
    ~ProgramsTest() override { fs::remove_all(folder_); }

    /// A virtual screen of `size` ("WxH") on a display of its own, and the variables that put a
    /// program on it; none when the screen did not come up. The server takes the first display
    /// that no other holds and writes its number once it takes connections: a number of our own
    /// choosing could be another server's, whose screen the test would then be reading.
    std::vector<std::string> startScreen(const std::string& size,
                                         const std::vector<std::string>& options = {}) {
        std::vector<std::string> argv = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp"};
        argv.insert(argv.end(), {"-screen", "0", size + "x24"});
        argv.insert(argv.end(), options.begin(), options.end());
        server_ = std::make_unique<Started>(argv, folder_ / "xvfb.txt");
        std::string display;
        const auto numbered = [&] {
            std::istringstream lines(readFile(folder_ / "xvfb.txt"));
            for (std::string line; std::getline(lines, line);)
                if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                    display = ":" + line;
            return !display.empty();
        };
        if (!server_->running() || !waitUntil(numbered)) return {};
        // A sanitized build checks the game for leaks at exit; the GL driver's and the desktop bus's
        // own are excused.
        std::ofstream(folder_ / "leaks.supp")
            << "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libgallium\n"
            << "leak:libfontconfig\nleak:libdbus\n";
        return {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
                "LSAN_OPTIONS=suppressions=" + (folder_ / "leaks.supp").string()};
    }
    /// The game in a 540 x 960 window from a fresh save, its log in `out`.
    std::unique_ptr<Started> startGame(const fs::path& out, const std::vector<std::string>& onDisplay) {
        return std::make_unique<Started>(
            std::vector<std::string>{ZORBLY_PROGRAM, "--data-dir", (folder_ / "data").string(), "--size",
                                     "540x960", "--flag", "verboseLogging=YES"},
            out, onDisplay);
    }

    fs::path folder_;
    std::unique_ptr<Started> server_;
};

// The robot never starts, so the game gets nowhere: the program says where it stood and fails.
TEST_F(ProgramsTest, APlaytestThatGetsNowhereFailsWithTheFrameAndThePanels) {
    const fs::path report = folder_ / "report.json";
    Started playtest({PLAYTEST_PROGRAM, "--autoplay", "--minutes", "7", "--flag",
                      "startAutoPlayerAutomatically=NO", "--report", report.string()},
                     folder_ / "out.txt");
    EXPECT_EQ(playtest.finish(), 1);
    const std::string out = readFile(folder_ / "out.txt");
    EXPECT_NE(out.find("FAILED at frame"), std::string::npos) << out;
    EXPECT_NE(out.find("panels showing:\n  "), std::string::npos) << out;
    const nlohmann::json figures = nlohmann::json::parse(readFile(report));
    for (const char* field :
         {"frames", "runs", "kills", "bossKills", "bestScore", "panelsShown", "errors", "digest",
          "timesRealTime", "stepMicros", "stepCpuMicros", "slowSteps", "firstFrameMillis", "mainSceneMillis",
          "residentMiBByHour", "allocationsPerStep", "drawCalls", "triangles", "peakMiB"})
        EXPECT_TRUE(figures.contains(field)) << field;
    EXPECT_TRUE(figures.contains("heapMiBByHour"));
    EXPECT_LT(figures["frames"].get<int>(), 7 * 3600);
}

// The real game in a real window: a click, a flight with the mouse held down, a close, a save.
TEST_F(ProgramsTest, TheGameFliesWithRealMouseEventsAndSavesWhenClosed) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    const std::vector<std::string> onDisplay = startScreen("540x960");
    ASSERT_FALSE(onDisplay.empty()) << readFile(folder_ / "xvfb.txt");
    const fs::path out = folder_ / "game.txt";
    const std::unique_ptr<Started> game = startGame(out, onDisplay);
    auto said = [&](const char* text) { return readFile(out).find(text) != std::string::npos; };
    auto xdotool = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {"timeout", "20", "xdotool"});
        Started tool(words, folder_ / "xdotool.txt", onDisplay);
        tool.finish();
    };
    ASSERT_TRUE(waitUntil([&] { return said("drawing with"); })) << readFile(out);
    // The first screen asks how to fly; its button stands in the middle.
    ASSERT_TRUE(waitUntil([&] {
        xdotool({"mousemove", "270", "510", "click", "1"});
        return said("Quest did start: tutorial quest");
    })) << readFile(out);
    xdotool({"mousemove", "270", "800", "mousedown", "1"});
    for (const char* x : {"200", "120", "200", "300", "420", "300"}) xdotool({"mousemove", x, "760"});
    xdotool({"mouseup", "1"});
    EXPECT_TRUE(waitUntil([&] { return said("First touch is true!"); })) << readFile(out);
    EXPECT_EQ(game->finish(SIGTERM), 0);
    bool saved = false;
    for (const auto& entry : fs::directory_iterator(folder_ / "data"))
        saved = saved || (entry.path().filename().string().starts_with("core.dmp") && entry.file_size() > 0);
    EXPECT_TRUE(saved) << "no save in the data folder";
    server_->finish(SIGTERM);
}

/// The share of the picture's pixels that are exactly `rgb`: what a window that was not painted
/// again leaves on the screen.
double shareOf(const engine::Image& picture, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::size_t same = 0;
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
        same += picture.rgba[i] == r && picture.rgba[i + 1] == g && picture.rgba[i + 2] == b;
    return picture.rgba.empty() ? 1.0
                                : static_cast<double>(same) / static_cast<double>(picture.rgba.size() / 4);
}

/// The share of pixels that differ clearly between two pictures of one size.
double changed(const engine::Image& a, const engine::Image& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 1;
    std::size_t differ = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        differ += std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                      std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
                  60;
    return static_cast<double>(differ) / static_cast<double>(a.rgba.size() / 4);
}

// Covered by another window and uncovered, or resized, the window paints itself again while the
// game is held; a click in it gives the game back, where no window manager hands the focus over.
TEST_F(ProgramsTest, TheWindowPaintsItselfAgainWhenUncoveredAndAClickGivesTheGameBack) {
    for (const char* tool : {"Xvfb", "xdotool", "xmessage", "import"})
        if (!onPath(tool)) GTEST_SKIP() << "needs " << tool;
    // A black screen, and a magenta cover: either left behind shows.
    const std::vector<std::string> onDisplay = startScreen("1080x960", {"-br"});
    ASSERT_FALSE(onDisplay.empty()) << readFile(folder_ / "xvfb.txt");
    const fs::path out = folder_ / "game.txt";
    const std::unique_ptr<Started> game = startGame(out, onDisplay);
    auto said = [&](const std::string& text) { return readFile(out).find(text) != std::string::npos; };
    auto tool = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {"timeout", "20"});
        Started run(std::move(words), folder_ / "tool.txt", onDisplay);
        run.finish();
        return readFile(folder_ / "tool.txt");
    };
    // The window stands in the middle of the screen, 270 pixels in.
    auto picture = [&](int width) {
        const fs::path file = folder_ / "shot.png";
        fs::remove(file);
        tool({"import", "-window", "root", "-crop", std::to_string(width) + "x960+270+0", "+repage",
              file.string()});
        return engine::decodeImage(readFile(file)).value_or(engine::Image{});
    };
    ASSERT_TRUE(waitUntil([&] { return said("drawing with"); })) << readFile(out);
    ASSERT_TRUE(waitUntil([&] {
        tool({"xdotool", "mousemove", "540", "510", "click", "1"});
        return said("Quest did start: tutorial quest");
    })) << readFile(out);
    // What the screen shows is waited for: a loaded machine may take seconds to paint it, while a
    // window that is never painted again keeps the cover's pixels, or black, for good. A picture
    // that could not be taken shows nothing.
    engine::Image shown;
    auto shows = [&](int width, const std::function<bool(const engine::Image&)>& wanted) {
        return waitUntil([&] {
            shown = picture(width);
            return !shown.rgba.empty() && wanted(shown);
        });
    };
    auto moves = [&](int width) {
        engine::Image before;
        return shows(width, [&](const engine::Image& p) {
            const bool moved = !before.rgba.empty() && changed(before, p) > 0.01;
            before = p;
            return moved;
        });
    };
    // A click on the window while it does not have the focus raises it and takes the focus; the
    // game's requests for that go out when it next turns, which the tutorial's start can hold up
    // for seconds on a loaded machine, and would raise it over the cover. Once the game has drawn
    // since, the cover comes over it for good.
    ASSERT_TRUE(moves(540)) << "the tutorial stands still";
    const std::string window = tool({"xdotool", "search", "--sync", "--name", "^Zorbly$"});
    ASSERT_FALSE(window.empty());
    const std::string gameWindow = window.substr(0, window.find('\n'));
    tool({"xdotool", "windowfocus", "--sync", gameWindow});
    std::this_thread::sleep_for(std::chrono::seconds(1));

    {
        Started cover({"xmessage", "-geometry", "540x960+270+0", "-bg", "magenta", "-fg", "magenta", "cover"},
                      folder_ / "cover.txt", onDisplay);
        const std::string coverWindow = tool({"xdotool", "search", "--sync", "--class", "xmessage"});
        tool({"xdotool", "windowfocus", "--sync", coverWindow.substr(0, coverWindow.find('\n'))});
        EXPECT_TRUE(waitUntil([&] { return said("paused: the window lost its focus"); })) << readFile(out);
        ASSERT_TRUE(shows(540, [](const engine::Image& p) { return shareOf(p, 255, 0, 255) > 0.5; }))
            << "the cover covers the game";
        tool({"xdotool", "mousemove", "100", "480"});  // off the game, where no focus follows it
        cover.finish(SIGTERM);
    }
    EXPECT_TRUE(shows(
        540,
        [](const engine::Image& p) { return shareOf(p, 255, 0, 255) < 0.01 && shareOf(p, 0, 0, 0) < 0.01; }))
        << "the cover's pixels stayed (" << shareOf(shown, 255, 0, 255) << ") or the window was left black ("
        << shareOf(shown, 0, 0, 0) << ")";

    tool({"xdotool", "windowsize", "--sync", gameWindow, "600", "960"});
    EXPECT_TRUE(shows(600, [](const engine::Image& p) { return shareOf(p, 0, 0, 0) < 0.01; }))
        << "the grown window was not painted";
    EXPECT_FALSE(said("resumed: the window has its focus back")) << "held all the while";

    tool({"xdotool", "mousemove", "570", "480", "click", "1"});
    EXPECT_TRUE(waitUntil([&] { return said("resumed: the window has its focus back"); })) << readFile(out);
    // Past the count-down the run goes on: the picture moves.
    EXPECT_TRUE(moves(600)) << "the game stands still";
    EXPECT_EQ(game->finish(SIGTERM), 0);
    server_->finish(SIGTERM);
}

}  // namespace
