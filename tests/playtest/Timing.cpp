#include "Timing.hpp"

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace playtest {

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double residentMiB() {
    long pages = 0, resident = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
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

void StepTimes::add(std::int64_t frame, double wallMicros, double cpuMicros, StepCause cause) {
    wall_.push_back(wallMicros);
    cpu_.push_back(cpuMicros);
    if (cpuMicros <= slowMicros) return;
    ++slowCount_;
    // The first few of each kind are listed, so that many saves cannot hide a step without a cause.
    const std::int64_t before = cause == StepCause::none ? unexplained_++ : slowCount_ - 1 - unexplained_;
    if (before < static_cast<std::int64_t>(slowListed)) slow_.push_back({frame, cpuMicros, cause});
}

}  // namespace playtest
