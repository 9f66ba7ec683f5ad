#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.hpp"

namespace engine {
class World;
}

namespace playtest {

/// A line that normal play writes although it reads as an error, and why play demands it.
struct DemandedLine {
    std::string_view text;
    std::string_view reason;
};
/// The one list of them.
const std::vector<DemandedLine>& demandedLines();

/// Finds the errors of a playtest in the game's log: logged errors and caught failures, and, by
/// their texts (the game logs them as plain lines, seen only with "verboseLogging"), unknown and
/// failed commands and unknown panels. Labels that show a missing text are found on screen.
class ErrorWatch {
public:
    explicit ErrorWatch(std::shared_ptr<engine::Log> log);
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    /// The error a log line reports, or none.
    static std::optional<std::string> errorIn(const engine::LogEntry& entry);
    /// Looks at the labels of the world for texts that no language holds.
    void checkTexts(const engine::World& world);

    const std::vector<std::string>& errors() const { return errors_; }
    std::vector<std::string> lastLines() const { return {tail_.begin(), tail_.end()}; }

private:
    void hear(const engine::LogEntry& entry);
    std::shared_ptr<engine::Log> log_;
    engine::Log::Token token_ = 0;
    std::vector<std::string> errors_;
    std::set<std::string> missingKeys_;
    std::deque<std::string> tail_;
};

}  // namespace playtest
