/*
 * Saves what the game renders as PNG files: single enlarged screenshots on a key release, and
 * numbered frame sequences drawn into an off-screen target. A screenshot changes the antialiasing,
 * may hide the interface, hands the renderer a callback that writes the image, and schedules
 * resetAA to put the settings back. A sequence fixes the capture frame rate and folder prefix in
 * start, then runs as a routine that redirects the main camera one frame at a time. Both write
 * through the same helper, which logs a failed write and carries on.
 */
#include "tools/capture/CaptureTools.hpp"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/input/Input.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"

namespace Tarnwick {

ENGINE_REGISTER(BigScreenshot);

namespace {
engine::DateTime localNow() { return engine::World::current().platform().clock->localNow(); }

void writeFile(const std::string& path, const std::string& bytes) {
    engine::FileSystem& files = *engine::World::current().platform().files;
    if (files.replace(path, bytes) != engine::FileError::none) VDebug::LogError("Could not write " + path);
}
}  // namespace

void BigScreenshot::describe(engine::Type<BigScreenshot>& type) {
    type.field<&BigScreenshot::rezMultiplier>("rezMultiplier")
        .field<&BigScreenshot::aa>("aa")
        .field<&BigScreenshot::hideUI>("hideUI")
        .field<&BigScreenshot::uiCanvas>("uiCanvas")
        .field<&BigScreenshot::screenshotName>("screenshotName")
        .operation<&BigScreenshot::resetAA>("resetAA");
}

void BigScreenshot::update() {
    if (engine::Input::current().keyUp(engine::Key::Equals)) takeShot();
}

void BigScreenshot::takeShot() {
    engine::Screen& screen = engine::Screen::current();
    // A shot taken while the last one's restore is pending must not keep the shot's own setting.
    if (!restorePending_) oldAA = screen.antialiasing;
    // The aa field is a result here, overwritten by each shot; the arguments pair multipliers 1 to
    // 16 with levels 2 to 8.
    aa = MathfExtensions::MapInt(rezMultiplier, 1, 16, 2, 8);
    VDebug::Log("aa = :" + std::to_string(aa));
    screen.antialiasing = aa;
    if (hideUI && uiCanvas) uiCanvas->alpha = 0;
    const std::string path = desktopFolder() + "/" + shotFileName();
    // The path is captured by value because the callback may run after this method has returned.
    // With no renderer nothing is written, but the restore below is still scheduled.
    if (auto* renderer = engine::World::current().system<engine::Renderer>())
        renderer->captureScreenshot(
            [path](engine::Image image) { writeFile(path, engine::encodePng(image)); }, rezMultiplier);
    restorePending_ = true;
    invoke("resetAA", 0.5);
}

void BigScreenshot::resetAA() {
    engine::Screen::current().antialiasing = oldAA;
    // Lets the next shot record the antialiasing afresh. Until then oldAA stands: with 0 in force,
    // a second shot 0.3 seconds after the first keeps 0 instead of taking the first shot's level.
    restorePending_ = false;
    if (uiCanvas) uiCanvas->alpha = 1;
}

std::string BigScreenshot::desktopFolder() {
    engine::FileSystem& files = *engine::World::current().platform().files;
    // The variable counts only when it is set, non-empty and names an existing directory;
    // otherwise the search moves on to HOME.
    if (const char* desktop = std::getenv("XDG_DESKTOP_DIR");
        desktop && *desktop && files.isDirectory(desktop))
        return desktop;
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::string folder = std::string(home) + "/Desktop";
        if (files.isDirectory(folder)) return folder;
    }
    return engine::World::current().platform().dataFolder;
}

std::string BigScreenshot::shotFileName() const {
    const engine::DateTime now = localNow();
    // The smallest unit is a second, so two shots with the same multiplier within one second share
    // a name and the later write replaces the earlier.
    return fmt::format("{}_{}x_{:02}-{:02}-{:02}-{:02}-{:02}.png", screenshotName, rezMultiplier, now.month(),
                       now.day(), now.hour(), now.minute(), now.second());
}

}  // namespace Tarnwick

namespace zorbly {

ENGINE_REGISTER(MakePNGSequence);
ENGINE_REGISTER(SetTimeScale);

void MakePNGSequence::describe(engine::Type<MakePNGSequence>& type) {
    type.field<&MakePNGSequence::target>("target")
        .field<&MakePNGSequence::frameCaptureCount>("frameCaptureCount")
        .field<&MakePNGSequence::captureWidth>("captureWidth")
        .field<&MakePNGSequence::frameRate>("frameRate");
}

void MakePNGSequence::start() {
    engine::World& world = engine::World::current();
    world.setCaptureFramerate(frameRate);
    const engine::DateTime now = world.platform().clock->localNow();
    filePrefix = fmt::format("{:04}{:02}{:02}_{:02}{:02}_", now.year(), now.month(), now.day(), now.hour(),
                             now.minute());
    startRoutine(capture());
}

// Defined here because the header only forward-declares RenderTarget, and the unique_ptr member
// needs the complete type to destroy it.
MakePNGSequence::MakePNGSequence() = default;
MakePNGSequence::~MakePNGSequence() = default;

std::string MakePNGSequence::folder() const {
    return engine::World::current().platform().dataFolder + "/../captures/" + filePrefix +
           (target ? target->name() : std::string()) + "/";
}

engine::Routine MakePNGSequence::capture() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) co_return;
    const int width = captureWidth;
    // Keeps the camera's shape, dropping any fraction: width 1920 at aspect 1.5 gives 1280.
    const int height = static_cast<int>(static_cast<float>(captureWidth) / camera->aspect());
    frame_ = std::make_unique<engine::RenderTarget>(width, height);
    engine::RenderTarget& frame = *frame_;
    const std::string into = folder();
    engine::World::current().platform().files->createDirectories(into);
    const std::string name = target ? target->name() : std::string();
    if (target) target->setActive(false);
    for (;;) {
        // frameCount starts at 0 and the test is strict, so the files are numbered 0 to
        // frameCaptureCount inclusive: 101 files for 100.
        if (frameCount > frameCaptureCount) co_return;  // the whole sequence is written
        if (frameCount == 5 && target) target->setActive(true);
        camera = engine::Camera::main();
        if (!camera) co_return;
        // Kept so that the camera gets its former target back once the frame has been read.
        engine::Ref<engine::RenderTarget> previous = camera->targetTexture;
        camera->targetTexture = &frame;
        co_await engine::endOfFrame();  // the camera has drawn into the frame
        // Zero padding keeps the files in order by name: target "Ship" at frame 5 gives
        // Ship00000005.png.
        const std::string path = into + fmt::format("{}{:08}.png", name, frameCount);
        Tarnwick::writeFile(path, engine::encodePng(frame.readPixels()));
        ++frameCount;
        camera->targetTexture = previous;
        Tarnwick::VDebug::Log("Screenshot Captured! = " + path);
    }
}

void SetTimeScale::describe(engine::Type<SetTimeScale>& type) {
    type.field<&SetTimeScale::timeScaleForCapture>("timeScaleForCapture");
}

void SetTimeScale::start() { engine::World::current().setTimeScale(timeScaleForCapture); }

}  // namespace zorbly
