/*
 * Checks which lines VDebug lets through to the engine log and how it formats them. The fixture
 * owns a world that records its log lines; tests set a level, log through the static VDebug calls
 * and compare the recorded text. The level belongs to the current world and starts silent, so a
 * test that expects VDebug output must set one first. DebugExtensions is covered here too, as it
 * writes to the same log without regard to that level.
 */
#include "foundation/logging/VDebug.hpp"

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "foundation/logging/DebugExtensions.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using engine::LogKind;
using Lines = std::vector<std::string>;

class VDebugTest : public ::testing::Test {
protected:
    testing_support::LoggedWorld logged;

    void logOneOfEach() {
        VDebug::Log("info");
        VDebug::LogWarning("warning");
        VDebug::LogError("error");
        VDebug::LogRed("red");
        VDebug::LogColor(engine::Color(0, 0.6f, 0.757f), "value");
    }
};

TEST_F(VDebugTest, EachLevelOpensItsChannels) {
    struct Case {
        LogLevel level;
        Lines info, warnings, errors;
    } cases[] = {
        {LogLevel::All,
         {"info", "<color=#ff4747>red</color>", "<color=#0099C1>value</color>"},
         {"warning"},
         {"error"}},
        {LogLevel::WarningAndAbove, {}, {"warning"}, {"error"}},
        {LogLevel::ErrorOnly, {}, {}, {"error"}},
        {LogLevel::None, {}, {}, {}},
        {static_cast<LogLevel>(7), {}, {}, {}},
    };
    for (const Case& c : cases) {
        logged.clearLines();
        // Opens all channels first, so the second call has to close those its level excludes.
        VDebug::SetLogLevel(LogLevel::All);
        VDebug::SetLogLevel(c.level);  // each call starts again from silence
        logOneOfEach();
        EXPECT_EQ(logged.texts(LogKind::information), c.info) << static_cast<int>(c.level);
        EXPECT_EQ(logged.texts(LogKind::warning), c.warnings) << static_cast<int>(c.level);
        EXPECT_EQ(logged.texts(LogKind::error), c.errors) << static_cast<int>(c.level);
    }
}

TEST_F(VDebugTest, SilentUntilALevelIsSet) {
    logOneOfEach();
    EXPECT_TRUE(logged.lines().empty());
}

TEST_F(VDebugTest, TimestampStandsInsideTheColourTag) {
    VDebug::SetLogLevel(LogLevel::All);
    // 750 steps make 12.5 s, so one step is a sixtieth of a second.
    logged.step(750);  // 12.5 s
    VDebug::SetLogFormat(LogFormat::Timestamped);
    VDebug::Log("x");
    VDebug::LogBlue("[GAMECONTROL] loading build time args..");
    // An unknown format falls back to the plain text, without a time.
    VDebug::SetLogFormat(static_cast<LogFormat>(5));
    VDebug::Log("y");
    EXPECT_EQ(
        logged.texts(),
        (Lines{"[12.5] x", "<color=#0099c1>[12.5] [GAMECONTROL] loading build time args..</color>", "y"}));
}

TEST_F(VDebugTest, ContextIsThePathOfALiveObject) {
    VDebug::SetLogLevel(LogLevel::All);
    engine::SceneObject& menus = logged.world().createObject("Menus");
    engine::SceneObject& pause = logged.world().createObject("Pause", &menus.transform());
    VDebug::LogError("tied", &pause);
    logged.world().destroyImmediate(pause);
    // The context is made after the object has been destroyed. It comes out empty, yet the line is
    // still logged.
    VDebug::LogError("untied", VDebug::Context(&pause));
    ASSERT_EQ(logged.lines().size(), 2u);
    EXPECT_EQ(logged.lines()[0].context, "/Menus/Pause");
    EXPECT_EQ(logged.lines()[1].context, "");
}

TEST_F(VDebugTest, ColorToHexDropsAlpha) { EXPECT_EQ(VDebug::ColorToHex({255, 0, 128, 7}), "FF0080"); }

// No level is set, so VDebug itself would be silent here. Ending a buffer that was never begun
// logs an empty line, text offered while inactive is lost for good, and EndBuffer() keeps the
// text, so a second call logs it again.
TEST_F(VDebugTest, DebugBufferBypassesTheLevel) {
    DebugExtensions::EndBuffer();
    DebugExtensions::BeginBuffer();
    DebugExtensions::LogBuffer("a");
    DebugExtensions::setActive(false);
    DebugExtensions::LogBuffer("lost");
    DebugExtensions::Log("lost too");
    DebugExtensions::setActive(true);
    DebugExtensions::LogBuffer("b");
    DebugExtensions::EndBuffer();
    DebugExtensions::EndBuffer();
    EXPECT_EQ(logged.texts(), (Lines{"", "a\nb\n", "a\nb\n"}));
}

// Uses no fixture, so that no world exists to receive the line.
TEST(VDebugWithoutWorld, LogsNothingAndDoesNotThrow) {
    VDebug::SetLogLevel(LogLevel::All);
    VDebug::Log("nowhere to go");
}

TEST(VDebugAcrossWorlds, EachWorldStartsSilent) {
    {
        testing_support::LoggedWorld first;
        VDebug::SetLogLevel(LogLevel::All);
    }
    testing_support::LoggedWorld second;
    VDebug::Log("quiet");
    EXPECT_TRUE(second.lines().empty());
}

}  // namespace
}  // namespace Tarnwick
