#pragma once
#include "engine/scene/Component.hpp"

namespace zorbly {

class PrizeController;

/// The screen on which both prize machines stand side by side until the player taps one; without
/// golden tickets the coin machine opens at once.
class PrizeMachineChoice : public engine::Component {
public:
    static void describe(engine::Type<PrizeMachineChoice>& type);
    static PrizeMachineChoice* instance();

    void ShowPrizeMachine();
    void ShowCoinMachine();
    void ChooseMachine(PrizeController* prizes);
    void ChooseCoinMachine();
    void ChooseGoldenTicketMachine();
    void Hide();
};

}  // namespace zorbly
