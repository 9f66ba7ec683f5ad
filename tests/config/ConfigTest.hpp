#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly::testing {

/// A fresh world entered for each test, logging everything, with the lines kept for checks.
class ConfigTest : public ::testing::Test {
protected:
    engine::World world;
    engine::World::Scope scope{world};

    explicit ConfigTest(engine::Platform platform = engine::Platform::forTests())
        : world(std::move(platform)) {
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        token_ =
            world.log().subscribe([this](const engine::LogEntry& entry) { lines_.push_back(entry.text); });
    }
    ~ConfigTest() override { world.log().unsubscribe(token_); }

    const std::vector<std::string>& logLines() const { return lines_; }
    int countLogged(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            lines_, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    void clearLog() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    engine::Log::Token token_ = 0;
};

}  // namespace zorbly::testing
