/*
 * Counts each written line, echoes it to standard error when that is on, and passes it to the
 * subscribers through a queue. The thread that writes holds the recursive mutex until the queue is
 * empty, so other writers wait and lines go round one at a time. A line written by a subscriber
 * only joins the queue, and the loop already running sends it.
 */
#include "engine/platform/Log.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// For example, a warning "low" with context "a/b" and no detail gives "[warning] a/b: low".
std::string echoLine(const LogEntry& entry) {
    std::string line = fmt::format("[{}] ", logKindName(entry.kind));
    if (!entry.context.empty()) line += fmt::format("{}: ", entry.context);
    line += entry.text;
    if (!entry.detail.empty()) line += fmt::format("\n{}", entry.detail);
    return line + "\n";
}

}  // namespace

std::string_view logKindName(LogKind kind) {
    static constexpr std::array<std::string_view, 4> names = {"information", "warning", "error", "exception"};
    return names.at(static_cast<std::size_t>(kind));
}

void Log::write(LogKind kind, std::string_view text, std::string_view context, std::string_view detail) {
    LogEntry entry{kind, std::string(text), std::string(context), std::string(detail)};
    std::lock_guard lock(mutex_);
    // A kind out of range throws here, before the line is echoed or queued.
    ++counts_.at(static_cast<std::size_t>(kind));
    if (echo_) std::fputs(echoLine(entry).c_str(), stderr);
    queued_.push_back(std::move(entry));
    if (!delivering_) deliverQueued();  // else a subscriber wrote this line: the outer loop sends it
}

void Log::deliverQueued() {
    // Its destructor runs even when a subscriber throws; with delivering_ left true, later lines
    // would queue and never go out.
    struct Done {
        Log& log;
        ~Done() {
            log.delivering_ = false;
            log.queued_.clear();  // left over only when a subscriber threw
        }
    } done{*this};
    delivering_ = true;
    while (!queued_.empty()) {
        LogEntry next = std::move(queued_.front());
        queued_.pop_front();
        deliver(next);
    }
}

void Log::deliver(const LogEntry& entry) {
    // A snapshot, so that a subscriber may subscribe or unsubscribe while the line goes round; one
    // removed meanwhile hears no more.
    std::shared_ptr<const Subscribers> snapshot = subscribers_;
    for (const auto& [token, subscriber] : *snapshot) {
        if (isSubscribed(token)) subscriber(entry);
    }
}

bool Log::isSubscribed(Token token) const {
    return std::ranges::any_of(*subscribers_, [token](const auto& entry) { return entry.first == token; });
}

// Builds a new list and swaps it in, so a snapshot that deliver is walking stays intact. A
// subscriber added while a line goes round first hears the next one delivered.
Log::Token Log::subscribe(Subscriber subscriber) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<Subscribers>(*subscribers_);
    next->emplace_back(nextToken_, std::move(subscriber));
    subscribers_ = std::move(next);
    return nextToken_++;
}

void Log::unsubscribe(Token token) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<Subscribers>(*subscribers_);
    std::erase_if(*next, [token](const auto& entry) { return entry.first == token; });
    subscribers_ = std::move(next);
}

void Log::setEcho(bool on) {
    std::lock_guard lock(mutex_);
    echo_ = on;
}

std::size_t Log::count(LogKind kind) const {
    std::lock_guard lock(mutex_);
    return counts_.at(static_cast<std::size_t>(kind));
}

}  // namespace engine
