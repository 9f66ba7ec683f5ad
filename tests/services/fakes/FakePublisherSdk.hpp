/*
 * Records what the game tells the publisher in public vectors and takes its answers from public
 * fields, so a test can set up a case and inspect the outcome without a real SDK. Ad codes and the
 * privacy answer go through runOnLaterFrame, which means a test must step frames before it sees
 * them. The queued work holds a plain `this`, so the fake has to live until those frames have run.
 */
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/outside/LaterFrame.hpp"
#include "services/outside/PublisherSdk.hpp"

namespace zorbly::fakes {

/// An ad format that does what the test scripts: ready or not, and the codes it reports after a
/// show, one a frame from the next frame on, or all inside the show.
class FakeAds final : public PublisherAds {
public:
    bool ready = true;
    std::vector<int> answersOnShow;
    bool answerInsideShow = false;
    int shows = 0;

    bool isReady() const override { return ready; }
    void setCompletion(std::function<void(int)> completion) override { completion_ = std::move(completion); }
    void show() override {
        ++shows;
        // The completion runs before show() returns, so whatever the caller needs in it must be
        // set before the call. The loop walks answersOnShow itself, so the completion must not
        // change that list.
        if (answerInsideShow) {
            for (const int code : answersOnShow) answer(code);
            return;
        }
        int frame = 0;
        // Each code is copied with its own frame count: {5, 1} reports 5 one frame later and 1 two
        // frames later, even if the list changes after the show.
        for (const int code : answersOnShow) runOnLaterFrame([this, code] { answer(code); }, ++frame);
    }
    /// Reports a code now, to the completion set last.
    void answer(int code) {
        // Looked up when the code is reported, so a completion set after show() still gets the
        // codes to come. With none set the code is dropped.
        if (completion_) completion_(code);
    }

private:
    std::function<void(int)> completion_;
};

/// A publisher whose ads, parameters and consent the test sets, and which keeps what it is told.
class FakePublisherSdk final : public PublisherSdk {
public:
    FakeAds interstitialAds;
    FakeAds videoAds;
    std::map<std::string, std::string> parameters;
    bool consents = true;
    bool isChild = false;
    std::vector<std::string> calls;  // start-up calls, in order
    std::vector<std::pair<std::string, TextParams>> events;
    std::function<void(std::string)> exitAnswer;

    void showPrivacyDialog(const std::string&, PrivacyAnswer answer) override {
        calls.push_back("showPrivacyDialog");
        // consents and isChild are read when the frame comes, so a test may still change them
        // after the dialog was asked for.
        runOnLaterFrame([this, answer = std::move(answer)] { answer(consents, isChild, 0); });
    }
    void setUnderAge(bool child) override {
        // The value is part of the text, so one comparison of `calls` checks both order and value.
        calls.push_back(child ? "setUnderAge true" : "setUnderAge false");
    }
    void setConsent(bool consent) override {
        calls.push_back(consent ? "setConsent true" : "setConsent false");
    }
    void init(const std::string&) override { calls.push_back("init"); }
    void initWithConfig(const PublisherConfig&) override { calls.push_back("initWithConfig"); }
    void submitUser(const PublisherUser&) override { calls.push_back("submitUser"); }
    PublisherAds& interstitial() override { return interstitialAds; }
    PublisherAds& rewardedVideo() override { return videoAds; }
    bool getBool(const std::string& key, bool defaultValue) override {
        const auto found = parameters.find(key);
        // Only the exact text "true" counts as true; "1" or an empty value gives false even where
        // the default is true.
        return found == parameters.end() ? defaultValue : found->second == "true";
    }
    std::string getString(const std::string& key, const std::string& defaultValue) override {
        const auto found = parameters.find(key);
        // A stored empty string is returned as it is; the default is for absent keys only.
        return found == parameters.end() ? defaultValue : found->second;
    }
    void customEvent(const std::string& name, const TextParams& params) override {
        // Kept apart from `calls`, so the order between an event and a start-up call is not
        // recorded.
        events.emplace_back(name, params);
    }
    std::vector<PublisherShare> shares;
    void share(const PublisherShare& content) override { shares.push_back(content); }
    void setCallbacks(PublisherCallbacks) override { calls.push_back("setCallbacks"); }
    void requestProducts() override {}
    void pay(const std::string&, int, const std::string&) override {}
    void login(int, const std::string&) override {}
    void logout() override {}
    // Nothing is answered until the test calls exitAnswer; a second dialog replaces the first
    // one's answer.
    void showExitDialog(std::function<void(std::string)> answer) override { exitAnswer = std::move(answer); }
    std::string channelId() override { return "fake"; }
};

}  // namespace zorbly::fakes
