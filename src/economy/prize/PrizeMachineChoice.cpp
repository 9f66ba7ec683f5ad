/*
 * Puts the coin and golden-ticket machines up side by side and turns the player's choice into a
 * draw. ShowPrizeMachine either sets both machines waiting or, when there is nothing to choose
 * between, opens the coin machine directly. Choosing one hides the other, moves the chosen machine
 * to its normal place and only then calls its AutoPick. The machines are looked up afresh in every
 * operation and may be absent, so each path tests for null. Hide takes both machines out of
 * waiting again.
 */
#include "economy/prize/PrizeMachineChoice.hpp"

#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SceneSingleton.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.hpp"
#include "economy/prize/PrizeMachineParts.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"

ENGINE_REGISTER(zorbly::PrizeMachineChoice);

namespace zorbly {

using Tarnwick::VDebug;

namespace {
const engine::PerWorld<engine::Ref<PrizeMachineChoice>> cachedChoice;
// Used only when the configuration has no minimum of its own.
constexpr int defaultGoldenMinimum = 5;  // tickets

// Keeps a machine that is not in use from catching taps meant for the other one.
void hideTouchArea(PrizeController& machine) {
    if (machine.tapControl) machine.tapControl->sceneObject().setActive(false);
}

void showCameraAndBackground(PrizeController& machine) {
    if (machine.prizeCamera) machine.prizeCamera->setEnabled(true);
    if (machine.background) machine.background->setActive(true);
}

/// Puts a machine up for choosing; one with nothing left to give only shakes.
void wait(PrizeController& machine, bool allOwned) {
    // Must come first: the settings below have to override whatever tap behaviour the machine sets
    // up as it starts waiting.
    machine.WaitForChoice();
    machine.UpdatePriceLabels();
    // Set in both directions, so a button disabled on an earlier visit works again once there is
    // something to win.
    if (machine.choiceButton) machine.choiceButton->interactable = !allOwned;
    if (allOwned && machine.tapControl) {
        // With shakeOnTap set, the tap control ignores clicks and only dips and springs back;
        // clearing the action as well leaves nothing behind should shaking be turned off later.
        machine.tapControl->tapAction = nullptr;
        machine.tapControl->shakeOnTap = true;
    }
}

void leave(PrizeController* machine) {
    if (!machine) return;
    machine->hidePrizes();
    machine->StopWaiting();
}
}  // namespace

// These operations are reached by their string names, so a renamed method needs its callers'
// strings checked too.
void PrizeMachineChoice::describe(engine::Type<PrizeMachineChoice>& type) {
    type.operation<&PrizeMachineChoice::ShowPrizeMachine>("ShowPrizeMachine")
        .operation<&PrizeMachineChoice::ShowCoinMachine>("ShowCoinMachine")
        .operation<&PrizeMachineChoice::ChooseCoinMachine>("ChooseCoinMachine")
        .operation<&PrizeMachineChoice::ChooseGoldenTicketMachine>("ChooseGoldenTicketMachine")
        .operation<&PrizeMachineChoice::Hide>("Hide");
}

PrizeMachineChoice* PrizeMachineChoice::instance() {
    return sceneSingleton(cachedChoice, "PrizeMachineChoice");
}

void PrizeMachineChoice::ShowPrizeMachine() {
    PrizeController* coins = PrizeController::coinMachine();
    PrizeController* golden = PrizeController::goldenTicketMachine();
    if (!coins) return;
    coins->UpdatePriceLabels();
    // There is no choice to offer without both the ticket feature and a golden machine. A golden
    // machine that exists but is still locked loses its touch area before the coin machine opens.
    if (!EconomyController::goldenTicketsUnlocked() || !golden) {
        if (golden) hideTouchArea(*golden);
        return coins->showForPurchaseFromVendingList();
    }
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    showCameraAndBackground(*coins);
    // Without a roster nothing counts as fully owned, so both machines stay open for choosing.
    wait(*coins, roster && roster->unlockedAllPrizeMachineCharacters());
    wait(*golden, roster && roster->unlockedAllGoldPrizeMachineCharacters());
    PrizeController::visitedPrizesFromCarousel() = true;
    GameController* game = GameController::instance();
    if (!game) return;
    game->hidePanelWithName("CarouselEventDrop");
    // Clears the screen before the panels of this one are asked for; in the other order they would
    // be moved out as well.
    game->moveOutAllPanels();
    game->showPanelWithName("CoinsPanel");
    game->showPanelWithName("TicketsPanel");
    game->showPanelWithName("PrizeBackButton", 0.1f);
    game->showPanelWithName("PrizeChoiceButtons", 0.5f);
}

void PrizeMachineChoice::ShowCoinMachine() {
    PrizeController* coins = PrizeController::coinMachine();
    if (!coins) return;
    coins->UpdatePriceLabels();
    if (PrizeController* golden = PrizeController::goldenTicketMachine()) hideTouchArea(*golden);
    coins->showForPurchaseFromVendingList();
}

void PrizeMachineChoice::ChooseMachine(PrizeController* prizes) {
    if (!prizes) return;
    VDebug::Log("PrizeMachineChoice.ChooseMachine(): " + prizes->sceneObject().name());
    // Machines are told apart by identity, so a controller that is neither of the two is logged
    // and otherwise ignored.
    if (prizes == PrizeController::coinMachine())
        ChooseCoinMachine();
    else if (prizes == PrizeController::goldenTicketMachine())
        ChooseGoldenTicketMachine();
}

void PrizeMachineChoice::ChooseCoinMachine() {
    PrizeController* coins = PrizeController::coinMachine();
    if (!coins) return;
    if (PrizeController* golden = PrizeController::goldenTicketMachine()) {
        leave(golden);
        hideTouchArea(*golden);
    }
    engine::Ref<PrizeController> chosen = coins;
    // The draw waits for the end of the move. The reference is tested then, because the machine
    // can be destroyed on the way.
    coins->MoveToNormalPosition([chosen] {
        if (chosen) chosen->AutoPick();
    });
}

void PrizeMachineChoice::ChooseGoldenTicketMachine() {
    PrizeController* golden = PrizeController::goldenTicketMachine();
    if (!golden) return;
    // Asks whether the key exists first, so that a configured 0 counts as a real minimum and is
    // not replaced by 5.
    const int minimum = EnvironmentController::objectForKey("goldenTicketMachineMinPrice").has_value()
                            ? EnvironmentController::intForKey("goldenTicketMachineMinPrice")
                            : defaultGoldenMinimum;
    // Tested before either machine is touched, so a refusal leaves the choice screen as it was.
    // With a minimum of 5 and 3 tickets, the panel appears where in-app purchases are supported;
    // elsewhere the choice goes on.
    if (EconomyController::playerGoldenTickets() < minimum && EconomyController::platformSupportsIAPs()) {
        if (GameController* game = GameController::instance())
            game->showPanelWithName("NotEnoughTicketsPanel");
        return;
    }
    leave(PrizeController::coinMachine());
    // ShowPrizeMachine does this for the coin machine only, so the golden one gets its camera and
    // background here, after the coin machine has been hidden.
    showCameraAndBackground(*golden);
    engine::Ref<PrizeController> chosen = golden;
    golden->MoveToNormalPosition([chosen] {
        if (chosen) chosen->AutoPick();
    });
}

void PrizeMachineChoice::Hide() {
    VDebug::Log("PrizeMachineChoice.Hide()");
    leave(PrizeController::coinMachine());
    leave(PrizeController::goldenTicketMachine());
    if (GameController* game = GameController::instance()) {
        game->hidePanelWithName("PrizeBackButton");
        game->hidePanelWithName("PrizeChoiceButtons");
    }
}

}  // namespace zorbly
