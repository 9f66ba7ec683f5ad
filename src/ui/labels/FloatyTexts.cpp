/*
 * Floats short coloured messages over the HUD. An observer of "FloatSomeNumbers" unpacks the
 * posted record and passes its text and colour to popFloater, which fills a text from nextFloaty,
 * moves it along the label's two curves for half a second and switches it off.
 */
#include "ui/labels/FloatyTexts.hpp"

#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(FloatyUITextConfig);
ENGINE_REGISTER(GenericFloatyScoreUI);

void FloatyUITextConfig::describe(engine::Type<FloatyUITextConfig>& type) {
    type.field<&FloatyUITextConfig::floatyTextColour>("floatyTextColour");
}

engine::Color FloatyUITextConfig::colourFor(const engine::SceneObject& poster) {
    const auto* config = poster.getComponent<FloatyUITextConfig>();
    return config ? config->floatyTextColour : engine::Color{1, 1, 1, 1};
}

void GenericFloatyScoreUI::describe(engine::Type<GenericFloatyScoreUI>&) {}

// Only floating messages: the score label's bounce is not taken.
void GenericFloatyScoreUI::setupObservers() {
    engine::Ref<GenericFloatyScoreUI> self = this;
    Tarnwick::NotificationServer::instance().addObserver(
        objectRef(), "FloatSomeNumbers", [self](const engine::Value& note) {
            if (!self) return;
            // A note that carries some other kind of object is ignored.
            if (auto floaty = note.asRecord<FloatyUIText>())
                self->popFloater(floaty->textToFloat, floaty->textColour);
        });
}

void GenericFloatyScoreUI::popFloater(const std::string& text, engine::Color colour) {
    engine::Ref<engine::ui::Text> bit = nextFloaty();
    // With no text to be had, the message is dropped, not queued.
    if (!bit) return;
    bit->setText(text);
    bit->color = colour;
    bit->sceneObject().setActive(true);
    // The curves drive x and y only, so the text's own depth is read once and written back at each
    // step.
    const float z = bit->transform().localPosition().z;
    engine::Ref<GenericFloatyScoreUI> self = this;
    AnimationHelper::lerpMe(
        this, 0.5f, AnimationHelper::Instance()->easeInEaseOut,
        [self, bit, z](float p) {
            if (!self || !bit) return;
            // The curve values are local positions in themselves, not offsets from where the text
            // was, so a reused text starts at the curves' beginning.
            bit->transform().setLocalPosition(
                {self->xFloatCurve.evaluate(p), self->yFloatCurve.evaluate(p), z});
            bit->transform().setLocalScale({1, 1, 1});
        },
        [bit] {
            if (bit) bit->sceneObject().setActive(false);
        });
}

}  // namespace zorbly
