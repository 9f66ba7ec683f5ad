/*
 * Opens a screen through the menu controller and remembers the link that did it, so that the one
 * shared back button can close the right screen.
 */
#include "ui/menus/ScreenLink.hpp"

#include "engine/scene/PerWorld.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(ScreenLink);
ENGINE_REGISTER(ScreenLinkBack);

namespace {
engine::PerWorld<engine::Ref<ScreenLink>> lastOpened;
constexpr float screenDelay = 0.15f;  // as the options' own screens come in
}  // namespace

void ScreenLink::describe(engine::Type<ScreenLink>& type) {
    type.field<&ScreenLink::screen>("screen", engine::required)
        .field<&ScreenLink::backdrop>("backdrop")
        .field<&ScreenLink::back>("back")
        .operation<&ScreenLink::open>("open");
}

void ScreenLink::open() {
    MenuController* menus = MenuController::instance();
    if (!menus) return;
    *lastOpened = engine::Ref<ScreenLink>(this);
    menus->showBackedScreen(backdrop, screen, screenDelay, backButtonPanel);
}

void ScreenLink::goBackFromOpenScreen() {
    // The record is copied and cleared before `back` is raised: a link opened by those calls stays
    // recorded, and a second press finds no link and does nothing.
    const engine::Ref<ScreenLink> link = *lastOpened;
    *lastOpened = {};
    if (!link) return;
    if (MenuController* menus = MenuController::instance()) {
        menus->hidePanelWithName(link->screen);
        menus->hidePanelWithName(backButtonPanel);
    }
    link->back.raise();
}

void ScreenLinkBack::describe(engine::Type<ScreenLinkBack>& type) {
    type.operation<&ScreenLinkBack::goBack>("goBack");
}

}  // namespace zorbly
