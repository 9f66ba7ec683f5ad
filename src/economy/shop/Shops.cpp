/*
 * Sells packs of golden tickets and coins through one shared shop flow that two subclasses adapt
 * with their traits, currency and burst. bootstrap turns each product into an entry, Show opens
 * the panels and refreshes prices, and a press on an entry goes through Buy to BuySKU and the
 * player model's store purchase. The store's answer comes back by product id, which is looked up
 * again, paid item by item and followed by a delayed burst. payItem stores the amount that the
 * burst later displays, so paying must come first.
 */
#include "economy/shop/Shops.hpp"
#include "economy/shop/EconomyWidgets.hpp"
#include "economy/vending/VendingItemController.hpp"

#include <algorithm>

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/segments/SegmentController.hpp"
#include "ui/labels/LocalizedTexts.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/panels/PanelHelper.hpp"

ENGINE_REGISTER(zorbly::ShopSKU);
ENGINE_REGISTER(zorbly::ShopEntry);
ENGINE_REGISTER(zorbly::ShopController);
ENGINE_REGISTER(zorbly::GoldenTicketShop);
ENGINE_REGISTER(zorbly::CoinShop);

namespace zorbly {

using Tarnwick::VDebug;
namespace AsciiCase = Tarnwick::AsciiCase;

namespace {
MenuController* menus() { return MenuController::instance(); }

// Does nothing when there is no menu controller, so the shops can call this and hidePanel without
// a check of their own.
void showPanel(const char* name) {
    if (MenuController* menu = menus()) menu->showPanelWithName(name, 0);
}

void hidePanel(const char* name) {
    if (MenuController* menu = menus()) menu->hidePanelWithName(name);
}

// The shops sit on their panels, which are inactive while moved out.
template <class T>
T* shopInScene() {
    // The search runs on every call and nothing is cached, so callers get the shop of the current
    // world. With several in the scene, the first one found wins.
    std::vector<T*> found;
    engine::World::current().findObjectsOfType(found, true);
    return found.empty() ? nullptr : found.front();
}
}  // namespace

// ---- Products -----------------------------------------------------------------------------------

void ShopSKU::Item::describe(engine::Type<Item>& type) {
    type.field<&Item::itemID>("itemID").field<&Item::count>("count");
}

void ShopSKU::describe(engine::Type<ShopSKU>& type) {
    type.field<&ShopSKU::icon>("icon")
        .field<&ShopSKU::buttonColor>("buttonColor")
        .field<&ShopSKU::items>("items")
        .field<&ShopSKU::consumable>("consumable")
        .field<&ShopSKU::isCoinShopItem>("isCoinShopItem");
}

// One item still locked is enough for false. UpdatePurchasable uses this to switch off a
// non-consumable product once it has nothing left to give.
bool ShopSKU::allItemsUnlocked() const {
    return std::all_of(items.begin(), items.end(),
                       [](const Item& item) { return EconomyController::itemIsUnlocked(item.itemID); });
}

// ---- Entries ------------------------------------------------------------------------------------

void ShopEntry::describe(engine::Type<ShopEntry>& type) {
    // Only the button is marked required; the other references may be left empty and are tested
    // before use. The sku field is not listed because SetSKU fills it at run time.
    type.field<&ShopEntry::icon>("icon")
        .field<&ShopEntry::button>("button", engine::required)
        .field<&ShopEntry::purpleUp>("purpleUp")
        .field<&ShopEntry::purpleHighlight>("purpleHighlight")
        .field<&ShopEntry::purplePressed>("purplePressed")
        .field<&ShopEntry::orangeUp>("orangeUp")
        .field<&ShopEntry::orangeHighlight>("orangeHighlight")
        .field<&ShopEntry::orangePressed>("orangePressed")
        .field<&ShopEntry::redUp>("redUp")
        .field<&ShopEntry::redHighlight>("redHighlight")
        .field<&ShopEntry::redPressed>("redPressed")
        .field<&ShopEntry::price>("price")
        .field<&ShopEntry::count>("count")
        .field<&ShopEntry::displayName>("displayName")
        .field<&ShopEntry::desc>("desc")
        .operation<&ShopEntry::Buy>("Buy");
}

// Binds the entry to its product and fills in everything that stays fixed. The price and the
// button's enabled state can change, so they are left to UpdatePriceDisplay, which runs each time
// the shop opens.
void ShopEntry::SetSKU(ShopSKU& theSku) {
    sku = &theSku;
    if (icon) icon->sprite = theSku.icon;
    // Only the first item's count is displayed, so the item that names the pack's size belongs at
    // the front of the list. The "x" is drawn at 70 percent of the font size, rounded down: with
    // size 45 and a count of 5 the text becomes "<size=31>x</size>5".
    if (count && !theSku.items.empty()) {
        const int small = static_cast<int>(static_cast<float>(count->fontSize) * 0.7f);
        count->setText("<size=" + std::to_string(small) + ">x</size>" +
                       std::to_string(theSku.items.front().count));
    }
    if (displayName) displayName->UpdateWithKey(theSku.localizedNameKey());
    if (desc) desc->UpdateWithKey(theSku.localizedDescriptionKey());
    switch (theSku.buttonColor) {
        case ButtonColor::Purple:
            skinButton(purpleUp, purpleHighlight, purplePressed);
            break;
        case ButtonColor::Orange:
            skinButton(orangeUp, orangeHighlight, orangePressed);
            break;
        case ButtonColor::Red:
            skinButton(redUp, redHighlight, redPressed);
            break;
    }
    // The object is named after its product, so a product called "packA" gives "packA_Button" and
    // the entries can be told apart in the scene.
    if (button) button->sceneObject().setName(theSku.name() + "_Button");
}

void ShopEntry::skinButton(const engine::Ref<engine::TextureSource>& up,
                           const engine::Ref<engine::TextureSource>& highlight,
                           const engine::Ref<engine::TextureSource>& pressed) {
    if (!button) return;
    // The resting sprite lives on the button's image, while the highlighted and pressed ones
    // belong to its sprite state, so a skin has to be set in both places.
    if (auto* image = button->getComponent<engine::ui::Image>()) image->sprite = up;
    button->spriteState.highlightedSprite = highlight;
    button->spriteState.pressedSprite = pressed;
}

void ShopEntry::UpdatePriceDisplay() {
    if (price && sku) PriceTag::show(*price, sku->name());
    UpdatePurchasable();
}

// A consumable can be bought again and again; any other product is offered only while at least one
// of its items is locked. The second condition applies to both kinds. As the result depends on the
// wallet and the unlocked items, it must be worked out again after either changes.
void ShopEntry::UpdatePurchasable() {
    // Paid in coins, a pack the wallet cannot pay for shows so before it is pressed.
    if (button && sku)
        button->setInteractable((sku->consumable || !sku->allItemsUnlocked()) &&
                                !VendingItemController::cantAffordCoinIAP(sku->name()));
}

void ShopEntry::Buy() {
    if (!sku) return;
    // The product's own flag picks the shop, not the column the entry sits in. The casts give both
    // branches the common base type that the conditional expression needs.
    ShopController* shop = sku->isCoinShopItem ? static_cast<ShopController*>(CoinShop::instance())
                                               : static_cast<ShopController*>(GoldenTicketShop::instance());
    if (shop) shop->BuySKU(*sku);
}

// ---- The shared shop ----------------------------------------------------------------------------

void ShopController::describe(engine::Type<ShopController>& type) {
    // bootstrap dereferences entryParent and entryTemplate without a test, which is why these two
    // are marked required.
    type.field<&ShopController::SKUs>("SKUs")
        .field<&ShopController::entryParent>("entryParent", engine::required)
        .field<&ShopController::entryTemplate>("entryTemplate", engine::required)
        .field<&ShopController::coinExplodeOverlay>("coinExplodeOverlay")
        .field<&ShopController::carouselShareButton>("carouselShareButton")
        .operation<&ShopController::bootstrap>("bootstrap")
        .operation<&ShopController::Show>("Show")
        .operation<&ShopController::Hide>("Hide");
}

// Entries follow the order of SKUs, with empty slots skipped. Each call appends to both lists, so
// it is meant to run once per shop; a second run would double the column.
void ShopController::bootstrap() {
    for (const engine::Ref<ShopSKU>& sku : SKUs) {
        if (!sku) continue;
        if (traits().definesProducts)
            if (EconomyController* model = EconomyController::instance())
                model->addIAP("consumable", sku->name());
        ShopEntry& entry = world().instantiate(*entryTemplate, &entryParent->transform());
        // Makes the copy visible even if the template itself is kept inactive.
        entry.sceneObject().setActive(true);
        entry.SetSKU(*sku);
        // The two lists grow together, so an entry and its button share the same index.
        entries.emplace_back(&entry);
        entryButtons.emplace_back(entry.button.get());
    }
}

engine::ui::Selectable* ShopController::defaultSelectable() {
    return entryButtons.empty() ? nullptr : entryButtons.front().get();
}

// Opens the shop from either the fitout screen or the carousel and remembers which, because Hide
// has to lead back to the same place. A refused or repeated call returns before any panel is
// moved.
void ShopController::Show() {
    if (coinExplodeOverlay) coinExplodeOverlay->sceneObject().setActive(false);
    if (traits().refusesIndieStore &&
        EnvironmentController::marketplace() == EnvironmentMarketplace::vesmar) {
        VDebug::Log("This edition has no store purchases; the shop stays closed");
        return;
    }
    const PanelHelper* panels = PanelHelper::instance();
    // A shop swept away with every other panel was never hidden by its own button: it is up only
    // while its panel is.
    if (showing && panels && !panels->panelIsShowing(traits().shopPanel)) showing = false;
    if (showing) return VDebug::Log(traits().alreadyVisibleLog);
    showing = true;
    MenuController* menu = menus();
    if (panels && panels->panelIsShowing("FitoutBottomButtons")) {
        cameFromFitout = true;
        if (menu) {
            // The suppressions have to come before the sweep, since they exempt these two panels
            // from the next move-out and so keep the ticket and coin balances in view.
            menu->suppressPanelNextMoveOut("TicketsPanel");
            menu->suppressPanelNextMoveOut("CoinsPanel");
            menu->moveOutAllPanels();
        }
    } else {
        cameFromFitout = false;
        hidePanel(traits().notEnoughPanel);
    }
    // Shown after the sweep above, which would otherwise move the shop's own panel out again.
    showPanel(traits().shopPanel);
    showPanel(traits().backdropPanel);
    buildNavigation();
    if (carouselShareButton) {
        // The state is read before the button is switched off, as Hide puts this value back.
        carouselShareButtonWasVisible = carouselShareButton->isActive();
        carouselShareButton->setActive(false);
    }
    if (traits().reportsOpening) SegmentController::openedGoldenTicketScreen();
}

// Besides linking the controls, this refreshes every entry's price and enabled state, so Show
// relies on it for more than navigation. The back button comes first when there is one, which
// makes it the control above the first entry.
void ShopController::buildNavigation() {
    std::vector<engine::ui::Selectable*> sequence;
    if (auto* back = getComponentInChildren<BackButton>(true))
        if (engine::ui::Button* button = back->button()) sequence.push_back(button);
    for (const engine::Ref<ShopEntry>& entry : entries) {
        if (!entry) continue;
        entry->UpdatePriceDisplay();
        if (entry->button) sequence.push_back(entry->button.get());
    }
    SetNavigationSequence(sequence, false, true);
}

void ShopController::Hide() {
    showing = false;
    // The flag is cleared before leaving, so it cannot carry over to a later visit. On this route
    // GameController brings the fitout screen back; the panel calls further down serve a shop
    // opened from the carousel.
    if (cameFromFitout) {
        cameFromFitout = false;
        if (GameController* game = GameController::instance()) game->showFitOutScreen(game->needsLoading);
        return;
    }
    if (coinExplodeOverlay) coinExplodeOverlay->sceneObject().setActive(false);
    hidePanel(traits().shopPanel);
    hidePanel(traits().backdropPanel);
    if (carouselShareButton) carouselShareButton->setActive(carouselShareButtonWasVisible);
}

void ShopController::BuySKU(ShopSKU& sku) {
    // The store answers one purchase at a time: a second tap before it has answered would be
    // charged with no handler left to pay it.
    if (purchasePending) return VDebug::Log("A purchase is already under way");
    if (!EnvironmentController::boolForKey("useCoinsForIAPs")) showPanel("darkDropTickets");
    if (coinExplodeOverlay) coinExplodeOverlay->raycastTarget = true;
    EconomyController* model = EconomyController::instance();
    // Without a player model the method leaves before purchasePending is set, so the shop is not
    // locked waiting for an answer that cannot come.
    if (!model) return;
    // Set before the request because the store may answer at once, inside the call. Set
    // afterwards, it would overwrite the callback's reset and block every later purchase.
    purchasePending = true;
    // The answer can arrive after the shop is gone, so the callbacks hold a reference they can
    // test instead of a bare this.
    const engine::Ref<ShopController> self(this);
    model->inAppPurchase(
        sku.name(),
        [self](const std::string& id) {
            if (!self) return;
            self->purchasePending = false;
            self->HandleSuccessfulPurchase(id);
        },
        [self](const std::string&) {
            // Clearing the flag lets the player try again. The error panel does not depend on the
            // shop, so it appears even if the shop no longer exists.
            if (self) self->purchasePending = false;
            showPanel("PurchaseTicketsErrorPanel");
        });
}

// The exact pass covers the whole list before case is ignored. With products "PackA" and "packa",
// the id "packa" returns the second, although the first would also match without regard to case.
ShopSKU* ShopController::SKUWithID(std::string_view id) const {
    for (const engine::Ref<ShopSKU>& sku : SKUs)
        if (sku && sku->name() == id) return sku.get();
    for (const engine::Ref<ShopSKU>& sku : SKUs)
        if (sku && AsciiCase::lowered(sku->name()) == AsciiCase::lowered(id)) return sku.get();
    return nullptr;
}

ShopEntry* ShopController::EntryForSKU(const ShopSKU& sku) const {
    // Compares addresses, not names, so it finds the entry only for the very record that bootstrap
    // handed to SetSKU.
    for (const engine::Ref<ShopEntry>& entry : entries)
        if (entry && entry->sku.get() == &sku) return entry.get();
    return nullptr;
}

// Every item is offered to both payItem and grantOther, and each takes what it recognises. In a
// ticket pack with 10 of goldenTicketID and one pilot, the first item adds 10 tickets and the
// second unlocks the pilot. The coin shop keeps the empty grantOther, so there only items matching
// coinID have an effect.
void ShopController::payItems(const ShopSKU& sku) {
    for (const ShopSKU::Item& item : sku.items) {
        VDebug::Log("SKU item: " + item.itemID + "; count: " + std::to_string(item.count));
        if (AsciiCase::lowered(item.itemID) == AsciiCase::lowered(paidItemID())) payItem(item.count);
        grantOther(item);
    }
}

bool ShopController::payItemsOf(std::string_view id) {
    ShopSKU* sku = SKUWithID(id);
    if (!sku) return false;
    payItems(*sku);
    return true;
}

// The id is the one the store reported, so its case may differ from the product's name. An unknown
// id is logged and nothing is paid.
void ShopController::HandleSuccessfulPurchase(std::string id) {
    ShopSKU* sku = SKUWithID(id);
    VDebug::Log("Successfully purchased shop SKU: " + id);
    if (!sku) return;
    payItems(*sku);
    for (const engine::Ref<ShopEntry>& entry : entries)  // the coins paid may put others out of reach
        if (entry) entry->UpdatePurchasable();
    // The burst reads the amount that payItem has just stored, so it has to be scheduled after the
    // payment.
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.5f, [this] { showBurst(); });
    AnalyticsParams params;
    params.set("sku", id);
    if (auto* analytics = ZorblyAnalyticsController::instance())
        analytics->logEventTebu3("TEBU3_SKU_PURCHASE", params);
}

