/*
 * Provides three panel behaviours: a button row that keeps its selection, an announcement switched
 * by notifications, and an advert filled from a shared table. The row is armed by panelWillMoveIn
 * and then policed on each update until the panel leaves or StartGame runs. Adverts are stored per
 * world by the static AddAdInfo, and the panel draws a key and looks it up there when it moves in,
 * so adverts have to be added before that.
 */
#include "tools/exhibition/ExhibitionPanels.hpp"

#include "config/Command.hpp"
#include "config/ConfigurationController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "ui/labels/LocalizedTexts.hpp"

namespace zorbly {

ENGINE_REGISTER(SetButtonNavigationInDazMode);
ENGINE_REGISTER(DemoAnnouncementController);
ENGINE_REGISTER(MerchAdPanel);

namespace {
// Keyed by the advert's key, the same string the loot table must return. It belongs to the world,
// not to a panel, so adverts can be added before a panel exists.
engine::PerWorld<std::map<std::string, MerchAdInfo>> ads;

double now() { return engine::World::current().time(); }

void select(engine::SceneObject* object) {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->setSelected(object);
}

engine::SceneObject* selected() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events ? events->currentSelected() : nullptr;
}

/// The last part of an asset's path, lower-cased.
std::string shortName(const engine::Object& asset) {
    std::string name = asset.name();
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name. "Ads/Shirt" ends up as "shirt".
    name = name.substr(name.find_last_of('/') + 1);
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
}  // namespace

// ---- Button row ---------------------------------------------------------------------------------

void SetButtonNavigationInDazMode::describe(engine::Type<SetButtonNavigationInDazMode>& type) {
    type.field<&SetButtonNavigationInDazMode::buttons>("buttons")
        .field<&SetButtonNavigationInDazMode::defaultSelectedIndex>("defaultSelectedIndex")
        .field<&SetButtonNavigationInDazMode::resetHighlightInterval>("resetHighlightInterval")
        .operation<&SetButtonNavigationInDazMode::panelWillMoveIn>("panelWillMoveIn")
        .operation<&SetButtonNavigationInDazMode::panelWillMoveOut>("panelWillMoveOut")
        .operation<&SetButtonNavigationInDazMode::StartGame>("StartGame");
}

engine::ui::Button* SetButtonNavigationInDazMode::defaultButton() const {
    // The negative test comes first, because casting a negative index to size_t would make it
    // huge. An empty row gives null for any index.
    if (defaultSelectedIndex < 0 || static_cast<std::size_t>(defaultSelectedIndex) >= buttons.size())
        return nullptr;
    return buttons[static_cast<std::size_t>(defaultSelectedIndex)].get();
}

void SetButtonNavigationInDazMode::panelWillMoveIn() {
    if (ConfigurationController::DazMode()) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            engine::ui::Button& button = *buttons[i];
            button.navigation.mode = engine::ui::NavigationMode::explicitLinks;
            // For buttons A, B and C this links A to B, B to A and C, and C to B. The left link of
            // the first and the right link of the last are not touched, so the row does not wrap.
            if (i > 0) button.navigation.selectOnLeft = buttons[i - 1].get();
            if (i + 1 < buttons.size()) button.navigation.selectOnRight = buttons[i + 1].get();
            if (engine::Transform* parent = button.transform().parent())
                parent->sceneObject().setActive(true);
        }
        if (engine::ui::Button* button = defaultButton()) button->select();
    }
    // Set outside exhibition mode too; update tests the mode itself, so the flag has no effect
    // there.
    enforceSelection = true;
}

void SetButtonNavigationInDazMode::update() {
    if (!enforceSelection || !ConfigurationController::DazMode()) return;
    // The first update has no remembered button and falls back on the default. If there is no
    // default either, the selection is left alone.
    if (!lastSelected) lastSelected = defaultButton();
    engine::SceneObject* current = selected();
    engine::ui::Button* onRow = nullptr;
    // Compares object addresses, so only a selection on the button's own object counts as being on
    // the row, not one on its children.
    for (const engine::Ref<engine::ui::Button>& button : buttons)
        if (button && &button->sceneObject() == current) onRow = button.get();
    // When the selection is empty or has strayed, the last button held on the row gets it back.
    // Updating onRow as well keeps lastSelected from being cleared below.
    if (!onRow && lastSelected) {
        lastSelected->select();
        onRow = lastSelected.get();
    }
    lastSelected = onRow;
    // Refreshes the highlight by deselecting and selecting the same button, so the player's place
    // on the row is kept. With the default interval this happens at most once in 5 seconds.
    if (now() - lastResetTime > resetHighlightInterval && lastSelected) {
        lastResetTime = now();
        select(nullptr);
        lastSelected->select();
    }
}

