#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "ui/navigation/NavigationMarkers.hpp"

namespace engine::ui {
class Button;
class Image;
class Selectable;
class Text;
}  // namespace engine::ui

namespace zorbly {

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

}  // namespace zorbly
