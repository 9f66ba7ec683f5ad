#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Deployment.hpp"

namespace zorbly {

/// Parameters of a publisher event, as texts, in the order given.
using TextParams = std::vector<std::pair<std::string, std::string>>;

/// One ad format of the publisher: its readiness, its one completion slot (setting it replaces
/// the previous one; it may be called several times per ad, with the ad event codes) and showing.
class PublisherAds {
public:
    virtual ~PublisherAds() = default;
    virtual bool isReady() const = 0;
    virtual void setCompletion(std::function<void(int)> completion) = 0;
    virtual void show() = 0;
};

/// The publisher's start-up record.
struct PublisherConfig {
    std::string appKey;
    std::string region;
    int gameType = 0;  // offline
    std::vector<std::string> dimensions1, dimensions2, dimensions3;
};

struct PublisherUser {
    std::string playerId;
    std::string userId;
};

/// What the publisher's share shows; the picture is a file.
struct PublisherShare {
    int targets = 0;  // a mask of the publisher's share targets
    std::string title, description, imagePath, url, qrLogo, qrText, gameLogo;
    std::array<std::pair<float, float>, 3> positions{};
    bool composite = false;
};

struct PublisherProduct {
    std::string id, displayPrice, marketId, currency, description;
};

/// The callbacks of the publisher's own payment and account flows, which the game leaves dormant.
struct PublisherCallbacks {
    std::function<void(bool success, std::vector<PublisherProduct>)> productList;
    std::function<void(int status, std::string orderId, std::string productId, std::string extra,
                       int payType)>
        purchaseResult;
    std::function<void(int code)> login;
    std::function<void(int code)> logout;
    std::function<void(int code)> accountSwitch;
};

/// The publisher's SDK: consent and start, interstitials and rewarded videos, its online
/// parameters, its analytics, its share, and its dormant payment and account calls. Answers come
/// on the main thread, on a later frame.
class PublisherSdk {
public:
    using PrivacyAnswer = std::function<void(bool isConsent, bool isChild, int age)>;
    virtual ~PublisherSdk() = default;

    virtual void showPrivacyDialog(const std::string& appKey, PrivacyAnswer answer) = 0;
    virtual void setUnderAge(bool isChild) = 0;
    virtual void setConsent(bool isConsent) = 0;
    virtual void init(const std::string& appKey) = 0;
    virtual void initWithConfig(const PublisherConfig& config) = 0;
    virtual void submitUser(const PublisherUser& user) = 0;

    virtual PublisherAds& interstitial() = 0;
    virtual PublisherAds& rewardedVideo() = 0;

    virtual bool getBool(const std::string& key, bool defaultValue) = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void customEvent(const std::string& name, const TextParams& params) = 0;
    /// Whether `customEvent` sends anything: the events' texts are put together only for one that does.
    virtual bool takesEvents() const { return true; }
    virtual void share(const PublisherShare& content) = 0;

    virtual void setCallbacks(PublisherCallbacks callbacks) = 0;
    virtual void requestProducts() = 0;
    virtual void pay(const std::string& productId, int payType, const std::string& extra) = 0;
    virtual void login(int type, const std::string& extra) = 0;
    virtual void logout() = 0;
    virtual void showExitDialog(std::function<void(std::string)> answer) = 0;
    virtual std::string channelId() = 0;
};

/// The shipped publisher: no dialog (the answer is no consent, no child, age 0), never an ad
/// ready (a show reports a load failure), events dropped, parameters from the shipped
/// key-value text "services/online-parameters" when it holds the key, else the default. A share
/// leaves the picture in the "screenshot" folder and completes the share sheet.
class OfflinePublisherSdk final : public PublisherSdk {
public:
    OfflinePublisherSdk();

    void showPrivacyDialog(const std::string& appKey, PrivacyAnswer answer) override;
    void setUnderAge(bool) override {}
    void setConsent(bool) override {}
    void init(const std::string&) override {}
    void initWithConfig(const PublisherConfig&) override {}
    void submitUser(const PublisherUser&) override {}

    PublisherAds& interstitial() override { return interstitial_; }
    PublisherAds& rewardedVideo() override { return video_; }

    bool getBool(const std::string& key, bool defaultValue) override;
    std::string getString(const std::string& key, const std::string& defaultValue) override;
    void customEvent(const std::string&, const TextParams&) override {}
    bool takesEvents() const override { return false; }
    void share(const PublisherShare& content) override;

    void setCallbacks(PublisherCallbacks) override {}
    void requestProducts() override {}
    void pay(const std::string&, int, const std::string&) override {}
    void login(int, const std::string&) override {}
    void logout() override {}
    void showExitDialog(std::function<void(std::string)>) override {}
    std::string channelId() override { return {}; }

private:
    /// Never ready; showing anyway reports a load failure on the next frame.
    class NoAds final : public PublisherAds {
    public:
        bool isReady() const override { return false; }
        void setCompletion(std::function<void(int)> completion) override {
            completion_ = std::move(completion);
        }
        void show() override;

    private:
        std::function<void(int)> completion_;
    };

    NoAds interstitial_;
    NoAds video_;
    engine::DeploymentSettings parameters_;
};

}  // namespace zorbly
