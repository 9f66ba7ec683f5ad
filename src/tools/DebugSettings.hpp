#pragma once

namespace zorbly {

/// The developer's settings of the desktop view: full widescreen or the cockpit.
class DebugSettings {
public:
    /// A desktop edition in a landscape window with the full-widescreen view chosen (the default).
    static bool fullWidescreenIsOn();
    /// Whether the full-widescreen view is chosen, whatever the window: never on phones.
    static bool fullWidescreenSafeCheck();
    /// Switches between the two views and tells the camera.
    static void toggleFullWidescreen();
};

}  // namespace zorbly
