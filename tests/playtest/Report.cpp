#include <nlohmann/json.hpp>

#include "Playtest.hpp"

namespace playtest {

std::string PlaytestReport::json() const {
    const nlohmann::ordered_json out = {
        {"frames", frames},
        {"runs", runs},
        {"kills", kills},
        {"bossKills", bossKills},
        {"bestScore", bestScore},
        {"panelsShown", panelsShown},
        {"errors", errors},
        {"digest", digest},
        {"timesRealTime", timesRealTime},
        {"stepMicros", {{"median", stepMicros.median}, {"p99", stepMicros.p99}, {"max", stepMicros.max}}},
        {"allocationsPerStep", allocationsPerStep},
        {"allocationsPerStepInPlay", allocationsPerStepInPlay},
        {"drawCalls", drawCalls},
        {"triangles", triangles},
        {"peakMiB", peakMiB},
        {"wallet",
         {{"coins", wallet.coins},
          {"tickets", wallet.tickets},
          {"lowestCoins", wallet.lowestCoins},
          {"lowestTickets", wallet.lowestTickets}}}};
    return out.dump(2) + "\n";
}

}  // namespace playtest
