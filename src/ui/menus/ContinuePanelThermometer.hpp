#pragma once
#include <cstdint>
#include "engine/scene/Component.hpp"

namespace engine::ui {
class Text;
}

namespace zorbly {

enum class SoundEventType : std::int32_t;

/// The countdown of a continue offer: numbers that shrink away one a second, skipped ahead by a
/// tap, and a decline when it runs out. It hears taps and buttons only while its banner is fully
/// in, so a press during the slides neither counts from a stale number nor declines twice.
class ContinuePanelThermometer : public engine::Component {
public:
    int continueSeconds = 5;
    engine::Ref<engine::ui::Text> counter;
    engine::Ref<engine::SceneObject> scaler;
    float fullSizeScale = 10;
    float timeIncrement = 1;  // seconds per number
    SoundEventType countdownSoundEvent{};
    SoundEventType countdownCompleteSoundEvent{};
    bool forDailyMissions = false;
    int currentDigit = 0;

    static void describe(engine::Type<ContinuePanelThermometer>& type);
    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void tapToGoAwayWasTapped();
    void showDigit(int digit);
    void exit();
    void update() override;

private:
    bool choicesOpen() const;
    bool arrived_ = false;  // the banner is fully in
    bool leaving_ = false;  // from the start of its exit, or a decline, to its next entry
    engine::RoutineHandle shrink_;
};

}  // namespace zorbly
