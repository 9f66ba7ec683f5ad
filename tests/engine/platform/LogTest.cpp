/*
 * Checks how the log hands its lines to subscribers and keeps a count for each kind. The harder
 * tests make a subscriber act in the middle of a delivery: it logs, unsubscribes itself or
 * another, or throws. The rule behind them is that lines are delivered one after another in a
 * single order, and that a line logged during a delivery waits for its turn. The thread test leans
 * on this by collecting lines without a lock of its own.
 */
#include "engine/platform/Log.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> textsOf(const std::vector<LogEntry>& entries) {
    std::vector<std::string> texts;
    for (const auto& entry : entries) texts.push_back(entry.text);
    return texts;
}

TEST(Log, HandsEveryLineToEverySubscriberAndCountsKinds) {
    Log log;
    std::vector<LogEntry> first, second;
    log.subscribe([&](const LogEntry& entry) { first.push_back(entry); });
    log.subscribe([&](const LogEntry& entry) { second.push_back(entry); });

    log.info("one");
    log.warning("two");
    log.exception("three", "Menus/Shop", "stack");

    EXPECT_THAT(textsOf(first), ElementsAre("one", "two", "three"));
    EXPECT_THAT(textsOf(second), ElementsAre("one", "two", "three"));
    EXPECT_EQ(first[2].kind, LogKind::exception);
    EXPECT_EQ(first[2].context, "Menus/Shop");
    EXPECT_EQ(first[2].detail, "stack");
    EXPECT_EQ(log.count(LogKind::information), 1u);
    EXPECT_EQ(log.count(LogKind::warning), 1u);
    EXPECT_EQ(log.count(LogKind::error), 0u);
    EXPECT_EQ(log.count(LogKind::exception), 1u);
}

TEST(Log, ASubscriberMayLogAndUnsubscribeWithoutDeadlock) {
    Log log;
    std::vector<std::string> heard;
    // Declared before the subscription because the callback captures it by reference; it holds the
    // real token by the time the first line arrives.
    Log::Token echo = 0;
    echo = log.subscribe([&](const LogEntry& entry) {
        if (entry.text != "first") return;
        log.info("answer");  // delivered once "first" has reached everyone
        log.unsubscribe(echo);
    });
    log.subscribe([&](const LogEntry& entry) { heard.push_back(entry.text); });

    log.info("first");
    log.info("second");

    // "answer" was logged before the second subscriber had heard "first", yet it comes after it,
    // because nested lines wait until the current one has reached everyone.
    EXPECT_THAT(heard, ElementsAre("first", "answer", "second"));
}

TEST(Log, ASubscriberRemovedDuringALineHearsNoMore) {
    Log log;
    std::vector<std::string> heard;
    Log::Token later = 0;
    // The callback sees the token assigned on the next line, as it captures the variable and not
    // its value. It then removes the other subscriber before that one has its turn.
    log.subscribe([&](const LogEntry&) { log.unsubscribe(later); });
    later = log.subscribe([&](const LogEntry& entry) { heard.push_back(entry.text); });

    log.info("gone");

    EXPECT_TRUE(heard.empty());
}

TEST(Log, ASubscriberThatThrowsDoesNotStopLaterLines) {
    Log log;
    std::vector<std::string> heard;
    const auto thrower = log.subscribe([](const LogEntry&) { throw std::runtime_error("bad subscriber"); });
    log.subscribe([&](const LogEntry& entry) { heard.push_back(entry.text); });

    // The exception reaches the caller of info, and the second subscriber misses this line.
    EXPECT_THROW(log.info("lost"), std::runtime_error);
    log.unsubscribe(thrower);
    // This arrives only if the broken delivery did not leave the log believing that it is still
    // delivering.
    log.info("kept");

    EXPECT_THAT(heard, ElementsAre("kept"));
}

TEST(Log, LinesFromManyThreadsArriveWholeAndInEachThreadsOrder) {
    Log log;
    std::vector<std::string> heard;
    // No lock here: the log must call its subscribers one at a time, even when the lines come from
    // several threads.
    log.subscribe([&](const LogEntry& entry) { heard.push_back(entry.text); });
    constexpr int threads = 4, lines = 500;

    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([&log, t] {
            for (int i = 0; i < lines; ++i) log.warning(fmt::format("{} {}", t, i));
        });
    }
    for (auto& writer : writers) writer.join();

    ASSERT_EQ(heard.size(), std::size_t{threads * lines});
    EXPECT_EQ(log.count(LogKind::warning), std::size_t{threads * lines});
    // Holds for each thread the number of the line expected next. Lines of different threads may
    // mix freely, but 2 7 must follow 2 6.
    std::vector<int> next(threads, 0);
    for (const auto& text : heard) {
        // Reads the thread number from one character, which holds only while there are at most ten
        // threads.
        const int t = text[0] - '0';
        EXPECT_EQ(text, fmt::format("{} {}", t, next[t]++));
    }
}

TEST(Log, EchoesToStandardErrorOnlyWhenAsked) {
    Log log;
    ::testing::internal::CaptureStderr();
    log.error("quiet");
    log.setEcho(true);
    log.write(LogKind::warning, "loud", "Player");
    // The capture began before "quiet", so the exact match also proves that nothing was printed
    // while the echo was off.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] Player: loud\n");
}

}  // namespace
}  // namespace engine
