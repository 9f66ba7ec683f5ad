#pragma once
#include <string>
#include <vector>

#include "engine/physics/ContactListener2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector2.hpp"

namespace engine::ui {
class Text;
}

namespace zorbly {

class PlayerController;

/// Logs the contacts of its object, with both objects' names: its triggers, and its 2-D bodies'
/// triggers and collisions. Bodies in 3-D only ever meet as triggers, so that is all they log.
class ColliderEvent : public engine::Component, public engine::ContactListener2D {
public:
    static void describe(engine::Type<ColliderEvent>& type);
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Log(const char* contact, const engine::SceneObject& other) const;
};

/// Shows the frame rate, smoothed, with one decimal.
class FPSDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Text> myText;
    float lowPassFilterValue = 0;
    static void describe(engine::Type<FPSDisplay>& type);
    void update() override;
};

/// Settings of the animated-image capture tool; nothing in the running game reads them.
class GifCreator : public engine::Component {
public:
    struct ObjectToRender {
        engine::Ref<engine::SceneObject> FramesParent;
        std::vector<engine::Ref<engine::SceneObject>> Frames;
        float FramesPerSecond = 0;
        static void describe(engine::Type<ObjectToRender>& type);
    };
    std::string OutputDirectory = "/../GifOutput/";
    engine::Vector2 OutputResolution{256, 256};
    engine::Ref<engine::SceneObject> ObjectParent;
    bool DeletePngsOnCompletion = false;
    bool ResizeToFit = false;
    float ResizeStartHighScale = 10;
    int ResizeEmptyBorder = 32;
    bool CenterInFrame = false;
    bool ApplyAA = true;
    std::vector<ObjectToRender> ObjectsToRender;
    static void describe(engine::Type<GifCreator>& type);
};

/// The capture tool's set-up for this game; holds nothing.
class GifCreatorZorblySetup : public engine::Component {
public:
    static void describe(engine::Type<GifCreatorZorblySetup>& type);
};

/// Hides the mouse cursor when the scene starts.
class HideCursorOnStart : public engine::Component {
public:
    static void describe(engine::Type<HideCursorOnStart>& type);
    void start() override;
};

/// Samples where the player touches, every few frames, while the environment switches it on;
/// otherwise its object goes at boot. It records nothing.
class HeatmapTouchCollector : public engine::Component {
public:
    engine::Ref<PlayerController> player;
    int heatmapInputCaptureRate = 1;
    engine::Vector2 lastSample{0, 0};
    int samples = 0;
    static void describe(engine::Type<HeatmapTouchCollector>& type);
    void bootstrap();
    void update() override;
};

/// Key bindings for a touch-table input that this build does not use: it removes itself.
class DebugTUIOInput : public engine::Component {
public:
    struct KeyBinding {
        std::string key;
        int symbolId = 0;
        static void describe(engine::Type<KeyBinding>& type);
    };
    std::vector<KeyBinding> bindings;
    static void describe(engine::Type<DebugTUIOInput>& type);
    void awake() override;
};

/// Destroys a list of components each time it is enabled.
class DeleteComponentOnEnable : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> theComponents;
    bool imediate = false;
    static void describe(engine::Type<DeleteComponentOnEnable>& type);
    void onEnable() override;
};

}  // namespace zorbly
