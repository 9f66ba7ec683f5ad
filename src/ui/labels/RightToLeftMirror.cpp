/*
 * Mirrors a row and its texts for languages read from right to left. The authored alignments are
 * stored at the first apply, and every apply works from those, so it can be repeated, or the
 * language switched back, without flips adding up.
 */
#include "ui/labels/RightToLeftMirror.hpp"

#include "config/LocalizationController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/layout/LayoutGroup.hpp"
#include "engine/ui/text/Text.hpp"

ENGINE_REGISTER(zorbly::RightToLeftMirror);

namespace zorbly {

using engine::ui::TextAnchor;

void RightToLeftMirror::describe(engine::Type<RightToLeftMirror>& type) {
    type.field<&RightToLeftMirror::texts>("texts").operation<&RightToLeftMirror::apply>("apply");
}

// Anchors run left, centre, right along each of the three rows.
TextAnchor RightToLeftMirror::mirrored(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // Keeps the row and flips the column: 3 becomes 3 - 0 + 2 = 5, while the centre, 4, stays 4.
    return static_cast<TextAnchor>(index - index % 3 + (2 - index % 3));
}

void RightToLeftMirror::remember() {
    // A second reading would take alignments already mirrored for the authored ones.
    if (remembered_) return;
    remembered_ = true;
    if (const auto* group = getComponent<engine::ui::HorizontalLayoutGroup>())
        groupAlignment_ = group->childAlignment;
    // An empty entry still gets a place, so that both lists share their indices.
    for (const engine::Ref<engine::ui::Text>& text : texts)
        textAlignments_.push_back(text ? text->alignment : TextAnchor::upperLeft);
}

void RightToLeftMirror::apply() {
    // Must come before any alignment is written below.
    remember();
    const bool rightToLeft =
        LocalizationController::layoutDirection() == LocalizedLanguageDirection::RightToLeft;
    auto way = [rightToLeft](TextAnchor authored) { return rightToLeft ? mirrored(authored) : authored; };
    if (auto* group = getComponent<engine::ui::HorizontalLayoutGroup>()) {
        group->reverseArrangement = rightToLeft;
        group->childAlignment = way(groupAlignment_);
    }
    // Relies on the list of texts not growing after the first apply, when the alignments were
    // stored.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) texts[i]->alignment = way(textAlignments_[i]);
}

}  // namespace zorbly
