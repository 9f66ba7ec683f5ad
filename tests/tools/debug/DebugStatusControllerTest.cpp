/*
 * Checks the colour tags put round console texts, and that setting up the exception display a
 * second time logs no second notice.
 */
#include "tools/debug/DebugStatusController.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

using DebugStatusControllerTest = testing_support::WorldFixture;

TEST_F(DebugStatusControllerTest, ConsoleTextsAreWrappedInTheirColour) {
    EXPECT_EQ(ConsoleText::red("boom"), "<color=red>boom</color>");
    // An empty text still gets both tags, so the result is not empty.
    EXPECT_EQ(ConsoleText::blue(""), "<color=#66CCFF></color>");
    EXPECT_EQ(ConsoleText::pink("x"), "<color=#FF66FF>x</color>");
}

TEST_F(DebugStatusControllerTest, TheExceptionDisplayIsSetUpOnceAndIgnoresPlainLines) {
    // The level is opened before the setup, because the notice is afterwards counted among the
    // information lines.
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    DevExceptionHandler::setupExceptionHandling();
    DevExceptionHandler::setupExceptionHandling();
    const auto lines = logged(engine::LogKind::information);
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const engine::LogEntry& line) { return line.text == "SETUP EXCEPTION HANDLER"; }),
        1);
    // Without a menu nothing is shown, and nothing fails.
    world().log().exception("broken", "Somewhere", "at frame 3");
    // From here on there is nothing to assert: the calls pass by returning.
    world().log().error("only an error");
    DebugStatusController::setStatusForSystem("IronSource", "nope");
    DebugStatusController::pushConsoleLine("");
}

}  // namespace
}  // namespace zorbly
