#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.hpp"

namespace engine {
class RenderTarget;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace Tarnwick {

/// Saves a screenshot a whole number of times the screen's size to the desktop when "=" is
/// released, with more antialiasing for the shot and, if asked, without the interface.
class BigScreenshot : public engine::Component {
public:
    int rezMultiplier = 1;
    int aa = 2;
    bool hideUI = false;
    engine::Ref<engine::ui::CanvasGroup> uiCanvas;
    std::string screenshotName = "PZScreenshot";
    int oldAA = 0;

    static void describe(engine::Type<BigScreenshot>& type);

    void update() override;
    /// Takes the shot now; the settings come back half a second later.
    void takeShot();
    void resetAA();
    /// Where shots go: the desktop folder ($XDG_DESKTOP_DIR, else ~/Desktop), else the data folder.
    static std::string desktopFolder();
    /// The file name of a shot taken now.
    std::string shotFileName() const;

private:
    bool restorePending_ = false;
};

}  // namespace Tarnwick

namespace zorbly {

/// Renders a fixed number of frames at a fixed frame rate of game time into numbered PNG files in
/// "captures" beside the data folder, hiding `target` for the first five.
class MakePNGSequence : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    int frameCaptureCount = 100;
    int captureWidth = 1920;
    int frameRate = 60;
    int frameCount = 0;
    std::string filePrefix;

    static void describe(engine::Type<MakePNGSequence>& type);

    void start() override;
    /// The folder the frames go to.
    std::string folder() const;

    MakePNGSequence();
    ~MakePNGSequence() override;

private:
    engine::Routine capture();
    std::unique_ptr<engine::RenderTarget> frame_;
};

/// Slows the game down for capture.
class SetTimeScale : public engine::Component {
public:
    float timeScaleForCapture = 0.1f;

    static void describe(engine::Type<SetTimeScale>& type);
    void start() override;
};

}  // namespace zorbly
