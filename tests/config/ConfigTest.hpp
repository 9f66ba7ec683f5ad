/*
 * Gives the configuration tests a base fixture that owns a logged world and can search its lines.
 * A derived fixture may pass a Platform of its own.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly::testing {

/// A fresh world entered for each test, logging everything, with the lines kept for checks.
class ConfigTest : public ::testing::Test {
protected:
    explicit ConfigTest(engine::Platform platform = engine::Platform::forTests())
        : logged_(std::move(platform)) {
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    }

    // Counts lines, not occurrences: a line that holds the part twice adds one.
    int countLogged(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(logged_.lines(), [part](const engine::LogEntry& line) {
            return line.text.find(part) != std::string::npos;
        }));
    }
    void clearLog() { logged_.clearLines(); }

private:
    // Must stay above world, which is bound to the world inside it.
    testing_support::LoggedWorld logged_;

protected:
    engine::World& world = logged_.world();
};

}  // namespace zorbly::testing
