/*
 * Brings up the publisher's SDK behind a privacy dialog and passes product, payment, account and
 * exit requests to it. Start reads the key and region and opens the dialog; its answer runs the
 * initialisation, which installs the callbacks and submits the user. Product answers return
 * through those callbacks into productList, where GetProductData searches. Purchase and account
 * results are only logged.
 */
#include "services/publisher/Tebu3SDKLauncher.hpp"

#include <fmt/format.h>

#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/outside/OutsideServices.hpp"

namespace zorbly {

ENGINE_REGISTER(Tebu3SDKLauncher);

using Tarnwick::VDebug;

namespace {
// One launcher per world, set by start and cleared by onDestroy; Instance returns null outside
// that span.
const engine::PerWorld<engine::Ref<Tebu3SDKLauncher>> launcher;
constexpr int channelPayment = 3;

PublisherSdk& sdk() { return *OutsideServices::current().publisher; }
}  // namespace

void Tebu3SDKLauncher::describe(engine::Type<Tebu3SDKLauncher>& type) {
    type.field<&Tebu3SDKLauncher::socialObjectName>("socialObjectName")
        .operation<&Tebu3SDKLauncher::RequestProductsData>("RequestProductsData")
        .operation<&Tebu3SDKLauncher::Logout>("Logout")
        .operation<&Tebu3SDKLauncher::exitgame>("exitgame");
}

Tebu3SDKLauncher* Tebu3SDKLauncher::Instance() { return launcher->get(); }

void Tebu3SDKLauncher::start() {
    const engine::DeploymentSettings& deployment = world().platform().deployment;
    // Read before the dialog opens, because the dialog and the later initialisation both use the
    // key.
    APP_KEY = deployment.get("publisherAppKey");
    APP_REGION = deployment.get("publisherRegion");
    *launcher = this;
    engine::Ref<Tebu3SDKLauncher> self(this);
    // The answer may come after the launcher is destroyed; the reference then tests false and the
    // SDK is not initialised.
    sdk().showPrivacyDialog(APP_KEY, [self](bool isConsent, bool isChild, int) {
        if (self) self->privacyDidAnswer(isConsent, isChild);
    });
    if (engine::SceneObject* social = world().find(socialObjectName)) social->keepAcrossScenes();
}

void Tebu3SDKLauncher::onDestroy() {
    // A launcher started later may have taken the place, so only the one still registered clears
    // it.
    if (launcher->get() == this) *launcher = nullptr;
}

void Tebu3SDKLauncher::privacyDidAnswer(bool isConsent, bool isChild) {
    PublisherSdk& publisher = sdk();
    // The age and consent answers are handed over before either init call, so the SDK has them
    // when it starts.
    publisher.setUnderAge(isChild);
    publisher.setConsent(isConsent);
    publisher.init(APP_KEY);
    publisher.initWithConfig({.appKey = APP_KEY, .region = APP_REGION});
    publisher.setCallbacks(callbacks());
    const std::string& device = world().platform().device.uniqueIdentifier;
    // The device identifier serves as both player and user id; no account is needed.
    publisher.submitUser({.playerId = device, .userId = device});
}

PublisherCallbacks Tebu3SDKLauncher::callbacks() {
    engine::Ref<Tebu3SDKLauncher> self(this);
    PublisherCallbacks answers;
    // Only this callback touches the launcher, so it alone carries the guarded reference; the
    // others just log.
    answers.productList = [self](bool success, std::vector<PublisherProduct> products) {
        if (self) self->productsDidLoad(success, std::move(products));
    };
    answers.purchaseResult = [](int status, std::string orderId, std::string productId, std::string, int) {
        VDebug::Log(fmt::format("status : {},productId : {}, orderId : {}", status, productId, orderId));
    };
    answers.login = [](int code) { VDebug::Log(fmt::format("----loginDelegate---resultCode : {}", code)); };
    answers.logout = [](int code) { VDebug::Log(fmt::format("----LogoutDelegate---resultCode : {}", code)); };
    answers.accountSwitch = [](int code) {
        VDebug::Log(fmt::format("----ChangeAccessDelegate---resultCode : {}", code));
    };
    return answers;
}

void Tebu3SDKLauncher::productsDidLoad(bool success, std::vector<PublisherProduct> products) {
    // A failed or empty answer keeps the list from the last successful request.
    if (!success || products.empty()) return;
    productList = std::move(products);
    for (const PublisherProduct& product : productList)
        VDebug::Log(fmt::format("{} {} {} {} {}", product.id, product.displayPrice, product.marketId,
                                product.currency, product.description));
}

void Tebu3SDKLauncher::RequestProductsData() { sdk().requestProducts(); }

// The pointer leads into productList and is invalid once a new list arrives, so use it at once and
// do not keep it. An unknown sku gives null.
const PublisherProduct* Tebu3SDKLauncher::GetProductData(const std::string& sku) const {
    for (const PublisherProduct& product : productList)
        if (product.id == sku) return &product;
    return nullptr;
}

void Tebu3SDKLauncher::Pay(const std::string& productID, const std::string& extra) {
    VDebug::Log("-------------Pay----------------");
    sdk().pay(productID, channelPayment, extra);
}

void Tebu3SDKLauncher::Login(int loginType, const std::string& extra) {
    VDebug::Log("-------------Login----------------");
    sdk().login(loginType, extra);
}

void Tebu3SDKLauncher::Logout() {
    VDebug::Log("-------------Logout----------------");
    sdk().logout();
}

void Tebu3SDKLauncher::exitgame() {
    engine::Ref<Tebu3SDKLauncher> self(this);
    sdk().showExitDialog([self](const std::string& message) {
        if (self) self->exitcallback(message);
    });
}

void Tebu3SDKLauncher::exitcallback(const std::string& message) {
    VDebug::Log("exit message:" + message);
    // A '1' anywhere in the message asks the world to quit; a message without one leaves the game
    // running.
    if (message.find('1') != std::string::npos) world().requestQuit();
}

std::string Tebu3SDKLauncher::getChannelID() { return sdk().channelId(); }

}  // namespace zorbly
