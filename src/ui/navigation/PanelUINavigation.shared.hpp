#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.hpp"

namespace engine::ui {
class Button;
class EventSystem;
class Selectable;
}  // namespace engine::ui

namespace zorbly {

class BackButton;
class PanelUINavigation;

// What the panel navigation's source files share: the state every panel of a world sees, and
// small shorthands.
namespace panel_navigation {

struct SharedNavigation {
    std::vector<engine::Ref<PanelUINavigation>> panelStack;
    std::vector<engine::Ref<engine::ui::Button>> shareButtons;
    std::vector<engine::Ref<BackButton>> backButtons;
    std::vector<const engine::ui::Selectable*> backButtonSelectableSet;
    bool collectedBackButtons = false;
    bool debug = false;
};

SharedNavigation& shared();
engine::ui::EventSystem* events();
engine::ui::Selectable* selectedControl();
std::string nameOr(const engine::ui::Selectable* control);

}  // namespace panel_navigation
}  // namespace zorbly
