#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
class WebRequest;
}  // namespace engine

namespace Tarnwick {

/// Fetches one address with a watchdog, and checks whether the internet can be reached. Both run
/// as routines on the caller's host, so no callback comes once the host is deactivated or gone;
/// otherwise exactly one of the two callbacks comes. Polling follows game time: a paused game
/// pauses the watchdog too.
class DownloadHelper {
public:
    /// The download id is the caller's label, handed back unchanged.
    using CompletionAction =
        std::function<void(const std::string& downloadID, std::shared_ptr<engine::WebRequest>)>;
    using ErrorAction = std::function<void(const std::string& downloadID, const std::string& error)>;
    using Action = std::function<void()>;

    /// Seconds; used by downloads started afterwards without a time-out of their own.
    static float downloadTimeout();
    static void setDownloadTimeout(float seconds);

    static void download(engine::Component& script, std::string URL, CompletionAction completionAction,
                         ErrorAction errorAction, std::string downloadID);
    static void download(engine::Component& script, std::string URL, CompletionAction completionAction,
                         ErrorAction errorAction, std::string downloadID, float timeout);
    /// A page that has not arrived after about 8 s counts as no connection.
    static void checkInternetConnection(engine::Component& script, Action successAction,
                                        Action failureAction);

    /// The page the connectivity check asks for.
    static constexpr const char* probeAddress = "https://www.example.com/";
};

}  // namespace Tarnwick
