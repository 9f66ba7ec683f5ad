/*
 * Gives tests in-memory versions of the outside services, with public fields that choose the
 * outcome and hold what was received. Calls that take time answer through runOnLaterFrame, so the
 * code under test meets the same gap between asking and hearing back that it must handle in play.
 * Most of those answers read the outcome fields when the frame comes, not when the call is made.
 * The queued work often holds a plain `this`, so a fake must still exist when its frames run.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsParams.hpp"
#include "services/outside/Attribution.hpp"
#include "services/outside/EngineAnalytics.hpp"
#include "services/outside/LaterFrame.hpp"
#include "services/outside/OnlineGameService.hpp"
#include "services/outside/Purchasing.hpp"
#include "services/outside/RemoteSettings.hpp"
#include "services/outside/ShareSheet.hpp"

namespace zorbly::fakes {

/// Keeps every event and transaction it is given.
class FakeEngineAnalytics final : public EngineAnalytics {
public:
    struct Transaction {
        std::string productId;
        double price = 0;
        std::string currency;
        // Optional, so a test can tell a receipt that was not given from an empty one.
        std::optional<std::string> receipt, signature;
    };
    std::vector<std::pair<std::string, AnalyticsParams>> events;
    std::vector<Transaction> transactions;
    // Returned after the event or transaction has been kept, so a failing result still leaves its
    // record.
    AnalyticsResult result = AnalyticsResult::Ok;

    AnalyticsResult customEvent(const std::string& name, const AnalyticsParams& data) override {
        events.emplace_back(name, data);
        return result;
    }
    AnalyticsResult transaction(const std::string& productId, double price, const std::string& currency,
                                const std::optional<std::string>& receipt,
                                const std::optional<std::string>& signature) override {
        transactions.push_back({productId, price, currency, receipt, signature});
        return result;
    }
    void setUserId(const std::string&) override {}
};

/// Remote values the test sets; a refresh announces them on the next frame.
class FakeRemoteSettings final : public RemoteSettings {
public:
    std::map<std::string, std::string> values;
    void refresh() override {
        // A refresh copies nothing, since valueForKey reads the map directly; it only raises
        // `updated` a frame later.
        runOnLaterFrame([this] { updated.raise(); });
    }

protected:
    std::optional<std::string> valueForKey(const std::string& key) const override {
        const auto found = values.find(key);
        // An absent key gives nullopt, which keeps it distinct from a value that is an empty
        // string.
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

/// An online game service with one player, boards and saved games in memory; every answer comes
/// on the next frame.
class FakeGameService final : public OnlineGameService {
public:
    // Read when the sign-in answer comes, so it can still be changed after authenticate() was
    // called.
    bool signInSucceeds = true;
    bool signedIn = false;
    bool reportsSucceed = true;
    std::vector<std::pair<std::string, std::int64_t>> reported;  // board, score
    std::vector<BoardScore> boardScores;
    std::vector<AchievementProgress> achievements;  // what the service holds of the player's
    std::map<std::string, std::string> savedGames;  // name to content
    int commits = 0;

    void setDebugLog(bool) override {}
    void initialize(bool) override {}
    void activate() override {}
    bool isAuthenticated() const override { return signedIn; }
    void authenticate(std::function<void(bool)> answer) override {
        runOnLaterFrame([this, answer = std::move(answer)] {
            // Set before the answer, so a callback that asks isAuthenticated() sees the new state.
            // Until this frame the old state holds, and a failed sign-in also ends an earlier
            // successful one.
            signedIn = signInSucceeds;
            answer(signedIn);
        });
    }
    void reportScore(std::int64_t score, const std::string& boardId,
                     std::function<void(bool)> answer) override {
        // Board id, score and answer are copied, because the caller's references may be gone by
        // the next frame.
        runOnLaterFrame([=, this] {
            // A refused report leaves nothing in `reported`, so that list holds accepted scores
            // only.
            if (reportsSucceed) reported.emplace_back(boardId, score);
            answer(reportsSucceed);
        });
    }
    void loadScores(const std::string&, std::function<void(bool, std::vector<BoardScore>)> answer) override {
        // Success follows from the content: with no boardScores the answer is false and an empty
        // list, so a test needs at least one row for a load that succeeds.
        runOnLaterFrame([this, answer = std::move(answer)] { answer(!boardScores.empty(), boardScores); });
    }
    void showLeaderboardUI() override {}
    void loadAchievements(std::function<void(std::vector<AchievementProgress>)> answer) override {
        runOnLaterFrame([this, answer = std::move(answer)] { answer(achievements); });
    }
    void openSavedGame(const std::string& name,
                       std::function<void(SavedGameStatus, Handle)> answer) override {
        runOnLaterFrame([this, name, answer = std::move(answer)] {
            // Sign-in is checked on the later frame, so a sign-in that completes in between
            // counts. This is the one saved-game call that checks it; readData and commit rely on
            // the caller having a handle from here.
            if (!signedIn) return answer(SavedGameStatus::AuthenticationError, nullptr);
            answer(SavedGameStatus::Success, std::make_shared<SavedGameHandle>(SavedGameHandle{name, true}));
        });
    }
    void readData(const Handle& handle,
                  std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> answer) override {
        // The content is taken at the call, so a commit before the answer does not change the
        // bytes that arrive. An unknown name gets an empty entry in savedGames and answers Success
        // with no bytes.
        const std::string content = savedGames[handle->name];
        runOnLaterFrame([content, answer = std::move(answer)] {
            answer(SavedGameStatus::Success, std::vector<std::uint8_t>(content.begin(), content.end()));
        });
    }
    void commit(const Handle& handle, const SavedGameChange&, std::vector<std::uint8_t> bytes,
                std::function<void(SavedGameStatus, Handle)> answer) override {
        // The content is stored and the handle closed at once; only the answer waits a frame. The
        // handle is shared, so the caller sees it closed before the answer, and the answer hands
        // back that same closed handle.
        savedGames[handle->name] = std::string(bytes.begin(), bytes.end());
        handle->isOpen = false;
        ++commits;
        runOnLaterFrame([handle, answer = std::move(answer)] { answer(SavedGameStatus::Success, handle); });
    }
};

/// A store with the products the test gives; it initialises and sells on the next frame.
class FakePurchasing final : public Purchasing {
public:
    std::map<std::string, PurchasingProduct> products;  // by store id
    std::vector<PurchasingDefinition> defined;
    bool initializeSucceeds = true;
    // Weak, so the fake does not keep the receiver alive; once the receiver is gone, later results
    // are dropped.
    std::weak_ptr<PurchasingListener> listener;

    bool canMakePayments() const override { return true; }
    void initialize(std::vector<PurchasingDefinition> definitions,
                    std::weak_ptr<PurchasingListener> to) override {
        defined = std::move(definitions);
        // Stored before the work is queued, as both the start-up answer and every later delivery
        // find their receiver here.
        listener = std::move(to);
        // The listener is locked only when the frame comes, so a receiver destroyed meanwhile is
        // not called. initializeSucceeds is read at that point too.
        runOnLaterFrame([this] {
            if (const auto receiver = listener.lock())
                initializeSucceeds
                    ? receiver->storeDidInitialize()
                    : receiver->storeDidFailToInitialize(InitializationFailureReason::AppNotKnown);
        });
    }
    std::optional<PurchasingProduct> product(const std::string& id) const override {
        const auto found = products.find(id);
        return found == products.end() ? std::nullopt : std::optional(found->second);
    }
    void purchase(const std::string& id) override {
        // The id is copied for the later frame, and the sale then takes the same path as an
        // unasked delivery.
        runOnLaterFrame([this, id] { deliver(id); });
    }
    /// The store hands over a product, asked for or not.
    void deliver(const std::string& id) {
        // Runs within the call, without waiting a frame. The id must be in `products`: with a live
        // listener, at() throws std::out_of_range for an unknown one.
        if (const auto receiver = listener.lock()) receiver->purchaseDidComplete(products.at(id));
    }
    void restoreTransactions(std::function<void(bool)> callback) override {
        // Answers true and hands over no products; a test that wants restored purchases calls
        // deliver() for each.
        runOnLaterFrame([callback = std::move(callback)] { callback(true); });
    }
};

/// Keeps the names of the calls it is given.
class FakeAttribution final : public Attribution {
public:
    std::vector<std::string> calls;
    // Holds the parameters of the latest event only, while `calls` keeps the names of all of them.
    TextParams lastEvent;
    void setDeveloperKey(const std::string&) override { calls.push_back("setDeveloperKey"); }
    void setDebug(bool) override { calls.push_back("setDebug"); }
    void setAppId(const std::string&) override { calls.push_back("setAppId"); }
    void init(const std::string&, const std::string&) override { calls.push_back("init"); }
    void createValidationListener(const std::string&, std::function<void(std::string)>,
                                  std::function<void(std::string)>) override {
        calls.push_back("createValidationListener");
    }
    void validateReceipt(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&, const TextParams&) override {
        calls.push_back("validateReceipt");
    }
    void trackRichEvent(const std::string& name, const TextParams& params) override {
        // The prefix keeps events apart from method names: an event named "init" is stored as
        // "event init", the method as "init".
        calls.push_back("event " + name);
        lastEvent = params;
    }
};

/// A share sheet that ends as the test says, on the next frame after it opens.
class FakeShareSheet final : public ShareSheet {
public:
    bool userCompletes = true;
    int opened = 0;
    void start() override {
        ++opened;
        // userCompletes is read when the frame comes, and each start() raises its own outcome.
        runOnLaterFrame([this] { userCompletes ? completed.raise() : cancelled.raise(); });
    }
    // Does not withdraw an outcome already queued by start().
    void close() override {}
};

}  // namespace zorbly::fakes
