/*
 * Keeps one set of services per world and completes it on each access. A service already in its
 * slot is left alone, and an offline one stays once created, so its state lasts between calls.
 */
#include "services/outside/OutsideServices.hpp"

#include "engine/scene/PerWorld.hpp"
#include "services/outside/Attribution.hpp"
#include "services/outside/EngineAnalytics.hpp"
#include "services/outside/OnlineGameService.hpp"
#include "services/outside/PublisherSdk.hpp"
#include "services/outside/Purchasing.hpp"
#include "services/outside/RemoteSettings.hpp"
#include "services/outside/ShareSheet.hpp"

namespace zorbly {

namespace {
const engine::PerWorld<OutsideServices> installed;

template <class Offline, class T>
void fill(std::shared_ptr<T>& service) {
    if (!service) service = std::make_shared<Offline>();
}
}  // namespace

OutsideServices& OutsideServices::current() {
    // All slots are filled before returning, so callers may dereference any member at once. A slot
    // set back to null gets a new offline service on the next call.
    OutsideServices& services = *installed;
    fill<OfflinePublisherSdk>(services.publisher);
    fill<OfflineEngineAnalytics>(services.engineAnalytics);
    fill<OfflinePurchasing>(services.purchasing);
    fill<OfflineGameService>(services.gameService);
    fill<OfflineAttribution>(services.attribution);
    fill<OfflineShareSheet>(services.shareSheet);
    fill<OfflineRemoteSettings>(services.remoteSettings);
    return services;
}

}  // namespace zorbly
