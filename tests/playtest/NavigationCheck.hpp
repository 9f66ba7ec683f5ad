#pragma once
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace playtest {

/// One fault of the way the keys and the pad get about the screen in front.
struct NavigationFault {
    std::string panel;    // the navigable panel in front
    std::string element;  // the path of the control it concerns, or of the panel
    std::string message;
    const engine::SceneObject* object = nullptr;  // the control, or the panel
};

/// What the audit may take as given about the screen.
struct NavigationAuditOptions {
    /// The screen is one that back does not leave (the hangar, where back leaves the game).
    bool backMayStay = false;
};

/// Walks the screen in front as a player at the keys does, without pressing anything: from the
/// control the keys start on, every usable control of the navigable panel in front (its banners
/// and the shared buttons it takes in among them) must be reached by arrows; an arrow that the
/// controls' positions decide must go to the nearest control lying that way (within 45 degrees
/// either side, from the control's edge), and go nowhere only when nothing lies that way; each
/// control must show the focus frame around itself when it has the selection, in colours that
/// stand out from its own; and back must leave the screen unless it may stay. The selection is put
/// back as it was. Runs in the current world, on a screen that is laid out.
std::vector<NavigationFault> auditNavigation(const NavigationAuditOptions& options = {});

/// One line of a fault, for a person: "panel: element: message".
std::string describe(const NavigationFault& fault);

}  // namespace playtest
