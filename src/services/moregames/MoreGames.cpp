/*
 * Loads a feed of promoted games and shows them as banners in a menu panel. The controller starts
 * two frames after bootstrap, decides whether the menu button shows, listens for a remote switch
 * and asks the feed interface to load. A successful load comes back to finishLoading, which copies
 * and sorts the list, enables the button, sets the news badge and fills the panel. The panel
 * creates a banner for each visible game, and the banner dresses itself from the feed entry. A
 * stored visit time links both ends: the panel writes it on opening, and the controller compares
 * feed dates with it.
 */
#include "services/moregames/MoreGames.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Background.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/RemoteSettings.hpp"
#include "services/time/CloudTime.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(MoreGamesInterface);
ENGINE_REGISTER(MoreGamesController);
ENGINE_REGISTER(MoreGamesPanel);
ENGINE_REGISTER(MoreGamesAdBanner);
ENGINE_REGISTER(PositionMoreGamesButton);

using Tarnwick::VDebug;

namespace {
// Written by the panel and read by lastVisit. Under another key, earlier visits would count as
// never made and the badge would come back for old news.
constexpr const char* visitKey = "more_games_visited_time";

// The result goes to the feed as its platform argument as well as into the log, so these spellings
// are part of the request.
std::string_view editionName(EnvironmentMarketplace edition) {
    switch (edition) {
        case EnvironmentMarketplace::ios:
            return "ios";
        case EnvironmentMarketplace::googlePlay:
            return "googlePlay";
        case EnvironmentMarketplace::amazon:
            return "amazon";
        case EnvironmentMarketplace::steam:
            return "steam";
        case EnvironmentMarketplace::vesmar:
            return "vesmar";
        case EnvironmentMarketplace::unknown:
            return "unknown";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new marketplace isn't handled.
    return "unknown";
}

/// "#RRGGBB" or one of the common colour names; none for anything else.
std::optional<engine::Color> htmlColour(const std::string& text) {
    // Anything that starts with '#' is settled by fromHex; the names below are not tried as a
    // second chance.
    if (text.starts_with('#')) return engine::Color::fromHex(text);
    static const std::pair<const char*, engine::Color> named[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},       {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}};
    std::string lower = text;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which plain char can produce for non-ASCII bytes.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The whole text must match after lowercasing: "Red" is found, " red" with a leading space is
    // not.
    for (const auto& [name, colour] : named)
        if (lower == name) return colour;
    return std::nullopt;
}

/// A visit time as stored: whole Unix seconds; absent or unreadable is never.
engine::DateTime lastVisit() {
    const std::optional<std::string> stored = EconomyController::playerStringForKey(visitKey, std::nullopt);
    // With 1900 as the last visit, any later date in the feed counts as news, so a player who has
    // never opened the panel sees the badge.
    if (!stored || stored->empty()) return *engine::DateTime::make(1900, 1, 1);
    return engine::DateTime::fromUnixSeconds(Tarnwick::MathfExtensions::parseLong(*stored));
}

using Tarnwick::setActive;
}  // namespace

// ---- The interface -----------------------------------------------------------------------------

void MoreGamesInterface::describe(engine::Type<MoreGamesInterface>& type) {
    type.field<&MoreGamesInterface::ignoreCache>("ignoreCache");
}

// Each call builds a new worker and drops this object's hold on the old one, so list pointers
// handed out earlier must not be kept across it.
void MoreGamesInterface::Init(std::string host, std::string platform,
                              MoreGamesWorker::Finished finishedLoaded) {
    MoreGames = std::make_shared<MoreGamesWorker>();
    // Copied once, before the worker's Init; changing the interface's field later doesn't reach a
    // worker that already exists.
    MoreGames->ignoreCache = ignoreCache;
    MoreGames->Init(std::move(host), std::move(platform), *this, std::move(finishedLoaded));
}

// Reloads through the existing worker. Before Init it only logs an error, and finishedLoaded is
// not called.
void MoreGamesInterface::Refresh(MoreGamesWorker::Finished finishedLoaded) {
    if (!MoreGames)
        return VDebug::LogError("[MoreGamesInterface] MoreGamesInterface has not been initialized.");
    MoreGames->load(std::move(finishedLoaded));
}

// There are two kinds of "nothing" to check: a null pointer means Init has not run, while an empty
// optional means the worker holds no list. The pointer leads into the worker, so copy the list to
// keep it.
const std::optional<std::vector<GameEntity>>* MoreGamesInterface::GetEntityList() const {
    if (!MoreGames) {
        VDebug::LogError("[MoreGamesInterface] MoreGamesInterface has not been initialized.");
        return nullptr;
    }
    return &MoreGames->entityList;
}

