#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace zorbly {

/// Fits the whole interface to the screen: a little smaller on televisions, inside the notch.
class ScreenSafe : public engine::Component {
public:
    static constexpr float AmazonTVShrinkPercentage = 0.95f;
    static constexpr float GoogleTVShrinkPercentage = 0.95f;
    static constexpr float AppleTVShrinkPercentage = 0.95f;

    float scale = 1;
    engine::Ref<engine::ui::RectTransform> myRect;

    static void describe(engine::Type<ScreenSafe>& type);
    void start() override;
    void UpdateDisplay();
    static void SetiPhoneXSafeArea(engine::ui::RectTransform& rect, bool invert);
};

/// Lets a full-screen panel fill the screen the interface shrank away from.
class OffsetScreenSafe : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> myRect;
    float screenPercentage = 1;
    float scale = 1;

    static void describe(engine::Type<OffsetScreenSafe>& type);
    void panelWillMoveIn();
};

/// Publishes the interface's size in pixels and the limits the title logo lays itself out by.
class WidescreenUIMask : public engine::Component {
public:
    float maxAspect = 0.75f;
    float paddingProportion = 0.1f;

    static void describe(engine::Type<WidescreenUIMask>& type);
    static engine::Vector2& uiPixelSize();
    static engine::Rect& viewportRect();
    void start() override;
    bool IsAdjustingRectOffset() const { return false; }
};

/// The interface's size in pixels.
class ScreenResolution : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rootUIRect;

    static void describe(engine::Type<ScreenResolution>& type);
    static int pixelWidth();
    static int pixelHeight();
};

/// A camera whose viewport follows an interface rectangle.
class AlignViewportWithRectTransform : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> targetRect;
    engine::Ref<engine::Camera> rectCam, cam;

    static void describe(engine::Type<AlignViewportWithRectTransform>& type);
    void lateUpdate() override;
};

/// A rectangle that copies another's place and size, with an offset and padding.
class MatchRectTransform : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectToMatch;
    engine::Vector2 positionOffset{}, padding{};
    engine::Vector2 lastPosition{}, lastSizeDelta{};

    static void describe(engine::Type<MatchRectTransform>& type);
    void lateUpdate() override;
};

/// A tall layout for phones and a squarer one for tablets.
class AspectRatioContentSwapper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> contentFor9by16, contentFor3by4;

    static void describe(engine::Type<AspectRatioContentSwapper>& type);
    void panelWillMoveIn();
};

}  // namespace zorbly
