// The playtest driver: the whole game on the simulated clock, with its figures and its faults.
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "ContentCheck.hpp"
#include "LayoutCheck.hpp"
#include "Playtest.hpp"

namespace {

// An empty list prints nothing, not even its heading.
void print(const char* heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::fprintf(stderr, "%s\n", heading);
    for (const std::string& line : lines) std::fprintf(stderr, "  %s\n", line.c_str());
}

// Figures go to stdout for passed and failed runs alike; the account of a failure goes to stderr,
// so the two can be redirected apart.
void summarise(const playtest::PlaytestReport& report) {
    std::printf(
        "playtest: %lld frames, %d launches, %d runs, %d kills, %d boss kills, best score %d, %d coins "
        "(lowest %d), %d tickets (lowest %d), digest %s, %.1fx real time\n",
        static_cast<long long>(report.frames), report.launches, report.runs, report.kills, report.bossKills,
        report.bestScore, report.wallet.coins, report.wallet.lowestCoins, report.wallet.tickets,
        report.wallet.lowestTickets, report.digest.c_str(), report.timesRealTime);
    for (std::size_t i = 0; i < report.runList.size(); ++i)
        std::printf("playtest: run %zu: %.1f s, score %d, %s\n", i + 1, report.runList[i].seconds,
                    report.runList[i].score, report.runList[i].death.c_str());
    if (report.passed()) return;
    // A run can fail without having been stopped early; the reason is then given as "errors" and
    // the list below tells which.
    std::fprintf(stderr, "playtest: FAILED at frame %lld: %s\n", static_cast<long long>(report.frames),
                 report.stopReason.empty() ? "errors" : report.stopReason.c_str());
    print("errors:", report.errors);
    print("panels showing:", report.panelsShowing);
    print("the log's last lines:", report.lastLines);
}

/// The figures of a timed run, for a person.
void summariseTiming(const playtest::PlaytestReport& report) {
    const auto& cpu = report.stepCpuMicros;
    const auto& wall = report.stepMicros;
    std::printf(
        "timing: step processor time median %.0f us, p99 %.0f us, max %.1f ms; wall median %.0f us, p99 %.0f "
        "us\n",
        cpu.median, cpu.p99, cpu.max / 1e3, wall.median, wall.p99);
    // The bound is held in microseconds, so 4000 / 1e3 prints as 4 ms.
    std::printf(
        "timing: %lld steps over %.0f ms of processor time, %lld of them with no launch, scene load or "
        "save\n",
        static_cast<long long>(report.slowStepCount), playtest::StepTimes::slowMicros / 1e3,
        static_cast<long long>(report.unexplainedSlowSteps));
    // Only steps without a cause are listed. StepTimes keeps at most 50 of them, so there can be
    // fewer lines here than the count just printed.
    for (const playtest::SlowStep& step : report.slowSteps)
        if (step.cause == playtest::StepCause::none)
            std::printf("timing:   frame %lld took %.1f ms\n", static_cast<long long>(step.frame),
                        step.cpuMicros / 1e3);
    // A longest time of 0 means no drawn frame was timed, and the line is left out.
    if (const auto& drawn = report.drawnFrameCpuMicros; drawn.max > 0)
        std::printf(
            "timing: drawn frame, processor time of all threads: mean %.1f ms, median %.1f ms, p99 %.1f ms\n",
            drawn.mean / 1e3, drawn.median / 1e3, drawn.p99 / 1e3);
    if (report.drawCallsPerFrame > 0)
        std::printf(
            "timing: drawn frame, on average %.1f draw calls and %.1f state changes (the most in one frame "
            "%d "
            "and %d), at most %d triangles\n",
            report.drawCallsPerFrame, report.stateChangesPerFrame, report.drawCalls, report.stateChanges,
            report.triangles);
    std::printf("timing: first launch: boot scene and first step %.0f ms, main scene step %.0f ms\n",
                report.firstFrameMillis, report.mainSceneMillis);
    // Left without a newline, because the hourly figures continue the same line and the last
    // printf of the function ends it.
    std::printf("timing: %.2f allocations a step (%.2f in warm play, %zu in launches), peak %.1f MiB",
                report.allocationsPerStep, report.allocationsPerStepInPlay, report.allocationsInLaunches,
                report.peakMiB);
    // Both hourly lists are read with one index, so the heap list must be at least as long as the
    // resident one. The first entry opens with "; held " and later ones with a comma; a run with
    // no entries adds nothing.
    for (std::size_t hour = 0; hour < report.residentMiBByHour.size(); ++hour)
        std::printf("%s%.1f MiB after %zu h (heap %.1f)", hour == 0 ? "; held " : ", ",
                    report.residentMiBByHour[hour], hour + 1, report.heapMiBByHour[hour]);
    std::printf("\n");
}

// Runs the game once and turns the outcome into the exit code: 0 for a pass, 1 for a failed
// playtest.
int play(const playtest::PlaytestOptions& options) {
    playtest::Playtest test(options);
    const playtest::PlaytestReport report = test.run();
    // The report is written before the verdict is looked at, so a failed run leaves its figures in
    // the file too.
    if (!options.reportFile.empty()) {
        std::ofstream out(options.reportFile);
        out << report.json();
        // A file that could not be opened leaves the stream in a failed state, so this one check
        // covers opening as well. The exception skips both summaries and reaches main, which
        // returns 2.
        if (!out) throw std::runtime_error("cannot write " + options.reportFile);
    }
    summarise(report);
    if (options.timing) summariseTiming(report);
    return report.passed() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const playtest::ParsedOptions parsed = playtest::parseOptions(argc, argv);
    // The presence of an exit code, not its value, ends the program here: a code of 0 prints its
    // message to stdout and stops without playing, any other prints to stderr.
    if (parsed.exitCode) {
        std::fputs((parsed.message + "\n").c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    try {
        // The checks replace the playtest rather than precede it, and the content check wins if
        // both are asked for.
        if (parsed.options.checkContent) return playtest::checkContent(parsed.options);
        if (parsed.options.checkLayout) return playtest::checkLayout(parsed.options);
        return play(parsed.options);
    } catch (const std::exception& error) {
        // Exit code 2 sets a run broken off by an exception apart from a playtest that finished
        // and failed, which gives 1.
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 2;
    }
}
