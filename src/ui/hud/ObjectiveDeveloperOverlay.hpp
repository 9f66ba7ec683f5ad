#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Rect.hpp"

namespace zorbly {

class ObjectiveController;

/// The developer's read-out of the daily-mission objective in play: its modifiers, name, score
/// and the goal's hover bar, in the developer overlay while the objective runner asks for it,
/// "showQAPanel" is on and the game runs on a desktop.
class ObjectiveDeveloperOverlay : public engine::Component {
public:
    engine::Ref<ObjectiveController> objectives;  // the scene's runner when none is given

    static void describe(engine::Type<ObjectiveDeveloperOverlay>& type);
    void lateUpdate() override;
    /// The lines the overlay shows now, top line first; none while it is off.
    std::vector<std::string> lines();

    /// Where the lines go on a screen of `width` by `height` pixels: the bottom line's box (from
    /// the bottom-left corner), the step up to each next line, and the font size.
    struct Layout {
        engine::Rect bottomBox;
        float lineHeight = 0;
        float fontSize = 0;
    };
    static Layout layoutFor(int width, int height, float scoreSize);
};

}  // namespace zorbly
