#pragma once
#include <string>
#include <vector>

#include "engine/platform/DisplayModes.hpp"
#include "engine/scene/Component.hpp"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace zorbly {

/// The desktop video settings: resolution, full screen, antialiasing and vertical sync, staged on
/// the panel and put in force by apply. Antialiasing and vertical sync are stored and re-applied
/// at boot; the window keeps its size unless the player chose another or changed full screen.
class VideoOptions : public engine::Component {
public:
    static constexpr const char* ANTIALIASING_PREFS_KEY = "Antialiasing";
    static constexpr const char* VSYNC_PREFS_KEY = "vSync";
    static constexpr int antialiasingValues[] = {0, 2, 4, 8};

    engine::Ref<engine::ui::Text> resolutionText, antialiasingText, fullscreenText, vSyncText;
    engine::Ref<engine::ui::Button> fullscreenTurnOnButton, fullscreenTurnOffButton;
    engine::Ref<engine::ui::Button> vSyncTurnOnButton, vSyncTurnOffButton;
    engine::Ref<engine::ui::Button> applyButton;
    engine::Ref<engine::ui::Slider> resSlider, antialiasingSlider;
    std::vector<engine::DisplayMode> resolutions;
    int currResIndex = 0;
    int newAntialiasingIndex = 0;
    int initialResSetting = 0;
    bool inSetup = false;
    bool initialFullscreenSetting = false;

    static void describe(engine::Type<VideoOptions>& type);

    static int savedAntialiasingIndex();
    static void setSavedAntialiasingIndex(int index);
    static bool savedVSyncSetting();
    static void setSavedVSyncSetting(bool on);
    static void BootApplyVideoPrefs();

    void panelWillMoveIn();
    void UpdateResDisplay();
    void SetFullscreen(bool fullScreen);
    void SetVsync(bool vSync);
    void UpdateAntialiasingDisplay();
    void UpdateApplyButtonState();
    void SetResolution(float index);
    void SetAntialiasing(float index);
    void ChangeResolution(int) {}
    void ChangeAntialiasing(int) {}
    void Apply();
    bool CheckForUnappliedOptions();
    /// Whether a choice differs from what is in force.
    bool hasUnappliedChanges() const;

private:
    bool fullscreenChosen() const;
    bool vSyncChosen() const;
    void findResolutions();
    void showPair(const engine::Ref<engine::ui::Button>& turnOn,
                  const engine::Ref<engine::ui::Button>& turnOff, bool on);
};

}  // namespace zorbly