// Turns the overlay on at once and returns the function that turns it off. That function holds its
// own reference to the overlay and not to the shop, and it can be called even when no overlay is
// set.
std::function<void()> ShopController::showOverlay() {
    const engine::Ref<engine::ui::RawImage> overlay = coinExplodeOverlay;
    if (overlay) overlay->sceneObject().setActive(true);
    return [overlay] {
        if (overlay) overlay->sceneObject().setActive(false);
    };
}

void ShopController::showOverlayTexture(engine::RenderTarget* texture) {
    if (coinExplodeOverlay) coinExplodeOverlay->texture = texture;
}

// Links each control to the one before it, in both directions. For back, A and B in a vertical
// chain, back leads down to A, A up to back and down to B, and B up to A. Empty slots are skipped
// and their neighbours joined, and the ends are not wrapped round.
void ShopController::SetNavigationSequence(std::span<engine::ui::Selectable* const> sequence, bool horizontal,
                                           bool keepCurrent) {
    engine::ui::Selectable* previous = nullptr;
    for (engine::ui::Selectable* widget : sequence) {
        if (!widget) continue;
        // Clearing happens on a control's own turn, before it is linked to the previous one, so no
        // link made by this loop is lost.
        if (!keepCurrent) SetNavigation(*widget, nullptr, nullptr, nullptr, nullptr, false);
        if (previous) {
            engine::ui::Navigation& before = previous->navigation;
            engine::ui::Navigation& mine = widget->navigation;
            (horizontal ? before.selectOnRight : before.selectOnDown) = widget;
            (horizontal ? mine.selectOnLeft : mine.selectOnUp) = previous;
        }
        previous = widget;
    }
}