void SetButtonNavigationInDazMode::StartGame() {
    // If the flag stayed set, the next update in exhibition mode would find nothing selected and
    // take the selection back.
    enforceSelection = false;
    select(nullptr);
    Tarnwick::NotificationServer::instance().postNotification("firstPlayerInputNotification");
}

// ---- Demo announcement --------------------------------------------------------------------------

void DemoAnnouncementController::describe(engine::Type<DemoAnnouncementController>& type) {
    type.field<&DemoAnnouncementController::text>("text")
        .operation<&DemoAnnouncementController::bootstrap>("bootstrap")
        .operation<&DemoAnnouncementController::updateText>("updateText");
}

void DemoAnnouncementController::bootstrap() {
    // Outside a demo build no observers are added, so the notifications cannot bring the
    // announcement up.
    if (!GameController::isDemoBuild()) return hide();
    auto& notifications = Tarnwick::NotificationServer::instance();
    notifications.addObserver(this, "DemoAnnouncementControllerON", [this] { show(); });
    notifications.addObserver(this, "DemoAnnouncementControllerOFF", [this] { hide(); });
    show();
}

void DemoAnnouncementController::updateText() {
    if (text) text->updateText();
}

void DemoAnnouncementController::show() {
    // Also logged when bootstrap calls show directly, so this line does not prove that a
    // notification arrived.
    Tarnwick::VDebug::Log("DemoAnnouncementControllerON recieved");
    sceneObject().setActive(true);
}

void DemoAnnouncementController::hide() {
    Tarnwick::VDebug::Log("DemoAnnouncementControllerOFF recieved");
    sceneObject().setActive(false);
}

// ---- Merchandise adverts ------------------------------------------------------------------------

void MerchAdPanel::describe(engine::Type<MerchAdPanel>& type) {
    type.field<&MerchAdPanel::image>("image")
        .field<&MerchAdPanel::titleLabel>("titleLabel")
        .field<&MerchAdPanel::descLabel>("descLabel")
        .field<&MerchAdPanel::priceLabel>("priceLabel")
        .field<&MerchAdPanel::sprites>("sprites")
        .operation<&MerchAdPanel::panelWillMoveIn>("panelWillMoveIn");
}

const std::map<std::string, MerchAdInfo>& MerchAdPanel::allAds() { return *ads; }

void MerchAdPanel::AddAdInfo(Command& command) {
    // A missing token reads as empty text, so a short command still stores an advert, with its
    // remaining fields blank.
    auto token = [&command](int i) {
        const std::string* value = command[i];
        return value ? *value : std::string();
    };
    (*ads)[token(1)] = {token(2), token(3), token(4), token(5)};
    std::string line = token(1);
    for (int i = 2; i <= 5; ++i) line += "\t" + token(i);
    Tarnwick::VDebug::Log("[DAZ Merch Ads] Parsed ad: " + line);
}

void MerchAdPanel::panelWillMoveIn() {
    // Returns before the draw, so nothing is taken from the loot bag while there are no adverts.
    if (ads->empty()) return;
    auto found =
        ads->find(std::string(LootDropTableController::instance().dropLootFromBag("merch_ad_table")));
    if (found == ads->end()) return;  // "none", or a key with no advert
    const MerchAdInfo& ad = found->second;
    if (titleLabel) titleLabel->setText(ad.title);
    if (descLabel) descLabel->setText(ad.description);
    if (priceLabel) priceLabel->setText(ad.price);
    engine::TextureSource* picture = nullptr;
    // Only the sprite's name is lower-cased, so imageName has to be lower case to match. The loop
    // runs to the end, so the last of several matching sprites wins.
    for (const engine::Ref<engine::TextureSource>& sprite : sprites)
        if (sprite && shortName(*sprite) == ad.imageName) picture = sprite.get();
    // With no match the image keeps its previous sprite, although the labels already show the new
    // advert.
    if (picture && image) image->sprite = picture;
}

}  // namespace zorbly
