#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "support/Eventually.hpp"

namespace engine {
class World;
}

namespace testing_support {

/// A world on any test platform, current for its own life, with every log line kept. A failure
/// caught at a callback is a bug, so it fails the test.
class LoggedWorld {
public:
    explicit LoggedWorld(engine::Platform platform = engine::Platform::forTests());
    ~LoggedWorld();

    engine::World& world() { return *world_; }
    /// The lines logged so far, of every kind.
    const std::vector<engine::LogEntry>& lines() const { return *lines_; }
    /// The texts of the lines of one kind.
    std::vector<std::string> texts(engine::LogKind kind) const;
    std::vector<std::string> texts() const;
    void clearLines() { lines_->clear(); }
    /// Runs `frames` whole frames.
    void step(int frames = 1);
    /// Runs frames until `done` holds, pausing between them so that threads answering over
    /// loopback get their turn, for at most `limit` of real time; whether it held.
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = patience,
                   std::chrono::microseconds pause = std::chrono::microseconds(300));

private:
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<void> scope_;  // the world's World::Scope: it is current while this lives
    std::shared_ptr<std::vector<engine::LogEntry>> lines_ = std::make_shared<std::vector<engine::LogEntry>>();
    engine::Log::Token token_ = 0;
};

}  // namespace testing_support
