/*
 * Reads processor time and memory from the system, and gathers step times into figures whose
 * memory does not grow with the length of a run. StepTimes::add feeds one TimeSpread with wall
 * times and another with processor times; only the processor time decides whether a step counts as
 * slow.
 */
#include "Timing.hpp"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace playtest {

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double residentMiB() {
    long pages = 0, resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        // The second field of statm is the resident size, counted in pages, hence the page size
        // below. A failed open or parse gives 0.
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMiB() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so
    // both are needed.
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

std::string causeName(StepCause cause) {
    switch (cause) {
        case StepCause::none:
            return "";
        case StepCause::launch:
            return "launch";
        case StepCause::sceneLoad:
            return "scene load";
        case StepCause::fileWrite:
            return "save or photo";
    }
    return "";
}

void TimeSpread::add(double micros) {
    std::size_t bucket = 0;
    if (micros > lowestMicros) {
        // Bucket b covers lowestMicros times 1.01^(b-1) up to 1.01^b. For 0.0102 the logarithms
        // divide to 1.99, floor gives 1, and the time lands in bucket 2.
        const double step = std::floor(std::log(micros / lowestMicros) / std::log(bucketRatio)) + 1;
        bucket = std::min(buckets - 1, static_cast<std::size_t>(step));
    }
    ++counts_[bucket];
    // The first time sets both bounds; compared with the initial 0, the shortest would stay 0 for
    // good.
    min_ = count_ == 0 ? micros : std::min(min_, micros);
    max_ = count_ == 0 ? micros : std::max(max_, micros);
    ++count_;
    total_ += micros;
}

// The time at a rank, as the sorted times would give it at index fraction * (count - 1): the
// middle of its bucket, kept within the shortest and longest seen.
double TimeSpread::at(double fraction) const {
    // Needs at least one time, which summary checks. With 100 times, 0.99 gives 98.01 and so rank
    // 98, the second longest.
    const auto rank = static_cast<std::int64_t>(fraction * static_cast<double>(count_ - 1));
    std::int64_t below = 0;
    std::size_t bucket = 0;
    for (; bucket + 1 < buckets && below + counts_[bucket] <= rank; ++bucket) below += counts_[bucket];
    const double middle =
        bucket == 0 ? lowestMicros : lowestMicros * std::pow(bucketRatio, static_cast<double>(bucket) - 0.5);
    return std::clamp(middle, min_, max_);
}

MicrosSummary TimeSpread::summary() const {
    if (count_ == 0) return {};
    return {at(0.5), at(0.99), max_, total_ / static_cast<double>(count_)};
}

void StepTimes::add(std::int64_t frame, double wallMicros, double cpuMicros, StepCause cause) {
    wall_.add(wallMicros);
    cpu_.add(cpuMicros);
    if (cpuMicros <= slowMicros) return;
    // Counted first because the next step subtracts 1 for this one: as the 7th slow step, with 2
    // unexplained, a step with a cause has 7 - 1 - 2 = 4 of its kind before it.
    ++slowCount_;
    // The first few of each kind are listed, so that many saves cannot hide a step without a cause.
    const std::int64_t before = cause == StepCause::none ? unexplained_++ : slowCount_ - 1 - unexplained_;
    if (before < static_cast<std::int64_t>(slowListed)) slow_.push_back({frame, cpuMicros, cause});
}

}  // namespace playtest
