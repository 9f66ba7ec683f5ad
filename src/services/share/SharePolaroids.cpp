/*
 * Puts pictures into polaroid frames and passes them on for sharing. The banner fetches one photo
 * from the death camera and gives it to both of its polaroids; the large one also keeps it, and
 * ShareController later takes it from there. A popup skips the frames and hands its own picture
 * and message to the game's ShareController. Share buttons add themselves to the navigation list
 * when they awake.
 */
#include "services/share/SharePolaroids.hpp"

#include "config/LocalizationController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "fx/DeathCameraController.hpp"
#include "game/GameController.hpp"
#include "services/share/ShareController.hpp"
#include "ui/navigation/PanelUINavigation.hpp"

namespace zorbly {

ENGINE_REGISTER(SharePolariod);
ENGINE_REGISTER(SharePolariodMini);
ENGINE_REGISTER(DeathPolaroidBanner);
ENGINE_REGISTER(SharePopup);
ENGINE_REGISTER(ShareButton);

namespace {
// The image is taken by reference, so one found on the owner is stored in the caller's field and
// not looked up again. With no image at all nothing is shown, and a null texture clears the one on
// display.
void show(engine::Ref<engine::ui::RawImage>& image, const engine::Component& owner,
          const engine::Ref<engine::TextureSource>& texture) {
    if (!image) image = owner.getComponent<engine::ui::RawImage>();
    if (image) image->texture = texture;
}

// Continues after the inserted text. The 9 characters of ":rainbow:" become 4 bytes of UTF-8, and
// the search resumes 4 bytes further on.
std::string replacedAll(std::string text, std::string_view code, std::string_view by) {
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + by.size()))
        text.replace(at, code.size(), by);
    return text;
}
}  // namespace

void SharePolariod::describe(engine::Type<SharePolariod>& type) {
    type.field<&SharePolariod::renderTextureImage>("renderTextureImage")
        .field<&SharePolariod::renderTextureCache>("renderTextureCache");
}

void SharePolariod::SetRenderTexture(engine::Ref<engine::TextureSource> texture) {
    // Kept even when there is no image to show it on, so the picture can still be shared.
    renderTextureCache = texture;
    show(renderTextureImage, *this, texture);
}

void SharePolariodMini::describe(engine::Type<SharePolariodMini>& type) {
    type.field<&SharePolariodMini::renderTextureImage>("renderTextureImage");
}

void SharePolariodMini::SetRenderTexture(engine::Ref<engine::TextureSource> texture) {
    show(renderTextureImage, *this, texture);
}

void DeathPolaroidBanner::describe(engine::Type<DeathPolaroidBanner>& type) {
    type.field<&DeathPolaroidBanner::polaroid>("polaroid")
        .field<&DeathPolaroidBanner::miniPolaroid>("miniPolaroid")
        .operation<&DeathPolaroidBanner::panelWillMoveIn>("panelWillMoveIn")
        .operation<&DeathPolaroidBanner::showPolaroid>("showPolaroid");
}

void DeathPolaroidBanner::showPolaroid() {
    const auto* camera = world().findObjectOfType<DeathCameraController>();
    // Without a camera or a photo this is null and still goes to both polaroids, so they do not
    // keep showing an earlier crash.
    const engine::Ref<engine::TextureSource> photo(camera ? camera->photo() : nullptr);
    if (polaroid) polaroid->SetRenderTexture(photo);
    if (miniPolaroid) miniPolaroid->SetRenderTexture(photo);
}

void SharePopup::describe(engine::Type<SharePopup>& type) {
    type.field<&SharePopup::shareMessageKey>("shareMessageKey")
        .field<&SharePopup::shareImage>("shareImage")
        .field<&SharePopup::shareTexture>("shareTexture")
        .operation<&SharePopup::share>("share");
}

// The codes are replaced one after the other; a code not named here stays in the text as written.
std::string SharePopup::messageWithEmoji(std::string message) {
    // The flag code has always drawn New Zealand's flag, and the messages are written for it.
    message = replacedAll(std::move(message), ":flag-au:", "\U0001F1F3\U0001F1FF");
    return replacedAll(std::move(message), ":rainbow:", "\U0001F308");
}

// Does nothing until the game and its share controller exist. The message key is looked up at each
// press, so the text follows the current language.
void SharePopup::share() {
    const GameController* game = GameController::instance();
    if (!game || !game->shareControllerInstance) return;
    game->shareControllerInstance->shareThisMessageWithImage(
        messageWithEmoji(LocalizationController::stringForKey(shareMessageKey)), shareImage);
}

void ShareButton::describe(engine::Type<ShareButton>& type) {
    type.field<&ShareButton::initialized>("initialized");
}

void ShareButton::awake() {
    // Keeps a repeated awake from listing the same button twice. The flag is set even if the
    // object has no Button.
    if (initialized) return;
    initialized = true;
    if (auto* button = getComponent<engine::ui::Button>())
        PanelUINavigation::shareButtons().push_back(button);
}

}  // namespace zorbly