void ShopController::SetNavigation(engine::ui::Selectable& selectable, engine::ui::Selectable* up,
                                   engine::ui::Selectable* down, engine::ui::Selectable* left,
                                   engine::ui::Selectable* right, bool keepCurrent) {
    engine::ui::Navigation& links = selectable.navigation;
    // A null target means "leave as it is" with keepCurrent and "remove the link" without it.
    auto link = [keepCurrent](engine::Ref<engine::ui::Selectable>& slot, engine::ui::Selectable* to) {
        if (to || !keepCurrent) slot = to;
    };
    link(links.selectOnUp, up);
    link(links.selectOnDown, down);
    link(links.selectOnLeft, left);
    link(links.selectOnRight, right);
}

// ---- The golden-ticket shop ---------------------------------------------------------------------

void GoldenTicketShop::describe(engine::Type<GoldenTicketShop>& type) {
    type.field<&GoldenTicketShop::goldenTicketID>("goldenTicketID")
        .operation<&GoldenTicketShop::ShowTicketExplosion>("ShowTicketExplosion");
}

GoldenTicketShop* GoldenTicketShop::instance() {
    GoldenTicketShop* shop = shopInScene<GoldenTicketShop>();
    if (!shop) VDebug::LogError("Could not locate a GoldenTicketShop. Add one to the scene.");
    return shop;
}