engine::Ref<engine::Texture> MoreGamesInterface::GetMoreGamesIcon(
    engine::Ref<engine::Texture> defaultIcon) const {
    // Falls back to the caller's icon both before Init and while the worker has no icon of its
    // own.
    return MoreGames && MoreGames->moreGamesIcon ? MoreGames->moreGamesIcon : defaultIcon;
}

// ---- The controller ----------------------------------------------------------------------------

std::string MoreGamesController::ProdHost() {
    return engine::World::current().platform().deployment.get("moreGamesProdHost");
}
std::string MoreGamesController::TestHost() {
    return engine::World::current().platform().deployment.get("moreGamesTestHost");
}

void MoreGamesController::describe(engine::Type<MoreGamesController>& type) {
    type.operation<&MoreGamesController::bootstrap>("bootstrap");
}

void MoreGamesController::bootstrap() {
    GameController* game = GameController::instance();
    // The delay runs on the GameController when there is one, and on this component otherwise. It
    // can therefore outlast this object, which is why the callback tests self before calling
    // start.
    engine::Component& host = game ? static_cast<engine::Component&>(*game) : *this;
    engine::Ref<MoreGamesController> self(this);
    Tarnwick::AnimationHelper::playAfterFrames(host, 2, [self] {
        if (self) self->start();
    });
}

// Ends the subscription made in start, so remote updates no longer call into this controller.
void MoreGamesController::onDestroy() {
    OutsideServices::current().remoteSettings->updated.unsubscribe(remoteToken_);
}

void MoreGamesController::start() {
    MenuController* menu = MenuController::instance();
    EnvironmentMarketplace edition = EnvironmentController::marketplace();
    // Amazon leaves before the subscription below, so a later remote update can't bring the button
    // back.
    if (edition == EnvironmentMarketplace::amazon)
        return setActive(menu ? menu->moreGamesButton : nullptr, false);
    const bool internal = EnvironmentController::boolForKey("showQAPanel");
    // A starting state until remote settings speak: builds with the QA panel show the button at
    // once, others keep it hidden until applyRemoteSwitch turns it on.
    setActive(menu ? menu->moreGamesButton : nullptr, internal);
    engine::Ref<MoreGamesController> self(this);
    remoteToken_ = OutsideServices::current().remoteSettings->updated.subscribe([self] {
        if (self) self->applyRemoteSwitch();
    });
    // A Mac player without a known marketplace asks for the ios feed. The change must come before
    // the log lines and Init, which both use the edition.
    if (edition == EnvironmentMarketplace::unknown &&
        world().platform().device.platform == engine::DevicePlatform::macPlayer)
        edition = EnvironmentMarketplace::ios;
    VDebug::Log("[MORE GAMES] Bootstrapping; marketplace: " + std::string(editionName(edition)));
    const std::string host = internal ? TestHost() : ProdHost();
    VDebug::Log("[MORE GAMES] Using the " + std::string(internal ? "test" : "production") + " host for " +
                std::string(editionName(edition)));
    // An edition without a cross-promotion host has no feed to load.
    if (host.empty()) return VDebug::Log("[MORE GAMES] No cross-promotion host is configured.");
    MoreGamesInterface* feed = MoreGamesInterface::instance().get();
    if (!feed) return;
    feed->Init(host, std::string(editionName(edition)), [self](bool result) {
        if (self) self->finishLoading(result);
    });
}

void MoreGamesController::applyRemoteSwitch() {
    const bool internal = EnvironmentController::boolForKey("showQAPanel");
    // Both the key and the fallback depend on the build: with the QA panel the fallback is on,
    // without it the fallback is off.
    const bool on = OutsideServices::current().remoteSettings->getBool(
        internal ? "enablemoregamesinternal" : "enablemoregamesrelease", internal);
    if (MenuController* menu = MenuController::instance()) setActive(menu->moreGamesButton, on);
    VDebug::Log(std::string("[MORE GAMES] More Games is remotely ") + (on ? "enabled" : "disabled") + " in " +
                (internal ? "internal" : "external") + " builds.");
}

// Stops at the first date later than the visit; a date equal to it is not news. With a visit at
// 10:00, a game updated at 09:00 still counts if one of its events starts at 11:00, even though
// that event has not begun.
bool MoreGamesController::hasNews(const std::vector<GameEntity>& games, const engine::DateTime& visit) {
    for (const GameEntity& game : games) {
        if (visit < game.lastUpdateDateTime()) return true;
        for (const GameEvent& event : game.events)
            if (visit < event.startDateTime()) return true;
    }
    return false;
}

