#pragma once
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine::ui {
class Selectable;
}

namespace zorbly {

/// Keeps a control out of its panel's navigation.
class IgnoreInNavigation : public engine::Component {
public:
    static void describe(engine::Type<IgnoreInNavigation>& type);
};

/// Where navigation goes instead while this control, or a member of this toggle set, is inactive.
class InactiveNavRedirect : public engine::Component {
public:
    engine::Ref<engine::ui::Selectable> redirectTarget;
    engine::Ref<engine::ui::Selectable> backupRedirectTarget;

    static void describe(engine::Type<InactiveNavRedirect>& type);
};

/// A submit on this control clicks another one instead.
class RedirectSubmitEvent : public engine::Component {
public:
    engine::Ref<engine::ui::Selectable> targetToggleSetMember;

    static void describe(engine::Type<RedirectSubmitEvent>& type);
};

/// A panel that chooses at run time which control is selected first.
class IVariableDefaultSelectable {
public:
    virtual ~IVariableDefaultSelectable() = default;
    virtual engine::ui::Selectable* defaultSelectable() = 0;
};

/// Controls of which navigation uses the first usable one, in order.
struct ToggleSet {
    std::vector<engine::Ref<engine::ui::Selectable>> elements;

    static void describe(engine::Type<ToggleSet>& type);
};

}  // namespace zorbly
