/*
 * Runs downloads and the connectivity check as polling routines on the caller's component. Both
 * send a request through the current world's platform, then wake at fixed intervals to ask whether
 * it is done, counting their own polls rather than reading a clock. A finished download goes
 * through one reporting step that picks the success or the error callback. A request still running
 * when its watchdog ends is abandoned before the error callback is called.
 */
#include "foundation/net/DownloadHelper.hpp"

#include <fmt/format.h>

#include "engine/platform/Platform.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/TextForm.hpp"

namespace Tarnwick {
namespace {

struct Setting {
    float downloadTimeout = 15;
};
const engine::PerWorld<Setting> setting;

std::shared_ptr<engine::WebRequest> get(const std::string& url) {
    engine::WebRequestSpec spec;
    spec.url = url;
    return engine::World::current().platform().web->send(std::move(spec));
}

// Picks the most specific cause: the request's own error text, then a failed connection, then the
// status, so a 404 without error text gives "HTTP 404".
std::string errorOf(const engine::WebResult& result) {
    if (!result.error.empty()) return result.error;
    return result.connectionFailed ? "connection failed" : fmt::format("HTTP {}", result.status);
}

void report(const engine::WebResult& result, const std::string& url,
            std::shared_ptr<engine::WebRequest> request,
            const DownloadHelper::CompletionAction& completionAction,
            const DownloadHelper::ErrorAction& errorAction, const std::string& downloadID) {
    if (!result.ok()) {
        VDebug::Log("[WWW] " + errorOf(result));
        errorAction(downloadID, "[WWW] URL Load:" + url + "  -->ERROR:" + errorOf(result));
        return;
    }
    VDebug::Log(fmt::format("loaded bytes: {}", result.body.size()));
    completionAction(downloadID, std::move(request));
}

// One poll every quarter second. Once the watchdog has bailed, the time-out is reported on the next
// poll, whatever the request did meanwhile.
engine::Routine downloading(std::string url, DownloadHelper::CompletionAction completionAction,
                            DownloadHelper::ErrorAction errorAction, std::string downloadID, float timeout) {
    std::shared_ptr<engine::WebRequest> request = get(url);
    VDebug::Log("Loading: " + url);
    const float pollIncrement = 0.25f;
    float watchdogCountdown = timeout;
    for (bool didBail = false; !didBail;) {
        if (request->isDone()) {
            report(request->result(), url, request, completionAction, errorAction, downloadID);
            co_return;
        }
        VDebug::Log("[WWW] loading ..." + textForm(watchdogCountdown));
        watchdogCountdown -= pollIncrement;
        // The comparison is strict, so a countdown of exactly 0 allows one more poll. With 15 s
        // the 61st poll brings it to -0.25, and after one more wait the error comes at about 15.25
        // s.
        didBail = watchdogCountdown < 0;
        if (didBail) VDebug::Log("[WWW] taking too long.. bailing");
        co_await engine::seconds(pollIncrement);
    }
    request->abandon();
    errorAction(downloadID, "[WWW] URL Load:" + url + "  -->taking too long.. bailed");
}

// Polls every 0.1 s; after 81 polls without the page it bails, and reports on the next poll.
engine::Routine checking(DownloadHelper::Action successAction, DownloadHelper::Action failureAction) {
    std::shared_ptr<engine::WebRequest> request = get(DownloadHelper::probeAddress);
    VDebug::Log(std::string("[WWW] trying to load file at ") + DownloadHelper::probeAddress);
    int watchdog = 0;
    while (!request->isDone()) {
        if (watchdog > 80) {
            request->abandon();
            failureAction();
            co_return;
        }
        if (++watchdog > 80) VDebug::Log("[WWW] taking too long.. bailing");
        co_await engine::seconds(0.1);
    }
    // A page that arrives during the wait after the 81st poll also ends the loop, with the
    // watchdog at 81. It still counts as a failure, in line with the bail already logged.
    bool didBail = watchdog > 80;
    if (!didBail && request->result().ok())
        successAction();
    else
        failureAction();
}

}  // namespace

float DownloadHelper::downloadTimeout() { return setting->downloadTimeout; }

void DownloadHelper::setDownloadTimeout(float seconds) { setting->downloadTimeout = seconds; }

void DownloadHelper::download(engine::Component& script, std::string URL, CompletionAction completionAction,
                              ErrorAction errorAction, std::string downloadID) {
    // The default is read once, here, so changing it later leaves a running download alone.
    download(script, std::move(URL), std::move(completionAction), std::move(errorAction),
             std::move(downloadID), downloadTimeout());
}

void DownloadHelper::download(engine::Component& script, std::string URL, CompletionAction completionAction,
                              ErrorAction errorAction, std::string downloadID, float timeout) {
    // The routine takes its arguments by value because it goes on after this call returns, when
    // the caller's strings may be gone.
    script.startRoutine(downloading(std::move(URL), std::move(completionAction), std::move(errorAction),
                                    std::move(downloadID), timeout));
}

void DownloadHelper::checkInternetConnection(engine::Component& script, Action successAction,
                                             Action failureAction) {
    script.startRoutine(checking(std::move(successAction), std::move(failureAction)));
}

}  // namespace Tarnwick
