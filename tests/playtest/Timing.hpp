#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.hpp"

namespace playtest {

/// The processor time this thread has used, in seconds: unlike the wall clock, it does not count
/// the time the machine gave to other programs.
double threadCpuSeconds();
/// What the process holds in memory now, in MiB.
double residentMiB();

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

/// The times of every step of a playtest, and those over the bound with their cause.
class StepTimes {
public:
    static constexpr double slowMicros = 4000;
    static constexpr std::size_t slowListed = 50;  // of each kind, with and without a cause

    void add(std::int64_t frame, double wallMicros, double cpuMicros, StepCause cause);
    std::size_t count() const { return wall_.size(); }
    const std::vector<double>& wall() const { return wall_; }
    const std::vector<double>& cpu() const { return cpu_; }
    const std::vector<SlowStep>& slowSteps() const { return slow_; }
    /// Steps over the bound, listed or not, with no cause the driver can name.
    std::int64_t unexplainedSlowSteps() const { return unexplained_; }
    std::int64_t slowStepCount() const { return slowCount_; }

private:
    std::vector<double> wall_, cpu_;
    std::vector<SlowStep> slow_;
    std::int64_t slowCount_ = 0, unexplained_ = 0;
};

}  // namespace playtest
