/*
 * Shows the news of a release once for each new major version. The controller listens for two
 * notifications, compares the version stored with the player against the current one and, when the
 * news is due and switched on, refreshes the panel and brings it up after a delay. The panel
 * derives its text key and picture name from the version.
 */
#include "ui/menus/WhatsNew.hpp"

#include "config/ConfigurationController.hpp"
#include "config/SceneSingleton.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "ui/labels/LocalizedTexts.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(WhatsNewController);
ENGINE_REGISTER(WhatsNewPanel);

namespace {
constexpr std::string_view storedVersionKey = "lastWhatsNewVersion";
engine::PerWorld<engine::Ref<WhatsNewPanel>> sharedPanel;

// Versions compare as decimal numbers, 1.9 before 2.0, and text that does not parse counts as 0.
double versionNumber(std::string_view text) { return engine::text::parseDouble(text).value_or(0); }
}  // namespace

void WhatsNewController::describe(engine::Type<WhatsNewController>& type) {
    type.operation<&WhatsNewController::bootstrap>("bootstrap")
        .operation<&WhatsNewController::checkOnHangar>("checkOnHangar");
}

void WhatsNewController::bootstrap() {
    Tarnwick::VDebug::Log("WhatsNewController starting up...");
    auto& hub = Tarnwick::NotificationServer::instance();
    for (const char* name : {"ShowFitoutDidCompleteNotification", "GameShouldLoadNotification"})
        hub.addObserver(objectRef(), name, [self = engine::Ref<WhatsNewController>(this)] {
            // The observer may be called after the controller is gone, so the reference is tested
            // first.
            if (self) self->checkOnHangar();
        });
}

bool WhatsNewController::isDue(const std::optional<std::string>& stored, std::string_view current) {
    // A player with no stored version is due, as is one whose stored text reads as 0 against any
    // positive version. An equal version is not.
    return !stored || versionNumber(*stored) < versionNumber(current);
}

void WhatsNewController::checkOnHangar() {
    if (GameController::shouldShowTutorial()) return;
    const std::optional<std::string> stored = EconomyController::playerStringForKey(storedVersionKey);
    const std::string current = ConfigurationController::majorVersion();
    Tarnwick::VDebug::Log("Current version: " + current);
    // The online switch defaults to false, so the panel stays away unless it is turned on.
    if (!isDue(stored, current) || !Tebu3OnlineParameter::GetBool("open_ui_whats_new", false)) return;
    if (WhatsNewPanel* panel = WhatsNewPanel::instance()) panel->refresh();
    // The version is stored when the panel is brought up, not when the check passes. If the
    // delayed call does not run, the news is still due next time.
    AnimationHelper::playAfterDelay(*this, 1, [current] {
        EconomyController::setPlayerStringForKey(storedVersionKey, current);
        if (MenuController* menus = MenuController::instance())
            menus->showPanelWithName("WhatsNewPanel", 0.1f);
        if (EconomyController* economy = EconomyController::instance()) economy->saveLocalEconomicState();
    });
}

void WhatsNewPanel::describe(engine::Type<WhatsNewPanel>& type) {
    type.field<&WhatsNewPanel::image>("image")
        .field<&WhatsNewPanel::text>("text")
        .operation<&WhatsNewPanel::refresh>("refresh");
}

WhatsNewPanel* WhatsNewPanel::instance() { return sceneSingleton(sharedPanel, ""); }

std::string WhatsNewPanel::releaseCode(std::string_view majorVersion) {
    std::string code;
    // Takes the characters on either side of the point: "3.4" gives "34". A shorter text gives
    // what it has, so "3" gives "3".
    for (std::size_t at : {std::size_t{0}, std::size_t{2}})
        if (at < majorVersion.size()) code += majorVersion[at];
    return code;
}

// A release without a picture of its own keeps the one the panel shows. Run every frame, it
// changes the panel only when the release does.
void WhatsNewPanel::refresh() {
    const std::string code = releaseCode(ConfigurationController::majorVersion());
    if (code == shownCode_) return;
    // Recorded whether or not a picture is found, so a release without one is not looked up again
    // on every call.
    shownCode_ = code;
    if (text) text->UpdateWithKey("whats_new_" + code);
    // Code "34" gives the text key "whats_new_34" and the picture "whatsnew/v34_WhatsNew".
    const std::string picture = "whatsnew/v" + code + "_WhatsNew";
    engine::Content& content = world().content();
    if (image && content.exists(picture)) image->sprite = &content.asset<engine::TextureSource>(picture);
}

}  // namespace zorbly
