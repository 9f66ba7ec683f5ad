#pragma once
#include <functional>
#include <string_view>

namespace zorbly {

/// What the services ask of the screens and the sound around them. Each world starts with the
/// game's own (the game controller's panels and ad timer, the sound controller's ad duck); tests
/// replace them. One left empty does nothing (the internet then counts as there).
struct GameSurroundings {
    std::function<void(std::string_view panel)> showPanelWithName;
    std::function<void(std::string_view panel)> hidePanelWithName;
    std::function<void()> startAdTimer;
    std::function<bool()> internetIsAvailable;
    std::function<void()> turnDownVolumeForAd;
    std::function<void()> turnUpVolumeAfterAd;

    static GameSurroundings& current();

    // Calls that tolerate an empty slot.
    static void showPanel(std::string_view panel);
    static void hidePanel(std::string_view panel);
    static void adTimer();
    static bool internet();
    static void duckSound();
    static void restoreSound();
};

}  // namespace zorbly
