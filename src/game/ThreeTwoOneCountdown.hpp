#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "fx/SoundEventType.hpp"

namespace engine {
template <class T>
class Type;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

/// The 3-2-1 that holds the game paused while its panel shows, then resumes it.
class ThreeTwoOneCountdown : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::SceneObject> scaler;
    float fullSizeScale = 10;
    float timeIncrement = 1;  // seconds per digit
    SoundEventType countdownSoundEvent = SoundEventType::countdownTick;
    SoundEventType countdownCompleteSoundEvent = SoundEventType::countdownEnd;

    static void describe(engine::Type<ThreeTwoOneCountdown>& type);

    void panelWillMoveIn();
    void panelDidMoveIn();
    void showThree();
    void showTwo();
    void showOne();
    void finish();

private:
    void shrinkThen(void (ThreeTwoOneCountdown::*next)());
};

}  // namespace zorbly
