#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"

namespace engine::ui {
class Image;
class RawImage;
}  // namespace engine::ui

namespace zorbly {

class HeadDisplayRenderer;

/// The pause panel: its back button shows only once the player has a few pilots to go back to.
class GamePausePanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> backButton;

    static void describe(engine::Type<GamePausePanel>& type);
    /// How many normal pilots the player has; the pilots install it. Without it the button shows.
    static std::function<int()>& unlockedNormalPilots();
    void onEnable() override;
};

/// On wide desktop windows, clears the playfield frame and shows a backdrop while the pause or
/// countdown panel is up.
class WidescreenPausePanelController : public engine::Component {
public:
    std::string widescreenBackdropPanelName;
    engine::Ref<engine::ui::Image> frameToHide;
    bool isCountdownPanel = false;

    static void describe(engine::Type<WidescreenPausePanelController>& type);
    void panelWillMoveIn();
    void panelDidMoveOut();
    void forceReset();

private:
    void scheduleRestore();
};

/// The desktop quit confirmation: saves and closes the application once.
class QuitConfirmationPanel : public engine::Component {
public:
    bool quitting = false;

    static void describe(engine::Type<QuitConfirmationPanel>& type);
    void Quit();
    void Cancel();
};

/// A quit panel that shows the current pilot's head.
class QuitPanel : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> pilotIcon;
    std::string pilotID = "goodguy_cat_zorbly";
    std::vector<std::string> oversizePilotKeys;
    std::vector<engine::Vector3> oversizePilotMountPoints;
    engine::Ref<HeadDisplayRenderer> headRenderer;  // found once, then kept

    static void describe(engine::Type<QuitPanel>& type);
    void panelWillMoveIn();
};

}  // namespace zorbly
