#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "services/outside/PublisherSdk.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// Starts the publisher's SDK when its object starts: asks for privacy consent first and
/// initialises the SDK once the dialog has answered. Also the door to the SDK's own product,
/// payment, account and exit flows, which the game leaves dormant.
class Tebu3SDKLauncher : public engine::Component {
public:
    /// The deployment settings "publisherAppKey" and "publisherRegion", empty by default.
    std::string APP_KEY;
    std::string APP_REGION;
    std::vector<PublisherProduct> productList;
    /// The name of the social SDK's object, kept across scenes when present.
    std::string socialObjectName = "SocialSDK";

    static void describe(engine::Type<Tebu3SDKLauncher>& type);
    static Tebu3SDKLauncher* Instance();

    void start() override;
    void onDestroy() override;

    void RequestProductsData();
    const PublisherProduct* GetProductData(const std::string& sku) const;
    void Pay(const std::string& productID, const std::string& extra);
    void Login(int loginType, const std::string& extra);
    void Logout();
    void exitgame();
    void exitcallback(const std::string& message);
    std::string getChannelID();

private:
    void privacyDidAnswer(bool isConsent, bool isChild);
    PublisherCallbacks callbacks();
    void productsDidLoad(bool success, std::vector<PublisherProduct> products);
};

}  // namespace zorbly
