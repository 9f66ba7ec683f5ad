#pragma once
#include <string>

#include "engine/input/Key.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class Action;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

class PanelUINavigation;

/// The five rebindable keys of flight and fire: each button waits, blinking "??", for the next
/// key, which the controller support checks, binds and stores.
class KeyboardControlsPanel : public engine::Component {
public:
    engine::Ref<PanelUINavigation> panelNav;
    engine::Ref<engine::ui::Text> upKey, downKey, leftKey, rightKey, fireKey;
    engine::Ref<engine::SceneObject> upHighlight, downHighlight, leftHighlight, rightHighlight, fireHighlight;
    float blinkInterval = 0.25f;  // seconds

    static void describe(engine::Type<KeyboardControlsPanel>& type);
    static std::string KeyToString(engine::Key key);

    void panelWillMoveIn();
    void panelWillMoveOut() { stopAllRoutines(); }
    void RebindUp();
    void RebindDown();
    void RebindLeft();
    void RebindRight();
    void RebindFire();

private:
    void Rebind(engine::Action& action, engine::ui::Text* keyText, engine::SceneObject* highlight);
    void ReleaseWait(engine::Ref<engine::SceneObject> highlight, engine::Ref<engine::ui::Text> keyText,
                     engine::Key key);
    engine::Routine blink(engine::Ref<engine::SceneObject> target);
};

}  // namespace zorbly
