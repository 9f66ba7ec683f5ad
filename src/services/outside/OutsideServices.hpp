#pragma once
#include <memory>

namespace zorbly {

class PublisherSdk;
class EngineAnalytics;
class Purchasing;
class OnlineGameService;
class Attribution;
class ShareSheet;
class RemoteSettings;

/// The outside services of one world. Each starts as its offline implementation, which never
/// pretends to show, pay, sign in or send; other editions and tests install their own.
struct OutsideServices {
    std::shared_ptr<PublisherSdk> publisher;
    std::shared_ptr<EngineAnalytics> engineAnalytics;
    std::shared_ptr<Purchasing> purchasing;
    std::shared_ptr<OnlineGameService> gameService;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<RemoteSettings> remoteSettings;

    /// The current world's services, any that is none replaced by its offline implementation.
    static OutsideServices& current();
};

}  // namespace zorbly
