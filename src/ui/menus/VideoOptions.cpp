/*
 * Stages the video choices on a panel and puts them in force together. Opening the panel lists the
 * usable resolutions, fills the controls and records the starting resolution and full screen state
 * as baselines. The setters then change the staged values and the labels, and refresh the apply
 * button by comparing with the baselines and the stored settings. Apply hands the choices to the
 * screen, stores antialiasing and vertical sync, and moves the baselines up. The full screen and
 * vertical sync choices have no field of their own: they are read back from which button of each
 * pair is active.
 */
#include "ui/menus/VideoOptions.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
/// A line of the panel in the current language; its English words where the table has none.
std::string line(std::string_view key, std::string_view english, std::string_view value = {}) {
    return TextFormat::withNumber(TextFormat::localizedOr(key, english), value);
}
}  // namespace

ENGINE_REGISTER(VideoOptions);

void VideoOptions::describe(engine::Type<VideoOptions>& type) {
    type.field<&VideoOptions::resolutionText>("resolutionText")
        .field<&VideoOptions::antialiasingText>("antialiasingText")
        .field<&VideoOptions::fullscreenText>("fullscreenText")
        .field<&VideoOptions::vSyncText>("vSyncText")
        .field<&VideoOptions::fullscreenTurnOnButton>("fullscreenTurnOnButton")
        .field<&VideoOptions::fullscreenTurnOffButton>("fullscreenTurnOffButton")
        .field<&VideoOptions::vSyncTurnOnButton>("vSyncTurnOnButton")
        .field<&VideoOptions::vSyncTurnOffButton>("vSyncTurnOffButton")
        .field<&VideoOptions::applyButton>("applyButton")
        .field<&VideoOptions::resSlider>("resSlider")
        .field<&VideoOptions::antialiasingSlider>("antialiasingSlider")
        .operation<&VideoOptions::panelWillMoveIn>("panelWillMoveIn")
        .operation<&VideoOptions::SetFullscreen>("SetFullscreen")
        .operation<&VideoOptions::SetVsync>("SetVsync")
        .operation<&VideoOptions::SetResolution>("SetResolution")
        .operation<&VideoOptions::SetAntialiasing>("SetAntialiasing")
        .operation<&VideoOptions::Apply>("Apply")
        .operation<&VideoOptions::CheckForUnappliedOptions>("CheckForUnappliedOptions");
}

// ---- Stored choices ----------------------------------------------------------------------------

namespace {

engine::StoredSettings& settings() { return *engine::World::current().platform().settings; }
engine::Screen& screen() { return engine::Screen::current(); }

bool isDesktop() {
    const auto platform = engine::World::current().platform().device.platform;
    return platform == engine::DevicePlatform::linuxPlayer ||
           platform == engine::DevicePlatform::windowsPlayer || platform == engine::DevicePlatform::macPlayer;
}

}  // namespace

// What is stored is an index into `antialiasingValues`, not a sample count: 4 samples are stored
// as 2. With nothing stored yet, this read also writes, adopting the screen's present value if the
// table has it. A value outside the table, such as 16, is not stored, and the default index 3 (8
// samples) is returned.
int VideoOptions::savedAntialiasingIndex() {
    if (!settings().hasKey(ANTIALIASING_PREFS_KEY)) {
        const int* found =
            std::find(std::begin(antialiasingValues), std::end(antialiasingValues), screen().antialiasing);
        if (found != std::end(antialiasingValues)) {
            const int index = static_cast<int>(found - std::begin(antialiasingValues));
            settings().setInt(ANTIALIASING_PREFS_KEY, index);
            return index;
        }
    }
    // The clamp keeps callers inside the four entries of the table whatever the settings hold: a
    // stored 7 reads as 3.
    return std::clamp(settings().getInt(ANTIALIASING_PREFS_KEY, 3), 0, 3);
}

void VideoOptions::setSavedAntialiasingIndex(int index) {
    settings().setInt(ANTIALIASING_PREFS_KEY, std::clamp(index, 0, 3));
}

bool VideoOptions::savedVSyncSetting() {
    // Without a stored choice the screen's own count decides, and a count of 2 is clamped to 1 and
    // so reads as on. Unlike the antialiasing read, this stores nothing.
    return settings().getInt(VSYNC_PREFS_KEY, std::clamp(screen().vSyncCount, 0, 1)) == 1;
}

void VideoOptions::setSavedVSyncSetting(bool on) { settings().setInt(VSYNC_PREFS_KEY, on ? 1 : 0); }

void VideoOptions::BootApplyVideoPrefs() {
    // Other platforms keep the screen's own values. On the desktop the window's size and full
    // screen state are left alone here.
    if (!isDesktop()) return;
    screen().antialiasing = antialiasingValues[savedAntialiasingIndex()];
    screen().vSyncCount = savedVSyncSetting() ? 1 : 0;
}

