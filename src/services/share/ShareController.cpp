/*
 * Takes a picture from a polaroid or a popup, stores it as the share file and asks the publisher's
 * dialog to share it. Both entry points start a routine, and on devices with a dialog the two
 * routines meet in androidScreenShot. That routine ends once the request is sent; the end of the
 * share arrives separately, from the share sheet's events or from the game resuming, and runs
 * FinishSharing. sharingPanelIsShowing links the halves: a polaroid share sets it, and the resume
 * handler acts on it. bootstrap must run first, or the sheet's events reach nobody.
 */
#include "services/share/ShareController.hpp"

#include <algorithm>
#include <string_view>

#include "config/EnvironmentController.hpp"
#include "config/Language.hpp"
#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/PublisherSdk.hpp"
#include "services/outside/ShareSheet.hpp"
#include "services/share/SharePolaroids.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

ENGINE_REGISTER(ShareController);

using Tarnwick::VDebug;

namespace {
// The publisher's share targets.
constexpr int chineseNetworks = 13;  // QQ, WeChat contacts and Sina Weibo
constexpr int facebook = 16;
constexpr int facebookAndTwitter = 48;

// Read afresh on each call from the current world, so the branches below follow the platform that
// world reports.
engine::DevicePlatform device() { return engine::World::current().platform().device.platform; }

/// Android's share dialog, which the desktop edition reaches through the offline share sheet.
bool sharesThroughDialog() {
    const engine::DevicePlatform platform = device();
    return platform == engine::DevicePlatform::android || platform == engine::DevicePlatform::linuxPlayer;
}

// Answers false when there is no PanelHelper, which sends FinishSharing to its last branch.
bool panelIsShowing(std::string_view name) {
    const PanelHelper* panels = PanelHelper::instance();
    return panels && panels->panelIsShowing(name);
}

// The search resumes after the inserted text, so a replacement that contains the marker is not
// replaced again. With "Got <1>!" and "250" the marker is found at 4 and the search goes on from
// 7. The marker must not be empty, since an empty one is found at every position and the loop
// would not end.
std::string replaced(std::string text, std::string_view marker, const std::string& by) {
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
    return text;
}

/// What the picture holds, read back from the GPU for a render target.
engine::Image pixelsOf(engine::TextureSource& picture) {
    // The concrete type decides how the pixels are fetched. Any other kind of source gives an
    // empty image, which writeShareFile turns into a blank one.
    if (auto* texture = dynamic_cast<engine::Texture*>(&picture)) return texture->image();
    if (auto* target = dynamic_cast<engine::RenderTarget*>(&picture)) return target->readPixels();
    return {};
}
}  // namespace

// The registered names are strings of their own, so renaming a member does not change them. The
// sharing flag and the event tokens are left out because they are run-time state.
void ShareController::describe(engine::Type<ShareController>& type) {
    type.field<&ShareController::DefaultShareURL>("DefaultShareURL")
        .field<&ShareController::RecordScreen>("RecordScreen")
        .field<&ShareController::shareFromHighScore>("shareFromHighScore")
        .operation<&ShareController::bootstrap>("bootstrap")
        .operation<&ShareController::iPhoneScreenShot>("iPhoneScreenShot")
        .operation<&ShareController::standaloneScreenShot>("standaloneScreenShot");
}

void ShareController::bootstrap() {
    ShareSheet& sheet = *OutsideServices::current().shareSheet;
    // Old subscriptions go first, so a second bootstrap does not leave two handlers that would
    // each finish the same share.
    sheet.completed.unsubscribe(completedToken_);
    sheet.cancelled.unsubscribe(cancelledToken_);
    sheet.start();
    engine::Ref<ShareController> self(this);
    // The handler tests its Ref before using it, so an event that arrives when the component is
    // gone does nothing.
    const auto ended = [self] {
        if (self) self->shareSheetDidEnd();
    };
    // Both events get the same handler: a completed share and a cancelled one close the panels
    // alike, with no error panel.
    completedToken_ = sheet.completed.subscribe(ended);
    cancelledToken_ = sheet.cancelled.subscribe(ended);
}

