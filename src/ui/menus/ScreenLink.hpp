#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Events.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

/// A way from one screen to another that content wires as the game's own screens are wired: `open`
/// moves every panel out and brings in `backdrop`, `screen` and the shared back button
/// "ScreenBackButton"; that button, Escape or a pad's cancel closes the screen again and makes the
/// calls of `back`, which bring in the screen it was opened from. The kit's `screenbutton` carries one.
class ScreenLink : public engine::Component {
public:
    std::string screen;
    std::string backdrop = "PinkBackdrop";
    engine::EventList back;

    static constexpr const char* backButtonPanel = "ScreenBackButton";

    static void describe(engine::Type<ScreenLink>& type);
    void open();
    /// Closes the screen of the link opened last, if it is still in the scene, and goes back.
    static void goBackFromOpenScreen();
};

/// The shared back button's call: back from the screen that a link opened last.
class ScreenLinkBack : public engine::Component {
public:
    static void describe(engine::Type<ScreenLinkBack>& type);
    void goBack() { ScreenLink::goBackFromOpenScreen(); }
};

}  // namespace zorbly
