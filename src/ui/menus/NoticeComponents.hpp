#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Value.hpp"

namespace engine {
class Texture;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// Closes, or shows again, a list of panels: the buttons of notices that nothing else closes.
class ErrorPanelHider : public engine::Component {
public:
    std::vector<std::string> panelsToHide;

    static void describe(engine::Type<ErrorPanelHider>& type);
    void hidePanel();
    void showPanels();
};

/// A label that shows an environment value, refreshed once the configuration has loaded.
class ConfigText : public engine::Component {
public:
    std::string key = "game title";
    engine::Ref<engine::ui::Text> myText;

    static void describe(engine::Type<ConfigText>& type);
    void start() override;
    void refresh();
};

/// A small photo banner that shows each new photo on the other side, right first.
class MiniPolaroidBanner : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> renderTextureImageRight, renderTextureImageLeft;
    engine::Ref<engine::SceneObject> rightSide, leftSide;
    bool showRight = true;

    static void describe(engine::Type<MiniPolaroidBanner>& type);
    /// Shows a picture (a texture or a render target) on the next side; anything else is ignored.
    void showPolaroid(const engine::Value& picture);
};

/// Shows one sticker of its list, drawn at random, while its panel is in.
class MiniStickers : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> stickers;

    static void describe(engine::Type<MiniStickers>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
};

/// A holder without behaviour, kept for scenes that place one.
class GamecenterWrapper : public engine::Component {
public:
    static void describe(engine::Type<GamecenterWrapper>& type);
};

}  // namespace zorbly
