#pragma once
#include "engine/scene/Component.hpp"

namespace zorbly {

/// The landscape cockpit frame of desktop windows that are not in the full-widescreen view.
class Cockpit : public engine::Component {
public:
    static void describe(engine::Type<Cockpit>& type);
    /// Whether the cockpit is in use; fixed when the scene's cockpit is created.
    static bool visible();

    void awake() override;
    void bootstrap() {}
};

}  // namespace zorbly
