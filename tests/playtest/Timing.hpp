#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.hpp"

namespace playtest {

/// The processor time this thread has used, in seconds: unlike the wall clock, it does not count
/// the time the machine gave to other programs.
double threadCpuSeconds();
/// The processor time of the whole process, every thread, in seconds.
double processCpuSeconds();
/// What the process holds in memory now, in MiB.
double residentMiB();
/// What the program's allocations hold now, in MiB: the part of the memory held that can leak, the
/// rest being code, libraries and freed memory that the allocator keeps.
double heapMiB();

/// The files of the game, passed through, with a count of the writes, so that a step can tell
/// whether it saved.
class WatchedFiles final : public engine::FileSystem {
public:
    explicit WatchedFiles(std::shared_ptr<engine::FileSystem> files) : files_(std::move(files)) {}
    std::int64_t writes() const { return writes_; }

    bool exists(const std::string& path) const override { return files_->exists(path); }
    bool isDirectory(const std::string& path) const override { return files_->isDirectory(path); }
    engine::FileError createDirectories(const std::string& path) override {
        return files_->createDirectories(path);
    }
    std::vector<std::string> list(const std::string& folder) const override { return files_->list(folder); }
    std::optional<std::string> read(const std::string& path) const override { return files_->read(path); }
    std::optional<std::uint64_t> size(const std::string& path) const override { return files_->size(path); }
    std::optional<engine::DateTime> modifiedTime(const std::string& path) const override {
        return files_->modifiedTime(path);
    }
    engine::FileError setModifiedTime(const std::string& path, engine::DateTime time) override {
        return files_->setModifiedTime(path, time);
    }
    engine::FileError writeNew(const std::string& path, const std::string& bytes, bool append) override {
        ++writes_;
        return files_->writeNew(path, bytes, append);
    }
    engine::FileError flushToDisk(const std::string& path) override { return files_->flushToDisk(path); }
    engine::FileError rename(const std::string& from, const std::string& to) override {
        return files_->rename(from, to);
    }
    engine::FileError remove(const std::string& path) override { return files_->remove(path); }
    engine::FileError removeAll(const std::string& path) override { return files_->removeAll(path); }

private:
    std::shared_ptr<engine::FileSystem> files_;
    std::int64_t writes_ = 0;
};

/// Why a step took long, as far as the driver can see it.
enum class StepCause : std::uint8_t { none, launch, sceneLoad, fileWrite };
std::string causeName(StepCause cause);

/// A step that took more processor time than a frame may spend on it.
struct SlowStep {
    std::int64_t frame = 0;
    double cpuMicros = 0;
    StepCause cause = StepCause::none;
};

/// The median, p99, longest and mean of many times, in microseconds.
struct MicrosSummary {
    double median = 0, p99 = 0, max = 0, mean = 0;
};

/// How many times of each length were seen, in buckets 1 % wide on a log scale: the same few
/// kilobytes for a run of any length (ten game hours are two million steps). The median and p99
/// it gives are within 1 % of the exact ones; the longest and the mean are exact.
class TimeSpread {
public:
    static constexpr double lowestMicros = 0.01;  // and shorter: the first bucket
    static constexpr double bucketRatio = 1.01;
    static constexpr std::size_t buckets = 2600;  // up to about 1,600 s; longer: the last bucket

    void add(double micros);
    std::int64_t count() const { return count_; }
    MicrosSummary summary() const;

private:
    double at(double fraction) const;
    std::array<std::int64_t, buckets> counts_ = {};
    std::int64_t count_ = 0;
    double total_ = 0, min_ = 0, max_ = 0;
};

/// The times of every step of a playtest, and those over the bound with their cause.
class StepTimes {
public:
    static constexpr double slowMicros = 4000;
    static constexpr std::size_t slowListed = 50;  // of each kind, with and without a cause

    void add(std::int64_t frame, double wallMicros, double cpuMicros, StepCause cause);
    std::size_t count() const { return static_cast<std::size_t>(wall_.count()); }
    const TimeSpread& wall() const { return wall_; }
    const TimeSpread& cpu() const { return cpu_; }
    const std::vector<SlowStep>& slowSteps() const { return slow_; }
    /// Steps over the bound, listed or not, with no cause the driver can name.
    std::int64_t unexplainedSlowSteps() const { return unexplained_; }
    std::int64_t slowStepCount() const { return slowCount_; }

private:
    TimeSpread wall_, cpu_;
    std::vector<SlowStep> slow_;
    std::int64_t slowCount_ = 0, unexplained_ = 0;
};

}  // namespace playtest
