/*
 * Passes an ad's codes on to its caller and lets only the first ending one through. The publisher
 * calls the function from receiver(), receive() sorts the codes, and pass() hands them on. Codes
 * that do not end the ad go through even after its end.
 */
#include "services/ads/AdNetworkController.request.hpp"

#include "services/outside/GameSurroundings.hpp"
#include "services/outside/LaterFrame.hpp"

namespace zorbly {

std::shared_ptr<AdNetworkController::Request> AdNetworkController::Request::make(Completion completion,
                                                                                 Kind kind) {
    // The private constructor is out of reach of std::make_shared, and shared_from_this() works
    // only on a shared object.
    return std::shared_ptr<Request>(new Request(std::move(completion), kind));
}

std::function<void(int)> AdNetworkController::Request::receiver() {
    return [self = shared_from_this()](int code) { self->receive(static_cast<AdEvent>(code)); };
}

void AdNetworkController::Request::receive(AdEvent code) {
    if (inCall_) {
        runOnLaterFrame([self = shared_from_this(), code] { self->receive(code); });
        return;
    }
    if (!isEnding(code)) return pass(code);
    if (ended_) return;
    // Set before the completion runs, so that an end it triggers itself is dropped.
    ended_ = true;
    GameSurroundings::restoreSound();
    pass(code);
    // This goes through pass(), as receive() would drop the close now that ended_ is set.
    if (needsClosing(code)) runOnLaterFrame([self = shared_from_this()] { self->pass(AdEvent::close); }, 2);
}

bool AdNetworkController::Request::isEnding(AdEvent code) const {
    // An interstitial has nothing to finish: its callers tidy up on a close or a failure.
    const bool finished = code == AdEvent::finish && kind_ == Kind::video;
    return finished || code == AdEvent::loadFail || code == AdEvent::close || code == AdEvent::showFail;
}

bool AdNetworkController::Request::needsClosing(AdEvent code) const {
    return code == AdEvent::showFail || (kind_ == Kind::video && code == AdEvent::loadFail);
}

void AdNetworkController::Request::pass(AdEvent code) {
    if (completion_) completion_(code);
}

}  // namespace zorbly