const ShopTraits& GoldenTicketShop::traits() const {
    // The values are matched to ShopTraits by position. The three flags at the end share a type,
    // so reordering them in the struct would swap their meaning here without a compile error.
    static constexpr ShopTraits tickets{"Can't show ticket shop; already visible",
                                        "NotEnoughTicketsPanel",
                                        "GoldenTicketShop",
                                        "PurpleBackdrop2",
                                        true,
                                        true,
                                        true};
    return tickets;
}

void GoldenTicketShop::payItem(int count) {
    EconomyController::incrementGoldenTickets(count, "purchased", false);
    // Kept for ShowTicketExplosion, which runs later and has no count passed to it.
    ticketsToAward = count;
    SegmentController::setPlayerInSegment(PlayerSegment::goldenTicketBuyer);
    SegmentController::purchasedGoldenTicketPack();
}

void GoldenTicketShop::grantOther(const ShopSKU::Item& item) {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    if (!roster) return;
    // Ids are compared without regard to case, but the unlock uses the roster's own spelling.
    // Pilots already owned are skipped, and an item that matches no pilot, such as the tickets
    // themselves, does nothing here.
    for (const CharacterMeta* pilot : roster->orderedCharacters())
        if (pilot && AsciiCase::lowered(pilot->characterID) == AsciiCase::lowered(item.itemID) &&
            !EconomyController::itemIsUnlocked(pilot->characterID))
            EconomyController::unlockItem(pilot->characterID);
}