void MoreGamesController::finishLoading(bool result) {
    if (!result) return;
    MoreGamesInterface* feed = MoreGamesInterface::instance().get();
    const auto* list = feed ? feed->GetEntityList() : nullptr;
    // The first test covers a missing feed or worker, the second a worker without a list.
    if (!list || !*list) return;
    // A copy, so the sort below leaves the worker's own list in feed order.
    gameData = **list;
    MenuController* menu = MenuController::instance();
    // Done before the empty check, so the menu icon can change even when the feed lists no games.
    // The current sprite is the fallback if it is a Texture; otherwise the cast gives null.
    if (menu && menu->moreGamesIcon)
        if (auto* image = menu->moreGamesIcon->getComponent<engine::ui::Image>())
            image->sprite = feed->GetMoreGamesIcon(
                engine::Ref<engine::Texture>(dynamic_cast<engine::Texture*>(image->sprite.get())));
    // With no games the button isn't made interactable, and neither badge nor panel is touched.
    if (gameData.empty()) return;
    if (menu && menu->moreGamesButton)
        if (auto* button = menu->moreGamesButton->getComponent<engine::ui::Button>())
            button->interactable = true;
    // Oldest update first, which becomes the order of the banners. The stable sort keeps feed
    // order between games updated at the same moment.
    std::stable_sort(gameData.begin(), gameData.end(), [](const GameEntity& a, const GameEntity& b) {
        return a.lastUpdateDateTime() < b.lastUpdateDateTime();
    });
    setActive(menu ? menu->moreGamesNoteBadge : nullptr, hasNews(gameData, lastVisit()));
    if (MoreGamesPanel* panel = MoreGamesPanel::instance().get()) panel->Populate(gameData);
}

// ---- The panel and its banners -----------------------------------------------------------------

void MoreGamesPanel::describe(engine::Type<MoreGamesPanel>& type) {
    type.field<&MoreGamesPanel::bannerTemplate>("bannerTemplate")
        .field<&MoreGamesPanel::bannerParent>("bannerParent")
        .operation<&MoreGamesPanel::panelWillMoveIn>("panelWillMoveIn");
}

// Works in two passes: the first creates banners and collects their buttons, the second links the
// buttons for up and down navigation, which needs the complete list.
void MoreGamesPanel::Populate(const std::vector<GameEntity>& gameData) {
    VDebug::Log("[MORE GAMES PANEL] Populating...");
    std::vector<engine::ui::Button*> buttons;
    for (const GameEntity& game : gameData) {
        std::string kind = game.adType;
        for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The type is lowercased first, so "Game" and "GAME" pass too. Hidden entries and other ad
        // types get no banner.
        if (Tarnwick::MathfExtensions::parseBool(game.hide) || kind != "game") {
            VDebug::Log("[MORE GAMES PANEL] Skipping '" + game.title);
            continue;
        }
        VDebug::Log("[MORE GAMES PANEL] Adding '" + game.title);
        if (!bannerTemplate || !bannerParent) continue;
        engine::SceneObject& made = world().instantiate(*bannerTemplate, &bannerParent->transform());
        if (auto* banner = made.getComponent<MoreGamesAdBanner>()) banner->Initialize(game);
        // A banner without a button is still shown but stays out of the navigation chain, so its
        // neighbours link past it.
        if (auto* button = made.getComponentInChildren<engine::ui::Button>()) buttons.push_back(button);
    }
    // The chain doesn't wrap. With three buttons, the first has no up link and leads down to the
    // second, the second links to both others, and the third has no down link.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::ui::Navigation& links = buttons[i]->navigation;
        links.mode = engine::ui::NavigationMode::explicitLinks;
        links.selectOnUp = i > 0 ? buttons[i - 1] : nullptr;
        links.selectOnDown = i + 1 < buttons.size() ? buttons[i + 1] : nullptr;
    }
    // Left as it was when no button was made, so an earlier selection target survives.
    if (!buttons.empty()) firstSelectable = buttons.front();
}

void MoreGamesPanel::panelWillMoveIn() {
    // Stored as whole Unix seconds in text, the form lastVisit parses. The time comes from
    // CloudTime, the same source the banners use to find a running event.
    EconomyController::setPlayerStringForKey(visitKey, std::to_string(CloudTime::UtcTime().toUnixSeconds()));
    if (MenuController* menu = MenuController::instance()) setActive(menu->moreGamesNoteBadge, false);
}

void MoreGamesAdBanner::describe(engine::Type<MoreGamesAdBanner>& type) {
    type.field<&MoreGamesAdBanner::icon>("icon")
        .field<&MoreGamesAdBanner::bannerImage>("bannerImage")
        .field<&MoreGamesAdBanner::linkImage>("linkImage")
        .field<&MoreGamesAdBanner::linkIcon>("linkIcon")
        .field<&MoreGamesAdBanner::backgroundImage>("backgroundImage")
        .field<&MoreGamesAdBanner::borderImage>("borderImage")
        .field<&MoreGamesAdBanner::label>("label")
        .field<&MoreGamesAdBanner::linkText>("linkText")
        .field<&MoreGamesAdBanner::contentRect>("contentRect")
        .field<&MoreGamesAdBanner::backgroundRect>("backgroundRect")
        .field<&MoreGamesAdBanner::canvasGroup>("canvasGroup")
        .operation<&MoreGamesAdBanner::GoToLink>("GoToLink");
}

