#pragma once
#include <functional>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/DateTime.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

/// The touch area over a prize machine: a click runs its action, or, with `shakeOnTap`, a press
/// only dips the machine and a release springs it back.
class PrizeMachineTapController : public engine::Component,
                                  public engine::ui::PointerDownHandler,
                                  public engine::ui::PointerUpHandler,
                                  public engine::ui::PointerClickHandler {
public:
    engine::Ref<engine::SceneObject> movementTarget;
    engine::Vector3 startBounce, bounceVector;  // rest and pressed local positions
    float pressDownTime = 0.1f;                 // seconds
    float springUpTime = 0.1f;
    engine::AnimationCurve bounceShape;
    bool shakeOnTap = true;
    std::function<void()> tapAction;

    static void describe(engine::Type<PrizeMachineTapController>& type);
    void onPointerDown(engine::ui::PointerEvent& event) override;
    void onPointerUp(engine::ui::PointerEvent& event) override;
    void onPointerClick(engine::ui::PointerEvent& event) override;
    void pressDown();
    void springUp();
    void bounce();

private:
    void moveTarget(engine::Vector3 from, engine::Vector3 to, float seconds,
                    const engine::AnimationCurve& shape);
};

/// A prize box that glides between its selected and its resting place.
class PrizeBox : public engine::Component {
public:
    engine::Vector3 selectedPos, notSelectedPos;  // local

    static void describe(engine::Type<PrizeBox>& type);
    void moveToSelected() { moveTo(selectedPos); }
    void moveToNotSelected() { moveTo(notSelectedPos); }
    void moveTo(engine::Vector3 endPos);
    void getOutOfTheWay();
};

/// Takes an element of a machine's panel away for good once that machine has nothing left to win.
class TurnOffNoDuplicates : public engine::Component {
public:
    bool isGoldPrizeMachineBanner = false;

    static void describe(engine::Type<TurnOffNoDuplicates>& type);
    void panelWillMoveIn();
};

/// The free draw on the coin machine's button panel: the button while a free draw is due, else the
/// countdown to the next one; the whole group hides without a video or a trusted clock.
class PrizeButtons : public engine::Component {
public:
    engine::Ref<engine::SceneObject> freePrize, buttonFreePrize;
    engine::Ref<engine::ui::Text> txtCountDown;

    static void describe(engine::Type<PrizeButtons>& type);
    void onEnable() override;
    void onDisable() override;
    void Refresh();

    /// The free draw's last use as stored; the earliest date when absent or unreadable.
    static engine::DateTime lastFreePrize();
    /// The wait between free draws, from the publisher's remote setting.
    static engine::TimeSpan freePrizePeriod();

private:
    engine::Routine updateTimeDisplay();
};

}  // namespace zorbly
