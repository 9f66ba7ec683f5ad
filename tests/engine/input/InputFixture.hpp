#pragma once
#include <memory>

#include "engine/input/Input.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace input_tests {

/// A world with input, fed by the test as the window would feed it.
class InputFixture : public testing_support::WorldFixture {
protected:
    InputFixture() { world().addSystem(input_); }
    engine::Input& input() { return *input_; }
    engine::InputEvents& events() { return input_->events(); }
    void tap(engine::Key key) {
        events().key(key, true);
        events().key(key, false);
    }

private:
    std::shared_ptr<engine::Input> input_ = std::make_shared<engine::Input>();
};

}  // namespace input_tests
