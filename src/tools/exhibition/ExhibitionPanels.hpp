#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
class TextureSource;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class Command;
class LocalizedUIDemoText;

/// Holds a pad-friendly selection on a panel's row of buttons in exhibition mode: left and right
/// lead along the row, the selection never leaves it, and the highlight is refreshed now and then.
class SetButtonNavigationInDazMode : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    int defaultSelectedIndex = 0;
    float resetHighlightInterval = 5;  // seconds
    bool enforceSelection = false;
    engine::Ref<engine::ui::Button> lastSelected;
    double lastResetTime = 0;

    static void describe(engine::Type<SetButtonNavigationInDazMode>& type);

    void panelWillMoveIn();
    void panelWillMoveOut() { enforceSelection = false; }
    void update() override;
    /// A button handler: lets go of the selection and tells the game that a player is here.
    void StartGame();

private:
    engine::ui::Button* defaultButton() const;
};

/// The demo build's announcement, shown while the title logo is up.
class DemoAnnouncementController : public engine::Component {
public:
    engine::Ref<LocalizedUIDemoText> text;

    static void describe(engine::Type<DemoAnnouncementController>& type);

    void bootstrap();
    void updateText();

private:
    void show();
    void hide();
};

/// One merchandise advert, as the configuration gives it.
struct MerchAdInfo {
    std::string title, description, price, imageName;
};

/// The exhibition's merchandise advert: each time it moves in it shows the next advert drawn from
/// the loot table "merch_ad_table".
class MerchAdPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> titleLabel, descLabel, priceLabel;
    std::vector<engine::Ref<engine::TextureSource>> sprites;

    static void describe(engine::Type<MerchAdPanel>& type);

    /// The command "merchadinfo <key> <title> <description> <price> <image name>".
    static void AddAdInfo(Command& command);
    static const std::map<std::string, MerchAdInfo>& allAds();

    void panelWillMoveIn();
};

}  // namespace zorbly
