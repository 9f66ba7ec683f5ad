#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Vector3.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace zorbly {

enum class SoundEventType : std::int32_t;

/// How a panel enters or leaves; `fadeIn` fades both ways.
enum class PanelTransitionType : std::int32_t {
    none = 0,
    fromTop = 1,
    fromBottom = 2,
    fromLeft = 3,
    fromRight = 4,
    fadeIn = 5
};

inline std::span<const engine::EnumName> enumNames(PanelTransitionType) {
    static constexpr engine::EnumName names[] = {{"none", 0},     {"fromTop", 1},   {"fromBottom", 2},
                                                 {"fromLeft", 3}, {"fromRight", 4}, {"fadeIn", 5}};
    return names;
}

using Tarnwick::AnimationCurveType;

/// Brings one screen element in and out (slide or fade) and tells everything beneath it through the
/// four panel messages: "panelWillMoveIn", "panelDidMoveIn", "panelWillMoveOut", "panelDidMoveOut".
class PanelMover : public engine::Component {
public:
    using Completion = std::function<void()>;

    PanelTransitionType moveInTransitionType = PanelTransitionType::fromBottom;
    AnimationCurveType moveInCurve = AnimationCurveType::easeInEaseOut;
    PanelTransitionType moveOutTransitionType = PanelTransitionType::fromBottom;
    AnimationCurveType moveOutCurve = AnimationCurveType::easeInEaseOut;
    SoundEventType moveInSound{};
    SoundEventType moveOutSound{};
    float easeIn = 0.35f;               // seconds
    float easeOut = 0.35f;              // seconds
    float offscreenDistanceFactor = 2;  // in root-canvas widths or heights
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Vector3 showPosition{};  // local, where the panel stands when in
    engine::Ref<engine::ui::RectTransform> rootCanvas;
    bool panelIsIn = false;
    bool sticky = false;  // spared by move-out-all
    int index = -1;       // stacking position given by the registry
    float startingAlpha = 1;
    double lastSuppressMoveOutTime = -1;  // game seconds
    double lastSuppressMoveInTime = -1;   // game seconds
    std::int64_t lastSuppressedMoveOutFrame = -1;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    bool onTheWayOut = false;
    bool lastChanceCancel = false;

    static void describe(engine::Type<PanelMover>& type);

    void onDisable() override;
    void bootstrap();
    void park();
    void forcePark();
    void unpark();
    void movePanelIn();
    void movePanelIn(Completion completion);
    void movePanelInAfterDelay(float delay);
    void movePanelOut();
    void movePanelOut(Completion completion);
    void movePanelOutIfItIsntAlready();
    void cancelMoveIn() { lastChanceCancel = true; }
    void suppressNextMoveIn();
    void suppressNextMoveOut();
    bool willSuppressMoveIn();
    bool willSuppressMoveOut();
    /// An entry is under way: its tween runs and the in-flag is not set yet.
    bool isEntering() const { return !panelIsIn && !onTheWayOut && tween_.isRunning(); }
    engine::Vector3 offscreenPosition(PanelTransitionType transition);
    void grabShowPosition();
    void findRootCanvas();

private:
    bool entryIsSuppressed();
    void findRects();
    void stopTweens();
    void announce(const char* message);
    void place(engine::Vector3 position);
    engine::ui::Graphic* graphic() const;
    float fadedAlpha() const;
    void setFadedAlpha(float alpha);
    bool cancelledAtLastChance();
    void slideIn(Completion completion);
    void fadeIn(Completion completion);
    void slideOut(Completion completion);
    void fadeOut(Completion completion);
    void finishEntry(Completion completion, engine::Vector3 end);
    // The steps are held in place, like the tween's own: a slide allocates nothing for them.
    void startTween(float duration, AnimationCurveType curve, Tarnwick::AnimationHelper::LerpAction step,
                    Tarnwick::AnimationHelper::Completion completion);

    engine::RoutineHandle tween_;
};

}  // namespace zorbly
