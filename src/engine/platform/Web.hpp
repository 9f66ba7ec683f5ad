#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class WebMethod : std::uint8_t { get, post, put, del };

/// What to send. A form is sent url-encoded; otherwise `body` goes as it is.
struct WebRequestSpec {
    WebMethod method = WebMethod::get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::vector<std::pair<std::string, std::string>> form;
    double timeoutSeconds = 30;
    int redirectLimit = 8;
};

/// How a request ended. A connection failure has no status; a reply of any status is a reply.
struct WebResult {
    bool connectionFailed = false;
    long status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string error;                           // why it failed, for the log
    bool ok() const { return !connectionFailed && status >= 200 && status < 300; }
};

/// One request in flight. Polled from the main thread; never blocks a frame.
class WebRequest {
public:
    virtual ~WebRequest() = default;
    virtual bool isDone() const = 0;
    /// Valid once isDone().
    virtual const WebResult& result() const = 0;
    /// Stops waiting; the result, if it ever comes, is dropped.
    virtual void abandon() = 0;
    /// Download progress from 0 to 1, or 0 when unknown.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

/// Sends requests. An empty or unsupported address fails on the next poll. The address "clock:"
/// answers the device's Unix seconds as text, so daily timers work with no server.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::shared_ptr<WebRequest> send(WebRequestSpec spec) = 0;
    /// Moves finished transfers along; the world calls it once a frame.
    virtual void poll() {}
};

class SystemClock;
/// HTTP and HTTPS over libcurl, certificates checked, on a background thread.
std::shared_ptr<WebClient> makeHttpClient(std::shared_ptr<const SystemClock> clock);
/// No network: every request fails as a connection failure (but "clock:" still answers).
std::shared_ptr<WebClient> makeOfflineWebClient(std::shared_ptr<const SystemClock> clock);

}  // namespace engine
