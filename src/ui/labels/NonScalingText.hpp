#pragma once
#include "engine/ui/text/Text.hpp"

namespace zorbly {

/// A text whose glyphs keep their size in screen pixels whatever the canvas scale, set on whole
/// pixels: for small print that must stay sharp and the same size on every screen.
class NonScalingText : public engine::ui::Text {
public:
    static void describe(engine::Type<NonScalingText>& type);

    /// The settings for those extents with the font size taken as pixels.
    engine::ui::TextSettings unscaledSettings(engine::Vector2 extents) const;
    float preferredSize(int axis) const override;
    void populate(engine::ui::UIMesh& mesh) const override;
    void prepare() const override;
};

}  // namespace zorbly
