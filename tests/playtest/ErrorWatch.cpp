/*
 * Gathers a playtest's errors into one list from two sources: log entries, judged as the log hands
 * them to the subscription, and on-screen labels, scanned when checkTexts is called. The latest
 * log lines are kept beside them, faulty or not.
 */
#include "ErrorWatch.hpp"

#include <array>
#include <vector>

#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"

namespace playtest {

namespace {
constexpr std::size_t tailLength = 40;
constexpr std::string_view missingText = "NOT FOUND: ";

// The game writes these as plain lines; each is a fault all the same.
constexpr std::array<std::string_view, 3> faultTexts = {
    "Unknown Command: ", "Command Failed: ", "CANNOT FIND PANEL"};

bool demanded(std::string_view text) {
    for (const DemandedLine& line : demandedLines())
        if (text.find(line.text) != std::string_view::npos) return true;
    return false;
}

std::string written(const engine::LogEntry& entry) {
    std::string line = std::string(engine::logKindName(entry.kind)) + ": " + entry.text;
    if (!entry.context.empty()) line += " (at " + entry.context + ")";
    return line;
}
}  // namespace

const std::vector<DemandedLine>& demandedLines() {
    static const std::vector<DemandedLine> lines = {};
    return lines;
}

// The callback holds this object's address, so the destructor has to unsubscribe before the
// members go; the shared pointer keeps the log alive until then.
ErrorWatch::ErrorWatch(std::shared_ptr<engine::Log> log) : log_(std::move(log)) {
    token_ = log_->subscribe([this](const engine::LogEntry& entry) { hear(entry); });
}

ErrorWatch::~ErrorWatch() { log_->unsubscribe(token_); }

std::optional<std::string> ErrorWatch::errorIn(const engine::LogEntry& entry) {
    // Tested before the kind, so a demanded text excuses a line even when it is logged as an
    // error.
    if (demanded(entry.text)) return std::nullopt;
    if (entry.kind == engine::LogKind::error || entry.kind == engine::LogKind::exception)
        return written(entry);
    for (std::string_view fault : faultTexts)
        if (entry.text.find(fault) != std::string::npos) return written(entry);
    return std::nullopt;
}

void ErrorWatch::hear(const engine::LogEntry& entry) {
    if (auto error = errorIn(entry)) errors_.push_back(std::move(*error));
    tail_.push_back(written(entry));
    // Trimmed after the push: a 41st line drops the oldest and leaves 40.
    if (tail_.size() > tailLength) tail_.pop_front();
}

void ErrorWatch::checkTexts(const engine::World& world) {
    std::vector<engine::ui::Text*> texts;
    world.findObjectsOfType(texts);
    for (const engine::ui::Text* label : texts) {
        if (!label->text.starts_with(missingText) || !label->isActiveAndEnabled()) continue;
        const std::string key = label->text.substr(missingText.size());
        // A key is reported once per watch, under the first label found with it, however often the
        // scan runs.
        if (missingKeys_.insert(key).second)
            errors_.push_back("missing text: " + key + " (at " + label->sceneObject().name() + ")");
    }
}

}  // namespace playtest
