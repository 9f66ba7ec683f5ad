#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace engine::ui {
class Text;
}

namespace zorbly {

/// Turns a row round for a right-to-left language: the layout group on its object lays its
/// children out from the right, and the texts it lists swap a left alignment for a right one.
/// It looks each time its object is shown, so a screen shown after a change of language is
/// already the right way round.
class RightToLeftMirror : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Text>> texts;

    static void describe(engine::Type<RightToLeftMirror>& type);
    void onEnable() override { apply(); }
    void apply();

    static engine::ui::TextAnchor mirrored(engine::ui::TextAnchor anchor);

private:
    void remember();

    bool remembered_ = false;
    engine::ui::TextAnchor groupAlignment_{};
    std::vector<engine::ui::TextAnchor> textAlignments_;  // as authored, left to right
};

}  // namespace zorbly
