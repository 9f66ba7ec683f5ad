/*
 * Stages and takes the picture of a character chosen in the carousel, then shows it for sharing. A
 * press fills in the labels, starts waiting for the fit-out notification and only then plays the
 * character; the notification triggers the camera, which renders into its texture and opens the
 * share panel. The banner there picks up the same texture as it moves in. One press counts until
 * the button's panel moves in again. The remaining classes are small panel helpers that choose how
 * a death share closes, dismiss the flash or animate a thumbnail.
 */
#include "services/share/ShareStaging.hpp"

#include "characters/CharacterDetailController.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/LocalizationController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "services/share/ShareController.hpp"
#include "services/share/SharePolaroids.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/BannerSlot.hpp"

namespace zorbly {

ENGINE_REGISTER(CarouselShareButton);
ENGINE_REGISTER(CarouselShareCameraController);
ENGINE_REGISTER(CareShareBanner);
ENGINE_REGISTER(CameraFlashPanelController);
ENGINE_REGISTER(SkipDeathPhoto);
ENGINE_REGISTER(ShareThumbnailAnimator);

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;

namespace {
// Used both to add and to remove the observer; the two must match or the photo would be taken
// again at later fit-outs.
constexpr std::string_view fitoutShown = "ShowFitoutDidCompleteNotification";
constexpr std::string_view randomPilot = "goodguy_random";
// Counts the textures created by share cameras, not the shots taken, and makes each one's content
// name unique.
int photosMade = 0;
}  // namespace

// ---- The carousel's share button ---------------------------------------------------------------

void CarouselShareButton::describe(engine::Type<CarouselShareButton>& type) {
    type.field<&CarouselShareButton::shareButtonObject>("shareButtonObject")
        .field<&CarouselShareButton::alwaysActivate>("alwaysActivate")
        .operation<&CarouselShareButton::panelWillMoveIn>("panelWillMoveIn")
        .operation<&CarouselShareButton::shareButtonWasPressed>("shareButtonWasPressed")
        .operation<&CarouselShareButton::shareButtonWasPressedFromDetailPage>(
            "shareButtonWasPressedFromDetailPage")
        .operation<&CarouselShareButton::shareButtonWasPressedFromUnlockPage>(
            "shareButtonWasPressedFromUnlockPage")
        .operation<&CarouselShareButton::shareStart>("shareStart")
        .operation<&CarouselShareButton::takePhoto>("takePhoto");
}

// Listens from the start, so theItem is already known when the button is pressed after a selection
// change.
void CarouselShareButton::start() {
    engine::Ref<CarouselShareButton> self(this);
    NotificationServer::instance().addObserver(objectRef(), "CharacterSelectionDidChangeNotification",
                                               [self](const engine::Value& slot) {
                                                   if (self) self->selectionDidChange(slot);
                                               });
}

// Makes the button ready for a new press. Its visibility starts from alwaysActivate and holds
// until the next selection change decides again.
void CarouselShareButton::panelWillMoveIn() {
    if (shareButtonObject) shareButtonObject->setActive(alwaysActivate);
    oneShot = false;
}

// A slot that is empty or of another type hides the button, as does a locked one. The random pilot
// is left out even when unlocked, because it stands for no particular character.
void CarouselShareButton::selectionDidChange(const engine::Value& slot) {
    theItem = slot.asRef<CarouselItemSlot>();
    const bool shareable = theItem && theItem->isUnlocked() && theItem->itemIdKey != randomPilot;
    if (shareButtonObject) shareButtonObject->setActive(shareable);
}

// Lets one press through and refuses the rest until panelWillMoveIn resets oneShot. The share is
// set up before the caller starts the character, so the observer is in place even if the
// notification comes during that call.
bool CarouselShareButton::arm() {
    if (oneShot) return false;
    oneShot = true;
    shareStart();
    return true;
}

// The photo is not taken here: playing the character leads to the fit-out, and its notification
// takes the photo.
void CarouselShareButton::shareButtonWasPressed() {
    if (!arm()) return;
    if (auto* carousel = world().findObjectOfType<CharacterSelectionController>())
        carousel->playButtonWasPressed();
}

// The same sequence as from the carousel, but the detail page starts the character.
void CarouselShareButton::shareButtonWasPressedFromDetailPage() {
    if (!arm()) return;
    if (auto* detail = world().findObjectOfType<CharacterDetailController>()) detail->playButtonWasPressed();
}

void CarouselShareButton::shareButtonWasPressedFromUnlockPage() { shareButtonWasPressedFromDetailPage(); }

void CarouselShareButton::shareStart() {
    // Without a share camera no observer is added, yet arm still succeeds and the press goes on to
    // play the character.
    auto* camera = world().findObjectOfType<CarouselShareCameraController>();
    if (!camera) return;
    // The slot from the last selection change comes first. If there was none, the carousel's
    // selected ID is used, and failing that an empty key.
    std::string pilot = theItem ? theItem->itemIdKey : std::string();
    if (!theItem)
        if (auto* carousel = world().findObjectOfType<CharacterSelectionController>())
            pilot = carousel->currentSelectedID().value_or("");
    if (camera->shareLabel) camera->shareLabel->text = LocalizationController::stringForKey(pilot);
    if (camera->shareProgressLabel)
        camera->shareProgressLabel->text = VendingItemController::characterCollectionProgression();
    engine::Ref<CarouselShareButton> self(this);
    NotificationServer::instance().addObserver(objectRef(), fitoutShown, [self] {
        if (self) self->takePhoto();
    });
}

// The observer goes before the shot, so one press gives one photo and later fit-outs are ignored.
void CarouselShareButton::takePhoto() {
    NotificationServer::instance().removeObserver(objectRef(), fitoutShown);
    if (auto* camera = world().findObjectOfType<CarouselShareCameraController>()) camera->snapPhoto();
}

// ---- The share camera --------------------------------------------------------------------------

void CarouselShareCameraController::describe(engine::Type<CarouselShareCameraController>& type) {
    type.field<&CarouselShareCameraController::shareCam>("shareCam")
        .field<&CarouselShareCameraController::shareUI>("shareUI")
        .field<&CarouselShareCameraController::shareLabel>("shareLabel")
        .field<&CarouselShareCameraController::shareProgressLabel>("shareProgressLabel")
        .field<&CarouselShareCameraController::renderTextureWidth>("renderTextureWidth")
        .field<&CarouselShareCameraController::renderTextureHeight>("renderTextureHeight")
        .field<&CarouselShareCameraController::worldUI>("worldUI")
        .field<&CarouselShareCameraController::deathLogo>("deathLogo")
        .field<&CarouselShareCameraController::spaceBackgroud>("spaceBackgroud")
        .operation<&CarouselShareCameraController::snapPhoto>("snapPhoto")
        .operation<&CarouselShareCameraController::prepareShot>("prepareShot");
}

// The content store takes ownership of the texture and shareTexture refers to it there, so the
// pointer has to be read before the move. The first camera's texture is named
// "services/share-photo-1". The stage is switched off at the end, so it stays out of view until a
// photo is taken.
void CarouselShareCameraController::start() {
    auto texture = std::make_unique<engine::RenderTarget>(renderTextureWidth, renderTextureHeight);
    shareTexture = texture.get();
    world().content().add("services/share-photo-" + std::to_string(++photosMade), std::move(texture));
    if (!worldUI) worldUI = WorldUIParker::instance();
    activateScene(false);
}

void CarouselShareCameraController::snapPhoto() { startRoutine(takePhoto()); }

// The stage goes on and off again with no wait in between, so it is up just for the explicit
// render. The share panel opens afterwards, when the new picture is already in the texture.
engine::Routine CarouselShareCameraController::takePhoto() {
    co_await engine::endOfFrame();
    activateScene(true);
    if (shareCam) {
        // The camera draws into the texture for this one render; clearing the target keeps later
        // drawing out of the finished photo. The aspect of 1 holds whatever width and height the
        // texture was given.
        shareCam->targetTexture = shareTexture;
        shareCam->setAspect(1);
        shareCam->render();
        shareCam->targetTexture = nullptr;
    }
    activateScene(false);
    if (MenuController* menu = MenuController::instance())
        menu->showPanelWithName("CarouselSharePanel", 0.2f);
}

// The world UI goes the opposite way to the stage: parked while the stage is on, shown when it is
// off. Each part is optional and skipped when not set.
void CarouselShareCameraController::activateScene(bool state) {
    if (deathLogo) deathLogo->setActive(state);
    if (shareUI) shareUI->sceneObject().setActive(state);
    if (spaceBackgroud) spaceBackgroud->setActive(state);
    if (shareCam) shareCam->setEnabled(state);
    if (!worldUI) return;
    state ? worldUI->park() : worldUI->show();
}

// The name takes the clock's ticks, so shots saved at different moments get separate files, unlike
// the share file that each share replaces. Returns false before start has made the texture, or
// when writing fails.
bool CarouselShareCameraController::saveShotToDisk() {
    if (!shareTexture) return false;
    const engine::Platform& platform = world().platform();
    const std::string path = platform.dataFolder + "/zorbly-care_share_" +
                             std::to_string(platform.clock->localNow().ticks()) + ".png";
    const bool saved = platform.files->replace(path, engine::encodePng(shareTexture->readPixels())) ==
                       engine::FileError::none;
    if (!saved) Tarnwick::VDebug::LogError("Error: writeDataToFile " + path);
    return saved;
}

// ---- Panels ------------------------------------------------------------------------------------

void CareShareBanner::describe(engine::Type<CareShareBanner>& type) {
    type.field<&CareShareBanner::sharePolaroid>("sharePolaroid")
        .operation<&CareShareBanner::panelWillMoveIn>("panelWillMoveIn");
}

// Without a share camera the polaroid keeps what it showed before.
void CareShareBanner::panelWillMoveIn() {
    if (auto* camera = world().findObjectOfType<CarouselShareCameraController>())
        showPolaroid(camera->shareTexture);
}

// The polaroid refers to the camera's own texture and not to a copy, so the next shot rendered
// into it also changes the picture shown and shared here.
void CareShareBanner::showPolaroid(engine::Ref<engine::RenderTarget> texture) {
    if (sharePolaroid) sharePolaroid->SetRenderTexture(engine::Ref<engine::TextureSource>(texture.get()));
}

void CameraFlashPanelController::describe(engine::Type<CameraFlashPanelController>& type) {
    type.operation<&CameraFlashPanelController::panelDidMoveIn>("panelDidMoveIn");
}

// The flash leaves as soon as it has fully moved in, by a message to its own object.
void CameraFlashPanelController::panelDidMoveIn() { sceneObject().sendMessage("movePanelOut"); }

void SkipDeathPhoto::describe(engine::Type<SkipDeathPhoto>& type) {
    type.field<&SkipDeathPhoto::highScore>("highScore")
        .operation<&SkipDeathPhoto::panelWillMoveIn>("panelWillMoveIn");
}

// ShareController keeps this value until another such panel moves in, and FinishSharing passes it
// on when it closes the death banner. The last panel to move in therefore decides.
void SkipDeathPhoto::panelWillMoveIn() {
    const GameController* game = GameController::instance();
    if (game && game->shareControllerInstance) game->shareControllerInstance->shareFromHighScore = highScore;
}

void ShareThumbnailAnimator::describe(engine::Type<ShareThumbnailAnimator>& type) {
    type.field<&ShareThumbnailAnimator::yOffset>("yOffset")
        .field<&ShareThumbnailAnimator::movementTarget>("movementTarget")
        .field<&ShareThumbnailAnimator::showmeLootTable>("showmeLootTable")
        .field<&ShareThumbnailAnimator::angleExtent>("angleExtent")
        .field<&ShareThumbnailAnimator::bounceCurve>("bounceCurve")
        .operation<&ShareThumbnailAnimator::panelWillMoveIn>("panelWillMoveIn")
        .operation<&ShareThumbnailAnimator::panelDidMoveIn>("panelDidMoveIn");
}

// Puts the target below its resting place before the panel is seen. With a yOffset of 200 it
// starts at y -200; x and z become 0.
void ShareThumbnailAnimator::panelWillMoveIn() {
    if (movementTarget) movementTarget->transform().setLocalPosition({0, -yOffset, 0});
}

void ShareThumbnailAnimator::panelDidMoveIn() {
    if (!movementTarget) return;
    // The loot table acts as a weighted coin: the thumbnail slides up if the drawn entry reads as
    // true, and otherwise stays at the lowered position.
    const std::string drawn(LootDropTableController::instance().dropLoot(showmeLootTable));
    if (!Tarnwick::MathfExtensions::parseBool(drawn)) return;
    engine::Transform& moved = movementTarget->transform();
    // Drawn anew for each slide. An angleExtent of 10 tilts the thumbnail by somewhere from -10 to
    // 10 degrees.
    const float angle = world().random().range(-angleExtent, angleExtent);
    moved.setLocalRotation(engine::Quaternion::euler(0, 0, angle));
    // Read once before the slide, so each step is measured from the same start and not from where
    // the last step left off.
    const float startY = moved.localPosition().y;
    // The callback outlives this method, so it holds its own Ref and tests it at each step in case
    // the target goes away during the slide.
    engine::Ref<engine::SceneObject> target = movementTarget;
    AnimationHelper::lerpMe(this, slideTime, bounceCurve,
                            [target, startY](float progress) {
                                if (!target) return;
                                engine::Vector3 at = target->transform().localPosition();
                                // Not clamped, so a curve that passes 1 carries the thumbnail
                                // beyond its resting place. From -200, progress 0.5 gives -100,
                                // 1.1 gives 20 and 1 ends at 0. Only y is changed; x and z are
                                // read back at each step.
                                at.y = AnimationHelper::lerpNoClamp(startY, 0, progress);
                                target->transform().setLocalPosition(at);
                            },
                            {});
}

}  // namespace zorbly
