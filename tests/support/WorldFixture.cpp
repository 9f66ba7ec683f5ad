/*
 * Gives each test its own current world and gathers its log in a shared list. The failure count is
 * compared in `TearDown`, after the test body has run, while the destructor only takes the world
 * apart.
 */
#include "support/WorldFixture.hpp"

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"

namespace testing_support {

WorldFixture::WorldFixture()
    : world_(std::make_unique<engine::World>(engine::Platform::forTests())),
      scope_(std::make_shared<engine::World::Scope>(*world_)) {
    token_ =
        world_->log().subscribe([lines = lines_](const engine::LogEntry& entry) { lines->push_back(entry); });
}

WorldFixture::~WorldFixture() {
    world_->log().unsubscribe(token_);
    scope_.reset();
    world_.reset();
}

void WorldFixture::TearDown() {
    // The count must match exactly: with two failures expected, one caught fails the test just as
    // three do. The text is built only on a mismatch.
    EXPECT_EQ(world_->caughtFailures(), expectedFailures_) << [this] {
        std::string text = "caught failures:";
        for (const engine::LogEntry& entry : logged(engine::LogKind::exception))
            text += "\n  " + entry.context + ": " + entry.text;
        return text;
    }();
}

void WorldFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->step();
}

std::vector<engine::LogEntry> WorldFixture::logged(engine::LogKind kind) const {
    std::vector<engine::LogEntry> out;
    for (const engine::LogEntry& entry : *lines_)
        if (entry.kind == kind) out.push_back(entry);
    return out;
}

}  // namespace testing_support
