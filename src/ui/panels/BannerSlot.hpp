#pragma once
#include "engine/scene/Component.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// A banner of a fixed height that an author matches to another.
class Banner : public engine::Component {
public:
    float height = 100;

    static void describe(engine::Type<Banner>& type);
    void copyTemplate(const Banner& other);
};

/// Stacks a banner panel in numbered vertical slots.
class BannerSlot : public engine::Component {
public:
    engine::Ref<engine::SceneObject> banner;  // the part that moves to the slot
    float slotHeight = 110;
    float bannerHeight = 120;
    float yOffset = 0;  // where slot 0 stands
    float slot = 0;
    int topBottomPadding = 10;

    static void describe(engine::Type<BannerSlot>& type);
    void setBannerSlot(float newSlot);
};

/// The world-space canvas, moved far aside while full-screen menus and photo cameras work.
class WorldUIParker : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rtf;
    float normalWidth = 0;
    bool initialised = false;

    static void describe(engine::Type<WorldUIParker>& type);
    static WorldUIParker* instance();
    void start() override;
    void park();
    void show();

private:
    void setWidth(float width);
    float widthForView() const;
};

/// Keeps an interface element over a point of the 3-D world.
class UIWorldTtransformFollower : public engine::Component {
public:
    engine::Ref<engine::Camera> theCamera;
    engine::Ref<engine::SceneObject> transformToFollow;
    engine::Ref<engine::ui::RectTransform> myRect;
    engine::Vector3 offset{};

    static void describe(engine::Type<UIWorldTtransformFollower>& type);
    void lateUpdate() override;
};

/// A left/right (or up/down) chooser that a gamepad steps while it is selected.
class ListSwitch : public engine::ui::Selectable {
public:
    bool verticalAxis = false;
    engine::Ref<engine::ui::Button> prev;
    engine::Ref<engine::ui::Button> next;

    static void describe(engine::Type<ListSwitch>& type);
    void update() override;
};

/// A holder for authoring that removes itself when the scene runs.
class Workspace : public engine::Component {
public:
    static void describe(engine::Type<Workspace>& type);
    void awake() override;
};

}  // namespace zorbly
