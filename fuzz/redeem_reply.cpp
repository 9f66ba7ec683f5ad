// The redeem service's answer of any bytes, to a player who holds coins and tickets: the answer is
// handled to the end (a result panel shows, after the one retry an error answer earns), and the
// player's coins and tickets never fall, wrap or go below zero. The support service's answer to an
// upload is read from the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzWorld.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/support/SupportRequest.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string answer(reinterpret_cast<const char*>(data), size);
    (void)zorbly::SupportDataResponse::fromJson(answer);

    fuzzing::FuzzWorld fuzzed([&answer](engine::Platform& platform) {
        platform.web = std::make_shared<fuzzing::AnsweringWebClient>(answer);
        platform.deployment =
            engine::DeploymentSettings::parse("redeemServiceURL = http://127.0.0.1:9\n", nullptr);
    });
    engine::World& world = fuzzed.world();
    bool ended = false;
    zorbly::GameSurroundings& around = zorbly::GameSurroundings::current();
    around.showPanelWithName = [&ended](std::string_view panel) { ended = ended || panel != "darkDrop"; };
    around.hidePanelWithName = [](std::string_view) {};
    auto& economy = world.createObject("Economy").addComponent<zorbly::EconomyController>();
    economy.bootstrap();
    constexpr int coins = 1'000'000, tickets = 1000;
    economy.cheat(coins - economy.playerWalletAmount);
    zorbly::EconomyController::incrementGoldenTickets(tickets, "fuzz", false);
    auto& redeem = world.createObject("Redeem").addComponent<zorbly::CodeRedeemController>();
    fuzzed.step();

    redeem.redeemCustomerSupportCode("1234-abcd");
    if (!fuzzed.stepUntil([&ended] { return ended; })) std::abort();  // left hanging
    if (economy.playerWalletAmount < coins) std::abort();
    if (zorbly::EconomyController::playerGoldenTickets() < tickets) std::abort();
    return 0;
}
