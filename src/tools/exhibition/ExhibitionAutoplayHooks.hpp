#pragma once
#include <string>

#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

/// Tells the autoplayer what to do on the pilot screen: now and then a random pilot, then play
/// (or, outside exhibition mode, sometimes back or share).
class AutoPlayerCharacterSelect : public PanelAutoplayer {
public:
    static void describe(engine::Type<AutoPlayerCharacterSelect>& type);
    bool handleAutoPlayer() override;
};

/// Tells the autoplayer to pick a difficulty and play.
class AutoPlayerDifficultySelect : public PanelAutoplayer {
public:
    static void describe(engine::Type<AutoPlayerDifficultySelect>& type);
    bool handleAutoPlayer() override;
};

/// Tells the autoplayer to press one named button of the panel, or any.
class AutoPlayerPressButton : public PanelAutoplayer {
public:
    bool pressRandom = false;
    std::string buttonName;

    static void describe(engine::Type<AutoPlayerPressButton>& type);
    bool handleAutoPlayer() override;
};

}  // namespace zorbly
