#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class WebMethod : std::uint8_t { get, post, put, del };

/// What to send. POST, PUT and DELETE send the form url-encoded when there is one, otherwise
/// `body` as it is (give it a Content-Type header; a form gets its own). A header whose name or
/// value holds a line break fails the request, as it would smuggle in headers of its own.
struct WebRequestSpec {
    WebMethod method = WebMethod::get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::vector<std::pair<std::string, std::string>> form;
    double timeoutSeconds = 30;    // for the whole exchange; 0 or less waits as long as it takes
    int redirectLimit = 8;         // more fails the request; 0 hands back the redirect itself
    std::size_t maxBodyBytes = 0;  // a longer reply fails the request as cut off; 0 takes any length
};

/// How a request ended. A connection failure has no status; a reply of any status is a reply.
/// Time-outs, refused or broken connections, bad certificates, too many redirects and refused
/// addresses are connection failures.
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
    /// Stops waiting: the transfer is cut off, and the request never finishes.
    virtual void abandon() = 0;
    /// Download progress from 0 to 1, or 0 when unknown.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

/// Sends requests. Requests finish only inside `poll`, never in the middle of a frame. An empty or
/// unsupported address (anything but http and https) fails on the next poll. The address "clock:" answers, on
/// the next poll, the device's whole Unix seconds at the time of sending as text, so daily timers work with
/// no server.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::shared_ptr<WebRequest> send(WebRequestSpec spec) = 0;
    /// Moves finished transfers along; the world calls it once a frame.
    virtual void poll() {}
    /// How many requests went out to the network (those answered without it are not counted).
    int networkRequests() const { return networkRequests_; }

protected:
    void countNetworkRequest() { ++networkRequests_; }

private:
    int networkRequests_ = 0;
};

class SystemClock;
/// HTTP and HTTPS over libcurl, certificates checked, on a background thread. Requests still in
/// flight when the client is destroyed finish as connection failures.
std::shared_ptr<WebClient> makeHttpClient(std::shared_ptr<const SystemClock> clock);
/// No network: every request fails as a connection failure (but "clock:" still answers).
std::shared_ptr<WebClient> makeOfflineWebClient(std::shared_ptr<const SystemClock> clock);

}  // namespace engine
