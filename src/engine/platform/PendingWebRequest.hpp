#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Web.hpp"

namespace engine {

/// A request as the web clients keep it. It is finished on the main thread, inside `poll`, so a
/// frame never sees a request finish half-way through.
class PendingWebRequest final : public WebRequest {
public:
    explicit PendingWebRequest(WebRequestSpec spec) : spec_(std::move(spec)) {}

    bool isDone() const override { return done_; }
    const WebResult& result() const override { return result_; }
    void abandon() override { abandoned_ = true; }
    float progress() const override { return done_ ? 1.0f : progress_.load(); }

    const WebRequestSpec& spec() const { return spec_; }
    bool isAbandoned() const { return abandoned_; }
    void setProgress(float fraction) { progress_ = fraction; }
    void finish(WebResult result);

private:
    WebRequestSpec spec_;
    bool done_ = false;
    WebResult result_;
    std::atomic<bool> abandoned_ = false;
    std::atomic<float> progress_ = 0;
};

/// Results waiting for the next poll; added from any thread.
class WebReplies {
public:
    void add(std::shared_ptr<PendingWebRequest> request, WebResult result);
    /// Main thread: finishes every waiting request that was not abandoned.
    void deliver();

private:
    std::mutex mutex_;
    std::vector<std::pair<std::shared_ptr<PendingWebRequest>, WebResult>> waiting_;
};

WebResult connectionFailure(std::string why);

/// The answer to a request that needs no network: "clock:" (the device's Unix seconds), an empty
/// or unsupported address, or a header that would break the request apart. None for a request
/// that must go out over HTTP.
std::optional<WebResult> answerWithoutNetwork(const WebRequestSpec& spec, const SystemClock& clock);

}  // namespace engine