void ShareController::onDestroy() {
    ShareSheet& sheet = *OutsideServices::current().shareSheet;
    sheet.completed.unsubscribe(completedToken_);
    sheet.cancelled.unsubscribe(cancelledToken_);
}

// The flag is cleared before the routine starts, so a resume that follows does not finish the
// share a second time.
void ShareController::shareSheetDidEnd() {
    sharingPanelIsShowing = false;
    startRoutine(FinishSharing(false, false));
}

// Runs on pausing and on resuming; it goes on just for a resume while a polaroid share is open.
// Coming back to the game then counts as the end of that share, even if the sheet has sent no
// event.
void ShareController::onApplicationPause(bool paused) {
    if (paused || !sharingPanelIsShowing) return;
    sharingPanelIsShowing = false;
    startRoutine(FinishSharing(false, false));
    OutsideServices::current().shareSheet->close();
}

// A score equal to the best counts as a new top. Score 80 with best 120 uses SHARE_SCORE with <1>
// as 80 and <2> as 120; score 120 with best 120 uses SHARE_NEW_TOP with <1> as 120.
std::string ShareController::composedShareText(int score, int best) {
    if (score < best)
        return replaced(
            replaced(LocalizationController::stringForKey("SHARE_SCORE"), "<1>", std::to_string(score)),
            "<2>", std::to_string(best));
    return replaced(LocalizationController::stringForKey("SHARE_NEW_TOP"), "<1>", std::to_string(best));
}

// Language is tested before device, so Simplified Chinese gets its own networks on every platform.
// Both words must be in the language name. Without a LocalizationController the name is empty and
// the device decides.
int ShareController::shareTargets() {
    const LocalizationController* localization = LocalizationController::instance();
    const std::string_view language = localization ? factsOf(localization->currentLanguage).name : "";
    if (language.find("Chinese") != std::string_view::npos &&
        language.find("Simplified") != std::string_view::npos)
        return chineseNetworks;
    return device() == engine::DevicePlatform::android ? facebook : facebookAndTwitter;
}

std::string ShareController::shareFilePath() {
    return engine::World::current().platform().dataFolder + "/screenshot/" + shareFileName;
}

// A polaroid that was never given a picture passes a null one on; writeShareFile catches that
// later.
void ShareController::shareThisImage(SharePolariod* polaroid) {
    if (!polaroid) return;
    startRoutine(DoScreenshot(polaroid->GetShareTexture()));
}

void ShareController::shareThisMessageWithImage(std::string shareMessage,
                                                engine::Ref<engine::TextureSource> shareImage) {
    VDebug::Log("[ShareController] " + shareMessage);
    startRoutine(DoShareMessage(shareImage));
}

engine::Routine ShareController::DoScreenshot(engine::Ref<engine::TextureSource> picture) {
    // Set before the first wait, so a resume at any later moment of the share finds it.
    sharingPanelIsShowing = true;
    const std::string text =
        composedShareText(EconomyController::playerScoreMax(), EconomyController::playerHighScore());
    if (device() == engine::DevicePlatform::macPlayer) {
        VDebug::Log("Imitating how long it takes to share. NOT ACTUALLY SHARING " + text + " " +
                    DefaultShareURL);
        co_await engine::seconds(3);
    } else if (sharesThroughDialog()) {
        co_await androidScreenShot(picture, false);
    }
}

// The dark cover shown here is taken away by FinishSharing, so each path has to reach that
// routine. With a dialog, a sent request reaches it through the sheet's events, and a failed one
// from within androidScreenShot.
engine::Routine ShareController::DoShareMessage(engine::Ref<engine::TextureSource> picture) {
    GameSurroundings::showPanel("darkdrop");
    if (sharesThroughDialog()) {
        co_await androidScreenShot(picture, true);
        co_return;
    }
    // Nothing is handed to a dialog, so nothing else would ever end this share.
    if (device() == engine::DevicePlatform::macPlayer) {
        VDebug::Log("Imitating how long it takes to share. NOT ACTUALLY SHARING " + DefaultShareURL);
        co_await engine::seconds(3);
    }
    // On the mac player this comes after 3 seconds and FinishSharing waits another 0.5, so the
    // cover stays about 3.5 seconds. Other devices without a dialog get here at once.
    co_await FinishSharing(false, false);
}