// Both ends are exclusive: an event from 10:00 to 12:00 is not running at exactly 10:00 or 12:00.
// Where events overlap, the first in feed order wins. The pointer leads into game and is valid
// only as long as its event list is unchanged.
const GameEvent* MoreGamesAdBanner::runningEvent(const GameEntity& game, const engine::DateTime& now) {
    for (const GameEvent& event : game.events)
        if (event.startDateTime() < now && now < event.endDateTime()) return &event;
    return nullptr;
}

// Fills the banner from one feed entry, skipping any part the template leaves unset. The large
// picture comes through a callback; the rest is set directly.
void MoreGamesAdBanner::Initialize(const GameEntity& game) {
    if (icon) icon->sprite = game.logo.get();
    engine::Ref<MoreGamesAdBanner> self(this);
    // The picture may arrive after the banner is gone, hence the test of self. The alpha is raised
    // here and nowhere else in this method, so until then the template's own value applies.
    game.GetBanner([self](engine::Ref<engine::Texture> picture) {
        if (!self) return;
        if (self->bannerImage) self->bannerImage->sprite = picture.get();
        if (self->canvasGroup) self->canvasGroup->alpha = 1;
    });
    const engine::Color white{1, 1, 1, 1};
    if (backgroundImage) {
        backgroundImage->sprite = game.bgImg.get();
        // White is the neutral tint that leaves the picture's colours alone, so a missing or
        // unreadable colour does no harm. The label falls back to black instead.
        backgroundImage->color = htmlColour(game.bgColour).value_or(white);
    }
    if (backgroundRect)
        backgroundRect->sceneObject().transform().setLocalRotation(
            engine::Quaternion::euler(0, 0, game.bgTileRotation));
    if (label) {
        label->text = game.desc;
        label->color = htmlColour(game.descColour).value_or(engine::Color{0, 0, 0, 1});
    }
    linkURL = game.btnLink;
    if (linkText) linkText->text = game.btnText;
    if (borderImage) borderImage->color = htmlColour(game.borderColour).value_or(white);
    if (linkIcon) {
        // Without a button picture the whole icon object is switched off, so no blank image shows.
        linkIcon->sceneObject().setActive(bool(game.btnImg));
        linkIcon->sprite = game.btnImg.get();
        linkIcon->preserveAspect = true;
    }
    if (game.bgImg && contentRect && backgroundRect) {
        const float width = contentRect->rect().width;
        // At least one tile, so a count of zero or less can't cause a division by zero or a
        // negative scale. The picture width below is guarded in the same way.
        const int tiles = std::max(game.bgTileCount, 1);
        const float scale =
            width / static_cast<float>(std::max(game.bgImg->width(), 1)) / static_cast<float>(tiles);
        // A content rect without width gives scale 0, and the size below would then divide by it;
        // size and scale stay untouched in that case.
        if (scale > 0) {
            // Dividing by scale cancels the scaling set on the next line, so the background covers
            // twice the content width at any scale. For width 600, a picture 100 wide and 3 tiles,
            // scale is 600 / 100 / 3 = 2, sizeDelta is 600, and the shown size is 1200.
            backgroundRect->sizeDelta = {2 * width / scale, 2 * width / scale};
            backgroundRect->sceneObject().transform().setLocalScale({scale, scale, scale});
        }
    }
    // Comes last because it replaces the description set above with the running event's title; the
    // description's colour stays.
    if (const GameEvent* event = runningEvent(game, CloudTime::UtcTime()); event && label)
        label->text = event->title;
}

void MoreGamesAdBanner::GoToLink() {
    // An entry without a link leaves linkURL empty, and pressing its banner then does nothing.
    if (!linkURL.empty()) world().platform().links->open(linkURL);
}

void PositionMoreGamesButton::describe(engine::Type<PositionMoreGamesButton>& type) {
    type.field<&PositionMoreGamesButton::secondRow>("secondRow")
        .field<&PositionMoreGamesButton::firstRow>("firstRow")
        .operation<&PositionMoreGamesButton::panelWillMoveIn>("panelWillMoveIn");
}

void PositionMoreGamesButton::panelWillMoveIn() {
    // PC versions keep the layout as authored; elsewhere the second row moves onto the first row's
    // place each time the panel opens.
    if (EnvironmentController::isPCversion() || !secondRow || !firstRow) return;
    // Copies a local position, so the rows coincide on screen only when their parents share the
    // same frame. Repeating it changes nothing unless the first row has moved.
    secondRow->transform().setLocalPosition(firstRow->transform().localPosition());
}

}  // namespace zorbly
