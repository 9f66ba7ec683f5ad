#pragma once
#include <string>

#include "engine/scene/Value.hpp"
#include "engine/values/Color.hpp"
#include "ui/labels/ScoreLabels.hpp"

namespace zorbly {

/// A short message to float from the HUD: posted as the object of "FloatSomeNumbers".
struct FloatyUIText : engine::Record {
    engine::Color textColour{1, 1, 1, 1};
    std::string textToFloat;
};

/// The colour a poster on this object gives its floating messages.
class FloatyUITextConfig : public engine::Component {
public:
    engine::Color floatyTextColour{1, 1, 1, 1};

    static void describe(engine::Type<FloatyUITextConfig>& type);
    /// The colour for messages posted from this object: its config's, else white.
    static engine::Color colourFor(const engine::SceneObject& poster);
};

/// A HUD label that floats the messages of "FloatSomeNumbers" away along its curves.
class GenericFloatyScoreUI : public GenericScoreUI {
public:
    static void describe(engine::Type<GenericFloatyScoreUI>& type);
    void setupObservers() override;
    void popFloater(const std::string& text, engine::Color colour);
};

}  // namespace zorbly
