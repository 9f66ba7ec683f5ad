#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Value.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Color.hpp"

namespace engine {
class TextureSource;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// Swells a label and tints it, then lets it settle back: the feedback of every number label.
void boingLabel(engine::Component& host, engine::ui::Text& label, float restScale, float factor,
                engine::Color tint, engine::Color rest);

/// Base of the score labels: a number that boings on change, floating "+N" gains, and an
/// eight-beat bounce that other screens ask for.
class GenericScoreUI : public engine::Component {
public:
    bool showsHighScore = false;
    engine::Ref<engine::ui::Text> scoreLabel;
    engine::Ref<engine::SceneObject> imageObject;
    float scale = 0.8f;
    bool timesTwo = false;
    engine::Color timesTwoColor{1, 0, 0, 1};
    int lastScore = 0;
    std::vector<engine::Ref<engine::ui::Text>> floatyBits;
    engine::Color boingColour{1, 0.85f, 0.2f, 1};
    engine::Color normalColor{1, 1, 1, 1};
    engine::AnimationCurve xFloatCurve, yFloatCurve, scaleCurve, scaleVsScoreCurve;

    static void describe(engine::Type<GenericScoreUI>& type);
    virtual void updateScoreLabel(const engine::Value& note);
    virtual void setupObservers();

    void start() override;
    void panelWillMoveIn();
    void boingText(float factor, engine::Color colour);
    void popFloater(int score);
    void bounce();

protected:
    void setLabel(int value);
    void showBest(bool shown);
    /// The first idle floating text; when every one is busy, the first, to start again.
    engine::Ref<engine::ui::Text> nextFloaty() const;
};

/// The run score, or the best score.
class PlayerScoreUI : public GenericScoreUI {
public:
    static void describe(engine::Type<PlayerScoreUI>& type);
    void updateScoreLabel(const engine::Value& note) override;
    void setupObservers() override;
};

/// The ball-mode score, or its best.
class PlayerBallScoreUI : public GenericScoreUI {
public:
    static void describe(engine::Type<PlayerBallScoreUI>& type);
    void updateScoreLabel(const engine::Value& note) override;
    void setupObservers() override;
    void resetHighScore();
};

/// A score printed on the share photo.
class PlayerShareScoreUI : public engine::Component {
public:
    bool showsHighScore = false;
    engine::Ref<engine::ui::Text> scoreLabel;

    static void describe(engine::Type<PlayerShareScoreUI>& type);
    void start() override;
    void updateScoreLabel();
};

/// The best ball score printed on the share photo.
class PlayerShareBallScoreUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> scoreLabel;

    static void describe(engine::Type<PlayerShareBallScoreUI>& type);
    void start() override;
    void updateScoreLabel();
};

/// The best score the leaderboard knows, after a localised prefix.
class PlayerTopScoreUI : public engine::Component {
public:
    std::string prefixKey = "GAME_BEST_SCORE";
    std::string prefix;
    float currentDisplayValue = 0;
    float destinationDisplayValue = 0;
    engine::Ref<engine::ui::Text> myText;

    static void describe(engine::Type<PlayerTopScoreUI>& type);
    void start() override;

private:
    engine::Routine follow();
};

/// The coin wallet, boinging up or down with each change.
class PlayerWalletUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> coinsLabel;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color plusColor{0, 0, 1, 1};
    engine::Color minusColor{1, 0, 0, 1};
    int lastAmount = 0;
    float scale = 1;

    static void describe(engine::Type<PlayerWalletUI>& type);
    void start() override;
    void updateLabel();
};

/// The golden-ticket balance, which counts up as reward tickets land, and the shop button.
class PlayerTicketsUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> ticketsLabel;
    engine::Ref<engine::ui::Button> button;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color plusColor{0, 0, 1, 1};
    engine::Color minusColor{1, 0, 0, 1};
    int lastAmount = 0;
    float scale = 1;

    static void describe(engine::Type<PlayerTicketsUI>& type);
    void start() override;
    void updateLabel();
    void updateLabelIncrementally(const engine::Value& note);
    void UpdateVisibility();
    void ShowShop();
    void panelWillMoveIn() { UpdateVisibility(); }

private:
    void showAmount(int amount);
};

/// One digit drawn from a list of pictures.
class SpriteDigit : public engine::Component {
public:
    std::vector<engine::Ref<engine::TextureSource>> digits;
    engine::Ref<engine::ui::Image> sprite;

    static void describe(engine::Type<SpriteDigit>& type);
    void setDigit(int digit);
    void setDigitFromString(std::string text);
    void activateDigit(bool active);
};

}  // namespace zorbly
