#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/values/AnimationCurve.hpp"

namespace engine {
class Camera;
class RenderTarget;
class Value;
namespace ui {
class Canvas;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class CarouselItemSlot;
class SharePolariod;
class WorldUIParker;

/// The pilot carousel's share button: shown for unlocked pilots; a press selects the pilot and,
/// once the hangar shows, has the share camera take its photo.
class CarouselShareButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> shareButtonObject;
    bool alwaysActivate = false;
    engine::Ref<CarouselItemSlot> theItem;
    bool oneShot = false;

    static void describe(engine::Type<CarouselShareButton>& type);
    void start() override;
    void panelWillMoveIn();
    void selectionDidChange(const engine::Value& slot);
    void shareButtonWasPressed();
    void shareButtonWasPressedFromDetailPage();
    void shareButtonWasPressedFromUnlockPage();
    void shareStart();
    void takePhoto();

private:
    bool arm();
};

/// Takes a square photo of the pilot with its name and the collection label, for the carousel's
/// share panel.
class CarouselShareCameraController : public engine::Component {
public:
    engine::Ref<engine::Camera> shareCam;
    engine::Ref<engine::ui::Canvas> shareUI;
    engine::Ref<engine::ui::Text> shareLabel;
    engine::Ref<engine::ui::Text> shareProgressLabel;
    engine::Ref<engine::RenderTarget> shareTexture;
    int renderTextureWidth = 512;
    int renderTextureHeight = 512;
    engine::Ref<WorldUIParker> worldUI;
    engine::Ref<engine::SceneObject> deathLogo;
    engine::Ref<engine::SceneObject> spaceBackgroud;

    static void describe(engine::Type<CarouselShareCameraController>& type);
    void start() override;
    void snapPhoto();
    engine::Routine takePhoto();
    void activateScene(bool state);
    /// Writes the photo as a PNG into the data folder; false when it could not.
    bool saveShotToDisk();
    void prepareShot() {}
};

/// Puts the pilot photo into the polaroid of the panel it sits on.
class CareShareBanner : public engine::Component {
public:
    engine::Ref<SharePolariod> sharePolaroid;

    static void describe(engine::Type<CareShareBanner>& type);
    void panelWillMoveIn();
    void showPolaroid(engine::Ref<engine::RenderTarget> texture);
};

/// The camera flash: leaves the moment it has arrived.
class CameraFlashPanelController : public engine::Component {
public:
    static void describe(engine::Type<CameraFlashPanelController>& type);
    void panelDidMoveIn();
};

/// Tells the share controller whether the death photo came from the high-score screen.
class SkipDeathPhoto : public engine::Component {
public:
    bool highScore = true;

    static void describe(engine::Type<SkipDeathPhoto>& type);
    void panelWillMoveIn();
};

/// Slides a share thumbnail in when its panel arrives and a draw of the game-over offers allows it.
class ShareThumbnailAnimator : public engine::Component {
public:
    float yOffset = 300;
    engine::Ref<engine::SceneObject> movementTarget;
    std::string showmeLootTable = "gameover_offers_show_share_thumbnail";
    float angleExtent = 8;  // degrees
    engine::AnimationCurve bounceCurve;

    static void describe(engine::Type<ShareThumbnailAnimator>& type);
    void panelWillMoveIn();
    void panelDidMoveIn();
    /// Seconds the slide takes.
    static constexpr float slideTime = 0.7f;
};

}  // namespace zorbly