// The base builds the entries first; then the shop installs itself as the handler for ticket
// payments and bursts that start outside it. Both handlers return false once the shop is gone,
// which tells the caller that nothing was done.
void GoldenTicketShop::bootstrap() {
    ShopController::bootstrap();
    EconomyNeighbours& model = EconomyNeighbours::current();
    const engine::Ref<GoldenTicketShop> self(this);
    model.payTicketShopSku = [self](std::string_view productId) {
        return self && self->payItemsOf(productId);
    };
    model.showTicketExplosion = [self](int tickets, std::function<void()> done) {
        return self && self->playTicketBurst(tickets, std::move(done));
    };
}

// Returns false without an exploder, and done is then never called. Otherwise the overlay is shown
// before the burst starts, and at the end it is hidden before done runs.
bool GoldenTicketShop::playTicketBurst(int tickets, std::function<void()> done) {
    BonusCoinExploder* exploder = BonusCoinExploder::instance();
    if (!exploder) return false;
    exploder->explodeTickets(tickets, [hide = showOverlay(), done] {
        hide();
        if (done) done();
    });
    showOverlayTexture(exploder->displayTexture.get());
    return true;
}

void GoldenTicketShop::ShowTicketExplosion() {
    // Takes down the panel that BuySKU may have put up while the store was being asked.
    hidePanel("darkDropTickets");
    playTicketBurst(ticketsToAward, nullptr);
    SoundController::playSoundEvent(SoundEventType::ticketReward);
}

