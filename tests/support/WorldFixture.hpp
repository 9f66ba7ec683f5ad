#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"

namespace engine {
class World;
}

namespace testing_support {

/// A world on the test platform, current for the test's life, with every log line kept. A failure
/// caught at a callback is a bug, so it fails the test unless the test expects it.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture();
    ~WorldFixture() override;
    void TearDown() override;

    engine::World& world() { return *world_; }
    void step(int frames = 1);
    /// The test throws on purpose this many times in all.
    void expectFailures(int count) { expectedFailures_ = count; }
    std::vector<engine::LogEntry> logged(engine::LogKind kind) const;

private:
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<void> scope_;  // the world's World::Scope: it is current while this lives
    std::shared_ptr<std::vector<engine::LogEntry>> lines_ = std::make_shared<std::vector<engine::LogEntry>>();
    engine::Log::Token token_ = 0;
    int expectedFailures_ = 0;
};

}  // namespace testing_support