// ---- The panel ---------------------------------------------------------------------------------

void VideoOptions::findResolutions() {
    const engine::Screen& display = screen();
    const int w = display.currentResolution.width, h = display.currentResolution.height;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    resolutions.clear();
    for (const engine::DisplayMode& mode : display.resolutions) {
        const float ratio = static_cast<float>(mode.width) / static_cast<float>(mode.height);
        // Keeps modes that are taller than 600, fit within the current resolution and have nearly
        // its shape. On 1920*1080 (1.778), 1366*768 stays, while 1680*1050 (1.6) is 0.178 off and
        // is dropped.
        if (mode.height > 600 && mode.width <= w && mode.height <= h && std::abs(ratio - aspect) < 0.05f)
            resolutions.push_back(mode);
    }
    // The list starts on the size the player sees: a window of a size the display does not list
    // (a tall window on a wide desktop) is offered as it stands, in its place by area.
    const auto isWindow = [&display](const engine::DisplayMode& mode) {
        return mode.width == display.width && mode.height == display.height;
    };
    // Modes of equal size that differ in refresh rate all match the window; the first of them is
    // taken.
    const auto listed = std::find_if(resolutions.begin(), resolutions.end(), isWindow);
    if (listed != resolutions.end()) {
        currResIndex = static_cast<int>(listed - resolutions.begin());
        return;
    }
    const auto area = [](const engine::DisplayMode& mode) { return mode.width * mode.height; };
    // The order of the list is read from its two ends. An empty list or a single entry counts as
    // smallest first, which places the window just as well.
    const bool largestFirst = !resolutions.empty() && area(resolutions.front()) > area(resolutions.back());
    const engine::DisplayMode window{display.width, display.height, display.currentResolution.refreshRate};
    // Finds the first mode beyond the window in the list's own direction. A window of 1000*1000
    // (1,000,000) goes between 1280*720 (921,600) and 1920*1080 (2,073,600), at index 1 in either
    // order; with no such mode it goes at the end.
    const auto place =
        std::find_if(resolutions.begin(), resolutions.end(), [&](const engine::DisplayMode& mode) {
            return largestFirst ? area(mode) < area(window) : area(mode) > area(window);
        });
    // The list may move as it grows: its start is read after the insertion.
    const auto inserted = resolutions.insert(place, window);
    currResIndex = static_cast<int>(inserted - resolutions.begin());
}

void VideoOptions::panelWillMoveIn() {
    // While this is set, the slider handlers ignore changes, so filling the controls cannot be
    // taken for a choice by the player.
    inSetup = true;
    findResolutions();
    if (resSlider) {
        resSlider->minValue = 0;
        // The slider's value is an index into `resolutions`, so its range ends at the last entry:
        // five modes give 0 to 4.
        resSlider->maxValue = static_cast<float>(std::max<int>(0, static_cast<int>(resolutions.size()) - 1));
        resSlider->setValueWithoutNotify(static_cast<float>(currResIndex));
    }
    UpdateResDisplay();
    SetFullscreen(screen().fullScreen);
    initialFullscreenSetting = screen().fullScreen;
    initialResSetting = currResIndex;
    newAntialiasingIndex = savedAntialiasingIndex();
    if (antialiasingSlider)
        antialiasingSlider->setValueWithoutNotify(static_cast<float>(newAntialiasingIndex));
    UpdateAntialiasingDisplay();
    SetVsync(savedVSyncSetting());
    // The display updates above already refresh the button, but against baselines that were still
    // being set. This call comes after all of them and settles its state.
    UpdateApplyButtonState();
    inSetup = false;
    VDebug::Log("Resolutions count: " + std::to_string(resolutions.size()));
}

void VideoOptions::UpdateResDisplay() {
    if (resolutions.empty())
        return VDebug::Log("[VIDEO OPTIONS] No resolutions found :( Can't update resolution setting");
    // Brings the slider's index into the list's range, which Apply relies on when it reads the
    // chosen mode.
    currResIndex = std::clamp(currResIndex, 0, static_cast<int>(resolutions.size()) - 1);
    const engine::DisplayMode& mode = resolutions[currResIndex];
    if (resolutionText)
        resolutionText->setText(line("VIDEO_RESOLUTION_LINE", "Resolution is <1>",
                                     std::to_string(mode.width) + "*" + std::to_string(mode.height)));
    UpdateApplyButtonState();
}

void VideoOptions::showPair(const engine::Ref<engine::ui::Button>& turnOn,
                            const engine::Ref<engine::ui::Button>& turnOff, bool on) {
    // An active turn-off button means that the setting is chosen as on. The choice methods read
    // this state back, so the two buttons must stay opposite.
    if (turnOff) turnOff->sceneObject().setActive(on);
    if (turnOn) turnOn->sceneObject().setActive(!on);
}

