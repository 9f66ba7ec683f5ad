#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {
class Text;
}

namespace zorbly {

/// The game-over panel that tells of the pilot's new level and what it brought. Closing it goes on
/// to the final game-over panels, once it had really moved in, and the level-up is then spent.
class LevelUpPanel : public engine::Component {
public:
    static constexpr const char* panelName = "EndOfGame LevelUpPanel";

    engine::Ref<engine::ui::Text> levelLabel;
    engine::Ref<engine::ui::Text> abilityLabel;

    static void describe(engine::Type<LevelUpPanel>& type);

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelDidMoveOut();
    /// The panel's button: moves it out once it is in.
    void close();
    bool hasMovedIn() const { return movedIn_; }

private:
    void showPilot();
    bool movedIn_ = false;
};

}  // namespace zorbly
