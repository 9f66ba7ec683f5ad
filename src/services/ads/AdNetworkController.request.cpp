#include "services/ads/AdNetworkController.request.hpp"

#include "services/outside/GameSurroundings.hpp"
#include "services/outside/LaterFrame.hpp"

namespace zorbly {

namespace {
bool isEnding(int code) {
    return code == AdEventLoadFail || code == AdEventClose || code == AdEventFinish ||
           code == AdEventShowFail;
}
}  // namespace

std::shared_ptr<AdNetworkController::Request> AdNetworkController::Request::make(Completion completion,
                                                                                 Kind kind) {
    return std::shared_ptr<Request>(new Request(std::move(completion), kind));
}

std::function<void(int)> AdNetworkController::Request::receiver() {
    return [self = shared_from_this()](int code) { self->receive(code); };
}

void AdNetworkController::Request::receive(int code) {
    if (inCall_) {
        runOnLaterFrame([self = shared_from_this(), code] { self->receive(code); });
        return;
    }
    if (!isEnding(code)) return pass(code);
    if (ended_) return;
    ended_ = true;
    GameSurroundings::restoreSound();
    pass(code);
    if (needsClosing(code)) runOnLaterFrame([self = shared_from_this()] { self->pass(AdEventClose); }, 2);
}

bool AdNetworkController::Request::needsClosing(int code) const {
    return code == AdEventShowFail || (kind_ == Kind::video && code == AdEventLoadFail);
}

void AdNetworkController::Request::pass(int code) {
    if (completion_) completion_(code);
}

}  // namespace zorbly
