/*
 * Runs a real HTTP server on its own thread, so tests drive the client code over a true
 * connection. One handler serves every GET and POST: it records the request, picks the reply set
 * for its path, waits if told to, then sends it. The test thread and the server's threads share
 * replies_ and received_, and both are touched only under mutex_.
 */
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorbly::testing {

/// A web server on a free port of 127.0.0.1 that keeps every request it gets and answers each
/// path as the test says: a status and body, after a delay, or cut off part-way.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        int delayMilliseconds = 0;
        bool truncated = false;  // promises more bytes than it sends, then hangs up
    };
    struct Received {
        std::string method, path, body;
        // Compares names without regard to case, so "content-type" finds "Content-Type".
        std::multimap<std::string, std::string, httplib::detail::ci> headers;
        std::multimap<std::string, std::string> form;
        std::string header(const std::string& name) const {
            // The first of several equal names is returned, and an absent one gives an empty
            // string.
            const auto found = headers.find(name);
            return found == headers.end() ? std::string() : found->second;
        }
        std::string field(const std::string& name) const {
            const auto found = form.find(name);
            return found == form.end() ? std::string() : found->second;
        }
    };

    LoopbackServer() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        // Binding here, before the thread starts, fixes the port for url(). The wait below holds
        // the constructor until the server runs, so a request or a stop straight afterwards does
        // not come too early.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Set first, so a handler in the middle of a long delay leaves its loop at the next 5 ms
        // step and join() need not wait out the whole delay.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void reply(const std::string& path, Reply answer) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(answer);
    }
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        // A copy, so the test can walk it while further requests arrive.
        return received_;
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return received_.size();
    }

private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        Reply chosen;
        {
            // The lock covers only the record and the choice of reply. It is released before the
            // delay, so a slow path does not hold up other requests or the test.
            std::lock_guard lock(mutex_);
            Received got{request.method, request.path, request.body, {}, {}};
            for (const auto& [name, value] : request.headers) got.headers.emplace(name, value);
            for (const auto& [name, value] : request.params) got.form.emplace(name, value);
            // Recorded before any delay, so a request whose client gives up waiting is counted
            // too.
            received_.push_back(std::move(got));
            const auto found = replies_.find(request.path);
            chosen = found == replies_.end() ? Reply{404, "", "text/plain"} : found->second;
        }
        // Waits in 5 ms steps, rounded up: a delay of 12 takes three steps, 15 ms.
        for (int waited = 0; waited < chosen.delayMilliseconds && !stopping_; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.status = chosen.status;
        if (!chosen.truncated) return response.set_content(chosen.body, chosen.contentType);
        const std::string part = chosen.body.substr(0, chosen.body.size() / 2);
        // The full size is announced but half is sent: for a 10-byte body 5 bytes go out, and the
        // next call, at offset 5, returns false and ends the transfer. `part` is captured by copy
        // because the provider runs after this handler has returned.
        response.set_content_provider(chosen.body.size(), chosen.contentType,
                                      [part](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset == 0) sink.write(part.data(), part.size());
                                          return offset == 0;
                                      });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Received> received_;
};

}  // namespace zorbly::testing
