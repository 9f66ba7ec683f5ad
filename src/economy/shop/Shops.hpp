#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/navigation/NavigationMarkers.hpp"

namespace engine {
class RenderTarget;
class TextureSource;
namespace ui {
class Button;
class Image;
class RawImage;
class Selectable;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class LocalizedUIText;

/// The skin of a shop entry's button.
enum class ButtonColor : std::int32_t { Purple = 0, Orange = 1, Red = 2 };

inline std::span<const engine::EnumName> enumNames(ButtonColor) {
    static constexpr engine::EnumName names[] = {{"Purple", 0}, {"Orange", 1}, {"Red", 2}};
    return names;
}

/// One store product of a shop, a data record whose name is the product id.
class ShopSKU : public engine::Asset {
public:
    /// What one purchase gives: coins, golden tickets, or an item or pilot.
    struct Item {
        std::string itemID;
        int count = 0;
        static void describe(engine::Type<Item>& type);
    };

    engine::Ref<engine::TextureSource> icon;
    ButtonColor buttonColor = ButtonColor::Purple;
    std::vector<Item> items;
    bool consumable = true;
    bool isCoinShopItem = false;

    static void describe(engine::Type<ShopSKU>& type);
    std::string localizedNameKey() const { return "shop_sku_name_" + name(); }
    std::string localizedDescriptionKey() const { return "shop_sku_desc_" + name(); }
    /// Every item is the player's; true for none.
    bool allItemsUnlocked() const;
};

/// One button of a shop's column: the product's icon, amount, name, description and price.
class ShopEntry : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::TextureSource> purpleUp, purpleHighlight, purplePressed;
    engine::Ref<engine::TextureSource> orangeUp, orangeHighlight, orangePressed;
    engine::Ref<engine::TextureSource> redUp, redHighlight, redPressed;
    engine::Ref<engine::ui::Text> price, count;
    engine::Ref<LocalizedUIText> displayName, desc;
    engine::Ref<ShopSKU> sku;

    static void describe(engine::Type<ShopEntry>& type);
    void SetSKU(ShopSKU& theSku);
    void UpdatePriceDisplay();
    void UpdatePurchasable();
    void Buy();

private:
    void skinButton(const engine::Ref<engine::TextureSource>& up,
                    const engine::Ref<engine::TextureSource>& highlight,
                    const engine::Ref<engine::TextureSource>& pressed);
};

/// What sets the two shops apart.
struct ShopTraits {
    const char* alreadyVisibleLog;
    const char* notEnoughPanel;
    const char* shopPanel;
    const char* backdropPanel;
    bool definesProducts;    // each product is defined with the store at boot
    bool refusesIndieStore;  // the desktop indie-store edition has no purchases
    bool reportsOpening;     // the segment controller hears of each opening
};

/// The shared shop: a column of entries built at boot from its products, opened over the hangar
/// or the carousel, selling through the player model's store purchase and paying with a burst.
class ShopController : public engine::Component, public IVariableDefaultSelectable {
public:
    std::vector<engine::Ref<ShopSKU>> SKUs;
    engine::Ref<engine::SceneObject> entryParent;
    engine::Ref<ShopEntry> entryTemplate;
    engine::Ref<engine::ui::RawImage> coinExplodeOverlay;
    engine::Ref<engine::SceneObject> carouselShareButton;
    std::vector<engine::Ref<engine::ui::Selectable>> entryButtons;
    std::vector<engine::Ref<ShopEntry>> entries;
    bool showing = false;
    bool carouselShareButtonWasVisible = false;
    bool cameFromFitout = false;
    bool purchasePending = false;  // a purchase asked of the store has not answered yet

    static void describe(engine::Type<ShopController>& type);
    virtual void bootstrap();
    void Show();
    void Hide();
    void BuySKU(ShopSKU& sku);
    void HandleSuccessfulPurchase(std::string id);
    /// The first product of exactly that name; else, as the store reports ids lower-cased, the
    /// first whose name matches ignoring case; else none.
    ShopSKU* SKUWithID(std::string_view id) const;
    ShopEntry* EntryForSKU(const ShopSKU& sku) const;
    /// Pays the items of a product without a burst; false when the id names none of them.
    bool payItemsOf(std::string_view id);
    engine::ui::Selectable* defaultSelectable() override;

    /// Chains the controls in order, along one axis.
    static void SetNavigationSequence(std::span<engine::ui::Selectable* const> sequence, bool horizontal,
                                      bool keepCurrent);
    static void SetNavigation(engine::ui::Selectable& selectable, engine::ui::Selectable* up,
                              engine::ui::Selectable* down, engine::ui::Selectable* left,
                              engine::ui::Selectable* right, bool keepCurrent);

protected:
    virtual const ShopTraits& traits() const = 0;
    virtual const std::string& paidItemID() const = 0;
    /// Pays one item of the shop's own currency.
    virtual void payItem(int count) = 0;
    /// What else an item of a purchase may give.
    virtual void grantOther(const ShopSKU::Item&) {}
    /// The shop's burst, half a second after a purchase.
    virtual void showBurst() = 0;
    /// Shows the overlay until `done` of the burst that draws into it.
    std::function<void()> showOverlay();
    void showOverlayTexture(engine::RenderTarget* texture);

private:
    void payItems(const ShopSKU& sku);
    void buildNavigation();
};

/// The shop of golden-ticket packs; a pack may also grant pilots.
class GoldenTicketShop : public ShopController {
public:
    std::string goldenTicketID = "goldenTicket";
    int ticketsToAward = 0;

    static void describe(engine::Type<GoldenTicketShop>& type);
    /// The scene's ticket shop, inactive ones included, or none (logged).
    static GoldenTicketShop* instance();
    /// Builds the entries and takes over the player model's ticket payments and bursts.
    void bootstrap() override;
    void ShowTicketExplosion();
    /// The ticket burst over this shop's overlay.
    bool playTicketBurst(int tickets, std::function<void()> done);

protected:
    const ShopTraits& traits() const override;
    const std::string& paidItemID() const override { return goldenTicketID; }
    void payItem(int count) override;
    void grantOther(const ShopSKU::Item& item) override;
    void showBurst() override { ShowTicketExplosion(); }
};

/// The shop of coin packs.
class CoinShop : public ShopController {
public:
    std::string coinID = "coin";
    int coinsToAward = 0;

    static void describe(engine::Type<CoinShop>& type);
    static CoinShop* instance();
    void ShowCoinExplosion();

protected:
    const ShopTraits& traits() const override;
    const std::string& paidItemID() const override { return coinID; }
    void payItem(int count) override;
    void showBurst() override { ShowCoinExplosion(); }
};

}  // namespace zorbly
