#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Platform.hpp"
#include "engine/platform/Web.hpp"

namespace testing_support {

/// A request that finishes when the test says so.
class HeldRequest final : public engine::WebRequest {
public:
    bool isDone() const override { return done; }
    const engine::WebResult& result() const override { return outcome; }
    void abandon() override { abandoned = true; }

    void finish(engine::WebResult r) {
        outcome = std::move(r);
        done = true;
    }
    bool done = false;
    bool abandoned = false;
    engine::WebResult outcome;
};

/// Keeps every request it is sent, unfinished, with its address.
class HeldWebClient final : public engine::WebClient {
public:
    std::shared_ptr<engine::WebRequest> send(engine::WebRequestSpec spec) override {
        urls.push_back(spec.url);
        return requests.emplace_back(std::make_shared<HeldRequest>());
    }
    std::vector<std::string> urls;
    std::vector<std::shared_ptr<HeldRequest>> requests;
};

/// The test platform with a held web client.
inline engine::Platform withWeb(std::shared_ptr<HeldWebClient> web) {
    engine::Platform platform = engine::Platform::forTests();
    platform.web = std::move(web);
    return platform;
}

inline engine::WebResult reply(long status, std::string body) {
    return {.status = status, .body = std::move(body)};
}

}  // namespace testing_support
