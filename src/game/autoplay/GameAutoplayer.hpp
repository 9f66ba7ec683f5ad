#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;

namespace ui {
class RectTransform;
class Button;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class CharacterSelectionController;
class Health;
class PanelHelper;
class SlotItemController;
class TouchEventCollector;

/// A robot that plays the whole game unattended: it tells the screen by the panels showing, presses
/// buttons with a visible fake finger and, in play, drags a synthetic touch about the lower screen.
class GameAutoplayer : public engine::Component {
public:
    engine::Ref<TouchEventCollector> eventCollector;
    engine::Ref<engine::ui::RectTransform> mainRootCanvas;
    engine::Ref<engine::SceneObject> puppetHolder;
    engine::Ref<engine::ui::RectTransform> fingerPuppet;
    engine::Ref<Health> playerHealth;
    engine::Ref<PanelHelper> panels;
    engine::Vector2 shipCenter{0.5f, 0.2f};  // normalised screen position
    engine::Vector2 playButton;
    float menuChance = 0.65f;
    float playChance = 0.45f;
    engine::Ref<CharacterSelectionController> characters;
    engine::Ref<SlotItemController> items;
    bool fingerIsDown = false;
    bool headSpam = false;
    bool hasRunConfig = false;
    engine::Vector2 lastDown;  // normalised

    static void describe(engine::Type<GameAutoplayer>& type);
    static GameAutoplayer* instance();

    void update() override;

    void startAutoplayer();
    void autoplayButton() { startAutoplayer(); }
    void startAutoplayerForAttractMode();
    void stopAutoplayerForAttractMode();
    void startHeadSpam();

    void pressButtonWithName(std::string_view name);
    void pressRandomButton();
    void pressButton(engine::ui::Button& button, float time);
    void pressButtonFromLootTable(std::string_view table);
    void checkForNextEvent();
    void waitAndCheck(float time = 1);
    void fakePlay();
    void startGameplay();
    void dragTo(engine::Vector2 target, float time);
    void fingerDown(engine::Vector2 position);
    void fingerUp();
    void placePuppet(engine::Vector3 position);

    /// The weight of a random press on a button of that object name.
    static int pressWeight(std::string_view buttonName);

private:
    bool panelIsShowing(std::string_view name) const;
    bool handleScreen();
    bool handleHeadSpam();
    void stopEverything();
    void setShield(float value);
    float chance();
    static constexpr float alwaysRandom = 1;
    bool leavingPrizeMachine = false;  // a draw was refused: the next look at the machine leaves it
    /// The common screen: when one of the panels shows, log and press the named button, or a random
    /// one with that chance (`alwaysRandom`: always).
    bool answerScreen(std::initializer_list<std::string_view> panels, std::string_view log,
                      float randomChance, std::string_view button);
    // The screen handlers, tried in order.
    bool handleLoadScreen();
    bool handleFakeAdScreen();
    bool handleContinueScreen();
    bool handleContinueNoTouchScreen();
    bool handleFitoutScreen();
    bool handleOptionsMenu();
    bool handleItemsMenu();
    bool handleDetailScreen();
    bool handleUnlockMenu();
    bool handleCharacterMenu();
    bool handleInfoPanelShop();
    bool handleCreditsMenu();
    bool handleOtherPrizeMenu();
    bool handleBoostMenu();
    bool handlePrizeMenu();
    bool leaveUnaffordablePrize();
    bool handlePauseScreen();
    bool handleGameOverMenu();
    bool handleCoinShop();
    bool handleLanguageMenu();
    bool handleFreeGiftMenu();
    bool handleDeathPhotos();
    bool handleCharacterCreditsPanel();
    bool handleGoldenTicketShop();
    bool handleTutorialIntroPanel();
    bool handleIntensityOrFireModePanel();
    bool handleShareScreen();
};

}  // namespace zorbly
