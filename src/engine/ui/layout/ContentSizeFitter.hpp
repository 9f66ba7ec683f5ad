#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"

namespace engine::ui {

/// Which size a fitter gives its rectangle along an axis.
enum class FitMode : std::uint8_t { unconstrained, minSize, preferredSize };

inline std::span<const EnumName> enumNames(FitMode) {
    static constexpr EnumName names[] = {{"unconstrained", 0}, {"minSize", 1}, {"preferredSize", 2}};
    return names;
}

/// Sizes its own rectangle to what its content wishes: a text to its lines, a layout group to its
/// children.
class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode horizontalFit = FitMode::unconstrained;
    FitMode verticalFit = FitMode::unconstrained;

    void setLayout(int axis) override;
    bool controlsOwnRect() const override { return true; }

    static void describe(Type<ContentSizeFitter>& type);
};

}  // namespace engine::ui
