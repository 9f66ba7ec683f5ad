#pragma once
#include <memory>

#include "engine/input/Input.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly::testing {

/// A world with input that the test feeds as the window would.
class InputWorld : public testing_support::WorldFixture {
protected:
    InputWorld() { world().addSystem(input_); }
    engine::InputEvents& events() { return input_->events(); }
    void press(engine::Key key) { events().key(key, true); }
    void release(engine::Key key) { events().key(key, false); }

private:
    std::shared_ptr<engine::Input> input_ = std::make_shared<engine::Input>();
};

}  // namespace zorbly::testing
