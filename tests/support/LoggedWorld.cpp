/*
 * Builds a world on the given platform, makes it current through a scope and copies each log entry
 * into a shared list, which the `texts` methods filter and hand back. Teardown first checks that
 * no callback failed, then takes the parts down in reverse order.
 */
#include "support/LoggedWorld.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "engine/scene/World.hpp"

namespace testing_support {

LoggedWorld::LoggedWorld(engine::Platform platform)
    : world_(std::make_unique<engine::World>(std::move(platform))),
      scope_(std::make_shared<engine::World::Scope>(*world_)) {
    token_ =
        world_->log().subscribe([lines = lines_](const engine::LogEntry& entry) { lines->push_back(entry); });
}

LoggedWorld::~LoggedWorld() {
    // Read while the world still exists. The scope was built on `*world_`, so it is reset before
    // the world is.
    EXPECT_EQ(world_->caughtFailures(), 0) << "a callback failed in this world";
    world_->log().unsubscribe(token_);
    scope_.reset();
    world_.reset();
}

std::vector<std::string> LoggedWorld::texts(engine::LogKind kind) const {
    std::vector<std::string> out;
    for (const engine::LogEntry& entry : *lines_)
        if (entry.kind == kind) out.push_back(entry.text);
    return out;
}

std::vector<std::string> LoggedWorld::texts() const {
    std::vector<std::string> out;
    for (const engine::LogEntry& entry : *lines_) out.push_back(entry.text);
    return out;
}

void LoggedWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->step();
}

// `done` is tested before the first frame, so a condition that already holds runs none, and again
// after each pause, so one that comes true in the last pause still counts.
bool LoggedWorld::stepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                            std::chrono::microseconds pause) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        world_->step();
        std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace testing_support