engine::Routine ShareController::androidScreenShot(engine::Ref<engine::TextureSource> picture,
                                                   bool excludeURL) {
    if (!EnvironmentController::FreeSpaceAvailable()) {
        co_await FinishSharing(false, true);
        co_return;
    }
    // The file must be complete before the request goes out, because the request carries its path
    // and not the pixels.
    if (!writeShareFile(picture)) {
        // The dialog would have nothing to share.
        sharingPanelIsShowing = false;
        co_await FinishSharing(true, false);
        co_return;
    }
    // Overwritten by each share that gets this far: a message share empties it, a polaroid share
    // takes the configured address, or an empty one when none is configured.
    DefaultShareURL = excludeURL
                          ? std::string()
                          : std::string(EnvironmentController::stringForKey("DefaultShareURL").value_or(""));
    VDebug::Log("[ShareController] androidScreenShot - Info start Tebu3 Share");
    co_await engine::seconds(0.1);
    PublisherShare request;
    request.targets = shareTargets();
    request.title = LocalizationController::stringForKey("game_title");
    request.imagePath = shareFilePath();
    request.url = DefaultShareURL;
    OutsideServices::current().publisher->share(request);
}

bool ShareController::writeShareFile(const engine::Ref<engine::TextureSource>& picture) {
    engine::World& world = engine::World::current();
    engine::FileSystem& files = *world.platform().files;
    const std::string path = shareFilePath();
    world.log().info("share path:" + path);
    if (files.createDirectories(engine::FileSystem::folderOf(path)) != engine::FileError::none) return false;
    // The old file is removed before the picture is checked, so a share that fails from here on
    // does not leave an earlier picture under the same name.
    if (files.exists(path)) files.remove(path);
    if (!picture) {
        VDebug::LogError("[ShareController] There is no picture to share");
        return false;
    }
    engine::Image pixels = pixelsOf(*picture);
    // Without drawing (no GPU, or frames not drawn) a render target reads back empty; the share
    // goes the same way with a blank picture of its size, so play never depends on drawing.
    if (pixels.width <= 0 || pixels.height <= 0)
        pixels = engine::Image(std::max(picture->width(), 1), std::max(picture->height(), 1));
    if (files.replace(path, engine::encodeJpeg(pixels, 100)) == engine::FileError::none) return true;
    VDebug::LogError("[ShareController] Could not write " + path);
    return false;
}

// Closes whichever share panel is up, testing the death banner first, then VoteYes, and treating
// the rest as a carousel share. The panels that GameSurroundings hides go even without a menu, but
// the error panels need one. If both errors are asked for, lack of space wins.
engine::Routine ShareController::FinishSharing(bool showFail, bool showNoSpace) {
    co_await engine::seconds(0.5);
    // Fetched after the wait, so the pointer is not held while the routine is suspended.
    MenuController* menu = MenuController::instance();
    if (panelIsShowing("DeathPolaroidBanner")) {
        GameSurroundings::hidePanel("darkdrop");
        if (menu) menu->hideSharePolaroidPanel(shareFromHighScore);
    } else if (panelIsShowing("VoteYes")) {
        if (menu) menu->backFromVoteYesPopup();
    } else {
        GameSurroundings::hidePanel("CarouselSharePanel");
    }
    // A message share covers the screen too, whichever way it came.
    GameSurroundings::hidePanel("darkdrop");
    if (!menu) co_return;
    if (showNoSpace)
        menu->showNoSpaceFailPanel(0);
    else if (showFail)
        menu->showShareFailPanel(0);
}

}  // namespace zorbly