// Stages the choice by switching the buttons and the label; the window itself changes in Apply.
void VideoOptions::SetFullscreen(bool fullScreen) {
    showPair(fullscreenTurnOnButton, fullscreenTurnOffButton, fullScreen);
    if (fullscreenText)
        fullscreenText->setText(fullScreen ? line("VIDEO_FULLSCREEN_ON", "Fullscreen is on")
                                           : line("VIDEO_FULLSCREEN_OFF", "Fullscreen is off"));
    if (!inSetup) UpdateApplyButtonState();
}

void VideoOptions::SetVsync(bool vSync) {
    showPair(vSyncTurnOnButton, vSyncTurnOffButton, vSync);
    if (vSyncText)
        vSyncText->setText(vSync ? line("VIDEO_VSYNC_ON", "vSync is on")
                                 : line("VIDEO_VSYNC_OFF", "vSync is off"));
    if (!inSetup) UpdateApplyButtonState();
}

void VideoOptions::UpdateAntialiasingDisplay() {
    const int samples = antialiasingValues[std::clamp(newAntialiasingIndex, 0, 3)];
    if (antialiasingText)
        antialiasingText->setText(samples == 0 ? line("VIDEO_ANTIALIASING_OFF", "Antialiasing is Off")
                                               : line("VIDEO_ANTIALIASING_LINE", "Antialiasing is <1>",
                                                      std::to_string(samples) + "x"));
    UpdateApplyButtonState();
}

bool VideoOptions::fullscreenChosen() const {
    // Without the button there is nothing to read a choice from, so the baseline is returned and
    // no change is reported.
    return fullscreenTurnOffButton ? fullscreenTurnOffButton->sceneObject().isActive()
                                   : initialFullscreenSetting;
}

bool VideoOptions::vSyncChosen() const {
    return vSyncTurnOffButton ? vSyncTurnOffButton->sceneObject().isActive() : savedVSyncSetting();
}

bool VideoOptions::hasUnappliedChanges() const {
    // Antialiasing and vertical sync are compared with the stored settings, resolution and full
    // screen with the baselines. Moving a control away and back again therefore leaves nothing to
    // apply.
    return savedAntialiasingIndex() != newAntialiasingIndex || savedVSyncSetting() != vSyncChosen() ||
           currResIndex != initialResSetting || fullscreenChosen() != initialFullscreenSetting;
}

void VideoOptions::UpdateApplyButtonState() {
    if (applyButton) applyButton->setInteractable(hasUnappliedChanges());
}

void VideoOptions::SetResolution(float index) {
    if (inSetup) return;
    // Rounds to the nearest entry, since a plain cast would turn a slider value of 1.9999 into 1
    // instead of 2.
    currResIndex = static_cast<int>(std::lround(index));
    UpdateResDisplay();
}

void VideoOptions::SetAntialiasing(float index) {
    if (inSetup) return;
    newAntialiasingIndex = std::clamp(static_cast<int>(std::lround(index)), 0, 3);
    UpdateAntialiasingDisplay();
}

// Applying an unrelated choice must not replace a window size the list does not hold.
void VideoOptions::Apply() {
    VDebug::Log("New res index: " + std::to_string(currResIndex) +
                "; resolutions length: " + std::to_string(resolutions.size()));
    const bool fullScreen = fullscreenChosen();
    const bool resized = currResIndex != initialResSetting && !resolutions.empty();
    // A new size carries the full screen choice with it in one call. If full screen alone changed,
    // the present width and height are passed again; if neither did, the window is not touched.
    if (resized) {
        const engine::DisplayMode& mode = resolutions[currResIndex];
        screen().setResolution(mode.width, mode.height, fullScreen);
    } else if (fullScreen != initialFullscreenSetting) {
        screen().setResolution(screen().width, screen().height, fullScreen);
    }
    screen().antialiasing = antialiasingValues[newAntialiasingIndex];
    setSavedAntialiasingIndex(newAntialiasingIndex);
    screen().vSyncCount = vSyncChosen() ? 1 : 0;
    setSavedVSyncSetting(vSyncChosen());
    // With the baselines moved up and the other two choices stored, the refresh at the end finds
    // no difference and disables the button.
    initialFullscreenSetting = fullScreen;
    initialResSetting = currResIndex;
    Tarnwick::NotificationServer::instance().postNotification("CameraPositionWasChanged");
    UpdateApplyButtonState();
}

bool VideoOptions::CheckForUnappliedOptions() {
    auto* panels = PanelHelper::instance();
    // The apply button's state stands for unapplied changes here, so this answer depends on every
    // setter having refreshed it. True means that the panel about unapplied changes was asked to
    // move in.
    if (!panels || !panels->panelIsShowing("VideoOptions") || !applyButton || !applyButton->isInteractable())
        return false;
    panels->moveInPanelWithName("UnappliedVideoOptionsPanel", 0.1f);
    return true;
}

}  // namespace zorbly
