#pragma once
#include "services/outside/EventSlots.hpp"

namespace zorbly {

/// The device's share sheet. It carries no content (the picture goes through the publisher's
/// share); it says how the sharing ended.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void start() = 0;
    virtual void close() = 0;
    EventSlots completed;
    EventSlots cancelled;
};

/// The shipped sheet: nothing to open; the offline publisher's share raises `completed`.
class OfflineShareSheet final : public ShareSheet {
public:
    void start() override {}
    void close() override {}
};

}  // namespace zorbly