// ---- The coin shop ------------------------------------------------------------------------------

void CoinShop::describe(engine::Type<CoinShop>& type) {
    type.field<&CoinShop::coinID>("coinID").operation<&CoinShop::ShowCoinExplosion>("ShowCoinExplosion");
}

CoinShop* CoinShop::instance() {
    CoinShop* shop = shopInScene<CoinShop>();
    if (!shop) VDebug::LogError("Could not locate a CoinShop. Add one to the scene.");
    return shop;
}

const ShopTraits& CoinShop::traits() const {
    // All three flags are off: this shop defines no products with the store, opens in every
    // edition and does not report its openings.
    static constexpr ShopTraits coins{"Can't show coin shop; already visible",
                                      "NotEnoughCoinsPanel",
                                      "CoinShop",
                                      "CoinBackdrop",
                                      false,
                                      false,
                                      false};
    return coins;
}

void CoinShop::payItem(int count) {
    EconomyController::incrementWallet(count);
    coinsToAward = count;
    // Bought coins must outlive a stop before the next save, as the store consumes the purchase.
    EconomyController::save();
}

void CoinShop::ShowCoinExplosion() {
    hidePanel("darkDropTickets");
    if (BonusCoinExploder* exploder = BonusCoinExploder::instance()) {
        // showOverlay runs while the arguments are evaluated, so the overlay is up before the
        // burst begins, and the function it returns becomes the burst's end callback. Without an
        // exploder the overlay stays untouched and just the sound plays.
        exploder->explodeCoinShop(coinsToAward, showOverlay());
        showOverlayTexture(exploder->displayTexture.get());
    }
    SoundController::playSoundEvent(SoundEventType::ticketReward);
}

}  // namespace zorbly
