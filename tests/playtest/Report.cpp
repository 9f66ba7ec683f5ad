/*
 * Turns the figures of a PlaytestReport into one indented JSON text. The run accessors each walk
 * runList and pull out one field, so entry i of every per-run list describes the same run. json()
 * gathers those lists, adds the report's own totals and timings, and has micros and slowList build
 * the nested values. Nothing here changes the report, so the accessors can be called alone and in
 * any order.
 */
#include <nlohmann/json.hpp>

#include <cmath>

#include "Playtest.hpp"

namespace playtest {

namespace {
// The library reads a brace list as an object when each element is a pair led by a string.
// ordered_json keeps the keys in the order written, where plain json would sort them by name.
nlohmann::ordered_json micros(const PlaytestReport::Micros& m) {
    return {{"median", m.median}, {"p99", m.p99}, {"max", m.max}, {"mean", m.mean}};
}

nlohmann::ordered_json slowList(const std::vector<SlowStep>& steps) {
    // Starting from array() makes an empty list print as []; a default-constructed value would
    // print as null.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const SlowStep& step : steps)
        out.push_back(
            {{"frame", step.frame}, {"cpuMicros", step.cpuMicros}, {"cause", causeName(step.cause)}});
    return out;
}

/// One field of every run, in order.
template <class T>
std::vector<T> columnOf(const std::vector<RunRecord>& runs, T RunRecord::*field) {
    // T is deduced from the member's declared type, so changing a field's type in RunRecord means
    // changing the return type of its accessor too.
    std::vector<T> out;
    for (const RunRecord& run : runs) out.push_back(run.*field);
    return out;
}
}  // namespace

std::vector<double> PlaytestReport::runSeconds() const {
    std::vector<double> out;
    // Rounds to hundredths: 100 frames at 60 a second are 1.6667 s, which times 100 rounds to 167
    // and gives 1.67.
    for (const RunRecord& run : runList) out.push_back(std::round(run.seconds * 100) / 100);
    return out;
}

std::vector<int> PlaytestReport::runScores() const { return columnOf(runList, &RunRecord::score); }

std::vector<std::string> PlaytestReport::runDeaths() const { return columnOf(runList, &RunRecord::death); }

std::vector<std::int64_t> PlaytestReport::runHitFrames() const {
    return columnOf(runList, &RunRecord::hitFrame);
}

std::vector<bool> PlaytestReport::runTrapped() const { return columnOf(runList, &RunRecord::trapped); }

std::vector<std::int64_t> PlaytestReport::runEndFrames() const {
    return columnOf(runList, &RunRecord::endFrame);
}

std::vector<double> PlaytestReport::runBossSeconds() const {
    std::vector<double> out;
    // The -1 of a run without a boss survives the rounding, as -100 / 100 is -1 again.
    for (const RunRecord& run : runList) out.push_back(std::round(run.bossSeconds * 100) / 100);
    return out;
}

std::vector<bool> PlaytestReport::runDaily() const { return columnOf(runList, &RunRecord::daily); }

std::vector<std::string> PlaytestReport::runBoss() const { return columnOf(runList, &RunRecord::boss); }

std::vector<std::string> PlaytestReport::runBossTheme() const {
    return columnOf(runList, &RunRecord::bossTheme);
}

std::vector<bool> PlaytestReport::runBossOnTheme() const {
    return columnOf(runList, &RunRecord::bossOnTheme);
}

std::string PlaytestReport::json() const {
    const nlohmann::ordered_json out = {
        {"frames", frames},
        {"runs", runs},
        {"kills", kills},
        {"bossKills", bossKills},
        {"bestScore", bestScore},
        {"tutorialDeaths", tutorialDeaths},
        {"runSeconds", runSeconds()},
        {"runScores", runScores()},
        {"runDeaths", runDeaths()},
        {"runEndFrames", runEndFrames()},
        {"runHitFrames", runHitFrames()},
        {"runTrapped", runTrapped()},
        {"runBossSeconds", runBossSeconds()},
        {"runDaily", runDaily()},
        {"runBoss", runBoss()},
        {"runBossTheme", runBossTheme()},
        {"runBossOnTheme", runBossOnTheme()},
        {"mostHeadOfScreen", mostHeadOfScreen},
        {"enemiesOutOfReach", enemiesOutOfReach},
        {"panelsShown", panelsShown},
        {"errors", errors},
        {"digest", digest},
        {"timesRealTime", timesRealTime},
        {"stepMicros", micros(stepMicros)},
        {"stepCpuMicros", micros(stepCpuMicros)},
        {"drawnFrameCpuMicros", micros(drawnFrameCpuMicros)},
        {"slowSteps",
         {{"count", slowStepCount}, {"withoutCause", unexplainedSlowSteps}, {"first", slowList(slowSteps)}}},
        {"firstFrameMillis", firstFrameMillis},
        {"mainSceneMillis", mainSceneMillis},
        {"residentMiBByHour", residentMiBByHour},
        {"heapMiBByHour", heapMiBByHour},
        {"allocationsPerStep", allocationsPerStep},
        {"allocationsPerStepInPlay", allocationsPerStepInPlay},
        {"allocationsInLaunches", allocationsInLaunches},
        {"drawCalls", drawCalls},
        {"triangles", triangles},
        {"stateChanges", stateChanges},
        {"drawCallsPerFrame", drawCallsPerFrame},
        {"stateChangesPerFrame", stateChangesPerFrame},
        {"peakMiB", peakMiB},
        {"wallet",
         {{"coins", wallet.coins},
          {"tickets", wallet.tickets},
          {"lowestCoins", wallet.lowestCoins},
          {"lowestTickets", wallet.lowestTickets}}}};
    // The 2 is the indent of each level. dump throws on a string that is not valid UTF-8, and
    // writes a NaN or an infinity as null.
    return out.dump(2) + "\n";
}

}  // namespace playtest
