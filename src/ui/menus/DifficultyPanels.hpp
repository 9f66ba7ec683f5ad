#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"
#include "ui/navigation/NavigationMarkers.hpp"
#include "ui/navigation/ScrollPanel.hpp"

namespace engine::ui {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Selectable;
class Text;
}  // namespace engine::ui

namespace engine {
class TextureSource;
}

namespace zorbly {

enum class DifficultyLevel : std::int32_t;

/// The difficulty chooser: the current level's name, description and icon, a button per level.
class DifficultyPanel : public engine::Component, public IVariableDefaultSelectable {
public:
    engine::Ref<engine::SceneObject> headerText;
    std::vector<engine::Ref<engine::ui::Selectable>> difficultyButtons;  // in level order
    std::vector<engine::Ref<engine::ui::Image>> difficultyIcons;
    engine::Ref<engine::ui::Text> difficultyNameLabel, description;

    static void describe(engine::Type<DifficultyPanel>& type);
    static bool& isShowing();
    engine::ui::Selectable* defaultSelectable() override;
    void panelWillMoveIn();
    void panelWillMoveOut() { isShowing() = false; }
    void SetDetails();
    void SelectNewDifficulty(int level);
    void showDetailForDifficulty(int level);
    void ShowInfo();
    void hideInfo();
    void showDifficultyOptions();
    void hideDifficultyOptions();
    void MoveToRandomDifficulty() {}
};

/// One level at a time, paged, with the button that chooses it.
class DifficultyDetailPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> prevButton, nextButton, setButton;
    std::vector<engine::Ref<engine::SceneObject>> icons;
    engine::Ref<engine::ui::Text> difficultyNameLabel, description;
    int displayedLevel = 2;

    static void describe(engine::Type<DifficultyDetailPanel>& type);
    void ShowLevelDetails(int level);
    void showPrevDifficulty() { ShowLevelDetails(displayedLevel - 1); }
    void showNextDifficulty() { ShowLevelDetails(displayedLevel + 1); }
    void setDifficulty();
    void ShowInfo();
};

/// What a list entry shows for one level: its icon and a line about it.
struct DifficultyLevelDisplay {
    DifficultyLevel difficulty{};
    engine::Ref<engine::TextureSource> icon;
    std::string description;

    static void describe(engine::Type<DifficultyLevelDisplay>& type);
};

/// One level as an entry of a scrolled list: its number, title, icon and description.
class DifficultyListing : public engine::Component, public IScrollListing {
public:
    engine::Ref<engine::ui::Text> labelText, numberText, description;
    int normalTextSize = 40, focusedTextSize = 48;
    engine::Ref<engine::SceneObject> focusImage;
    engine::Ref<engine::ui::Image> numberImage, bannerImage, icon;
    std::string diffLevel;
    std::vector<DifficultyLevelDisplay> difficultyDisplayInfo;
    DifficultyLevel level{};
    engine::Color lastBannerColour{1, 1, 1, 1}, lastNumberColour{1, 1, 1, 1};

    static void describe(engine::Type<DifficultyListing>& type);
    void awake() override;
    void setup(int number, std::string levelName);
    void setBannerColours(engine::Color banner, engine::Color number);
    void setFocusColours(engine::Color banner, engine::Color number);

    void revertFocus() override;
    engine::ui::RectTransform* rectTransform() override { return rectTransform_.get(); }

private:
    void setLargestTextSize(int size);
    engine::Ref<engine::ui::LayoutElement> layoutElement_;
    engine::Ref<engine::ui::RectTransform> rectTransform_;
};

}  // namespace zorbly
