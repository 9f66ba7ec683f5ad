/*
 * Answers web requests that need no network and holds the answers until they are polled for. The
 * offline client turns a spec into a pending request, takes a reply from answerWithoutNetwork or
 * else a connection failure, and queues both in WebReplies. The request is finished only when poll
 * delivers that queue, so whoever sends must keep polling. A mutex guards the queue.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/platform/Clock.hpp"
#include "engine/platform/PendingWebRequest.hpp"
#include "engine/platform/PlainText.hpp"

namespace engine {

namespace {

using plain_text::lowerCased;

bool isWebAddress(std::string_view url) {
    const std::string start = lowerCased(url.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

// A line break or NUL in a header would start a header (or a request) of its own.
bool breaksHeaders(const std::vector<std::pair<std::string, std::string>>& headers) {
    // The length is given because a view made from the bare literal would end at the NUL.
    constexpr std::string_view breakers{"\r\n\0", 3};
    return std::ranges::any_of(headers, [&](const auto& header) {
        return header.first.empty() || header.first.find_first_of(breakers) != std::string::npos ||
               header.first.find(':') != std::string::npos ||
               header.second.find_first_of(breakers) != std::string::npos;
    });
}

WebResult clockReply(const SystemClock& clock) {
    WebResult result;
    result.status = 200;
    result.body = fmt::format("{}", clock.utcNow().toUnixSeconds());
    return result;
}

/// No network: only "clock:" answers.
class OfflineWebClient final : public WebClient {
public:
    explicit OfflineWebClient(std::shared_ptr<const SystemClock> clock) : clock_(std::move(clock)) {}

    std::shared_ptr<WebRequest> send(WebRequestSpec spec) override {
        auto request = std::make_shared<PendingWebRequest>(std::move(spec));
        // The spec was moved into the request, so it is read back from there.
        auto answer = answerWithoutNetwork(request->spec(), *clock_);
        replies_.add(request, answer ? std::move(*answer) : connectionFailure("offline"));
        return request;
    }

    void poll() override { replies_.deliver(); }

private:
    std::shared_ptr<const SystemClock> clock_;
    WebReplies replies_;
};

}  // namespace

void PendingWebRequest::finish(WebResult result) {
    result_ = std::move(result);
    done_ = true;
}

void WebReplies::add(std::shared_ptr<PendingWebRequest> request, WebResult result) {
    std::lock_guard lock(mutex_);
    waiting_.emplace_back(std::move(request), std::move(result));
}

// Swaps the queue out under the lock and finishes the requests after releasing it, so a reply
// added meanwhile waits for the next call. Abandoned requests are dropped with their results.
void WebReplies::deliver() {
    decltype(waiting_) due;
    {
        std::lock_guard lock(mutex_);
        due.swap(waiting_);
    }
    for (auto& [request, result] : due) {
        if (!request->isAbandoned()) request->finish(std::move(result));
    }
}

WebResult connectionFailure(std::string why) {
    WebResult result;
    result.connectionFailed = true;
    result.error = std::move(why);
    return result;
}

// An empty optional means that nothing here settled the request and it needs a network. The clock
// address is tested first, since isWebAddress would turn it down.
std::optional<WebResult> answerWithoutNetwork(const WebRequestSpec& spec, const SystemClock& clock) {
    if (lowerCased(spec.url) == "clock:") return clockReply(clock);
    if (spec.url.empty()) return connectionFailure("empty address");
    if (!isWebAddress(spec.url)) return connectionFailure("unsupported address");
    if (breaksHeaders(spec.headers)) return connectionFailure("malformed header");
    return std::nullopt;
}

std::shared_ptr<WebClient> makeOfflineWebClient(std::shared_ptr<const SystemClock> clock) {
    return std::make_shared<OfflineWebClient>(std::move(clock));
}

}  // namespace engine
