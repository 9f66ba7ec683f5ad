#pragma once
#include <memory>

#include "services/ads/AdNetworkController.hpp"

namespace zorbly {

/// One shown ad as its caller sees it: it ends once, at the first load failure, close, show
/// failure or (for a video) finish, with the sound turned back up; later ends from the publisher
/// are dropped. A failed video, and an interstitial that failed to show, are closed two frames
/// after the failure, since their callers tidy up only on a close. Codes that arrive within the
/// request itself wait for the next frame, so that no caller sees its ad end before it has
/// finished asking.
class AdNetworkController::Request : public std::enable_shared_from_this<Request> {
public:
    enum class Kind { interstitial, video };
    static std::shared_ptr<Request> make(Completion completion, Kind kind);

    /// The completion to give the publisher, which reports plain codes.
    std::function<void(int)> receiver();
    void receive(AdEvent code);
    void beginCall() { inCall_ = true; }
    void endCall() { inCall_ = false; }

private:
    Request(Completion completion, Kind kind) : completion_(std::move(completion)), kind_(kind) {}
    bool isEnding(AdEvent code) const;
    bool needsClosing(AdEvent code) const;
    void pass(AdEvent code);

    Completion completion_;
    Kind kind_;
    bool ended_ = false;
    bool inCall_ = false;
};

}  // namespace zorbly
