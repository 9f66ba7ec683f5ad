#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
class GameController;
class PanelHelper;
class PanelMover;
}  // namespace zorbly

namespace zorbly::testing {

/// Writes every panel message that reaches its object into a shared list, as "Name:message".
class MessageRecorder : public engine::Component {
public:
    std::vector<std::string>* record = nullptr;

    static void describe(engine::Type<MessageRecorder>& type);
    void panelWillMoveIn() { note("panelWillMoveIn"); }
    void panelDidMoveIn() { note("panelDidMoveIn"); }
    void panelWillMoveOut() { note("panelWillMoveOut"); }
    void panelDidMoveOut() { note("panelDidMoveOut"); }

private:
    void note(const char* message);
};

/// A world with the scene's animation host and an interface root carrying a panel registry, and
/// panels made beneath it by name.
class PanelFixture : public ::testing::Test {
protected:
    PanelFixture();

    /// A sliding panel under the root (or under `parent`), its messages recorded.
    PanelMover& addPanel(const std::string& name, engine::SceneObject* parent = nullptr);
    void boot();
    /// A run controller that does not boot, awake on an object "Game" of its own.
    GameController& makeGame();
    void step(int frames = 1) { logged.step(frames); }
    void stepSeconds(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    std::vector<std::string> takeMessages() { return std::exchange(messages, {}); }
    std::vector<std::string> logTexts() const { return logged.texts(); }

    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    engine::SceneObject& root;
    PanelHelper& panels;
    std::vector<std::string> messages;
};

}  // namespace zorbly::testing
