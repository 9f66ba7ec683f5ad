#pragma once
// What the fuzz targets of the game's services share: a quiet world on the test platform whose web
// client answers every request at once with the bytes under test.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "engine/platform/Platform.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace fuzzing {

/// A finished request.
class AnsweredRequest final : public engine::WebRequest {
public:
    explicit AnsweredRequest(engine::WebResult result) : result_(std::move(result)) {}
    bool isDone() const override { return true; }
    const engine::WebResult& result() const override { return result_; }
    void abandon() override {}

private:
    engine::WebResult result_;
};

/// Answers every request with status 200 and one body.
class AnsweringWebClient final : public engine::WebClient {
public:
    explicit AnsweringWebClient(std::string body) : body_(std::move(body)) {}
    std::shared_ptr<engine::WebRequest> send(engine::WebRequestSpec) override {
        return std::make_shared<AnsweredRequest>(engine::WebResult{.status = 200, .body = body_});
    }

private:
    std::string body_;
};

/// A world entered for its own life, on the test platform with `configure` applied, logging
/// nothing (the logs would cost more than the code under test).
class FuzzWorld {
public:
    explicit FuzzWorld(const std::function<void(engine::Platform&)>& configure = {})
        : world_(platformWith(configure)), scope_(world_) {}

    engine::World& world() { return world_; }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world_.step();
    }
    /// Steps until `done` holds, giving threads that answer a moment between frames, for at most
    /// ten seconds; whether it held.
    bool stepUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            world_.step();
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return true;
    }

private:
    static engine::Platform platformWith(const std::function<void(engine::Platform&)>& configure) {
        static const bool quiet = [] {
            Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::None);
            return true;
        }();
        (void)quiet;
        engine::Platform platform = engine::Platform::forTests();
        if (configure) configure(platform);
        return platform;
    }

    engine::World world_;
    engine::World::Scope scope_;
};

}  // namespace fuzzing
