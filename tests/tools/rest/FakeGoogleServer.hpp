#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "config/Base64.hpp"
#include "tools/rest/TestSigningKey.hpp"

namespace zorbly::testing {

/// The token, spreadsheet and publishing services on a free port of 127.0.0.1. The token service
/// checks each assertion's claims and its signature against the test key and hands out numbered
/// tokens; every other path but those under "/open/" wants one of them, and answers as the test says.
class FakeGoogleServer {
public:
    static constexpr const char* clientEmail = "builder@accounts.test";
    static constexpr const char* scope = "https://scopes.test/sheets https://scopes.test/games";

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    struct Received {
        std::string method, target, body, contentType, authorization;
        std::multimap<std::string, std::string> form;
    };

    FakeGoogleServer() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        server_.Put(".*", handler);
        server_.Delete(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeGoogleServer() {
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// The reply to a method and target (the path with its query, as sent).
    void reply(const std::string& method, const std::string& target, Reply answer) {
        std::lock_guard lock(mutex_);
        replies_[method + " " + target] = std::move(answer);
    }
    /// Replaces the token reply; "%TOKEN%" in it stands for the next numbered token.
    void tokenReply(Reply answer) {
        std::lock_guard lock(mutex_);
        tokenReply_ = std::move(answer);
    }
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::vector<Received> receivedExceptTokens() const {
        std::vector<Received> out;
        for (Received& got : received())
            if (got.target != "/oauth2/v4/token") out.push_back(std::move(got));
        return out;
    }
    int tokenRequests() const { return tokenRequests_; }
    int verifiedAssertions() const { return verified_; }
    std::vector<std::string> issuedTokens() const {
        std::lock_guard lock(mutex_);
        return issued_;
    }
    /// Every assertion the token service was sent.
    std::vector<std::string> assertions() const {
        std::vector<std::string> out;
        for (const Received& got : received())
            if (got.target == "/oauth2/v4/token") out.push_back(got.form.find("assertion")->second);
        return out;
    }

private:
    static std::string fromBase64Url(std::string text) {
        for (char& c : text) c = c == '-' ? '+' : c == '_' ? '/' : c;
        while (text.size() % 4) text += '=';
        return base64::decode(text).value_or("");
    }

    /// The assertion's header, claims and signature, as a service account's would be.
    bool assertionHolds(const std::string& assertion) const {
        const auto firstDot = assertion.find('.');
        const auto secondDot = assertion.find('.', firstDot + 1);
        if (firstDot == std::string::npos || secondDot == std::string::npos) return false;
        if (fromBase64Url(assertion.substr(0, firstDot)) != R"({ "alg":"RS256","typ":"JWT"})") return false;
        const nlohmann::json claims = nlohmann::json::parse(
            fromBase64Url(assertion.substr(firstDot + 1, secondDot - firstDot - 1)), nullptr, false);
        if (!claims.is_object() || claims.value("iss", "") != clientEmail ||
            claims.value("scope", "") != scope || claims.value("aud", "") != url("/oauth2/v4/token") ||
            !claims["exp"].is_number_integer() ||
            claims["exp"].get<long long>() - claims["iat"].get<long long>() != 3600)
            return false;
        return TestSigningKey::shared().verifies(assertion.substr(0, secondDot),
                                                 fromBase64Url(assertion.substr(secondDot + 1)));
    }

    void answerToken(const httplib::Request& request, httplib::Response& response) {
        ++tokenRequests_;
        const bool good =
            request.get_param_value("grant_type") == "urn:ietf:params:oauth:grant-type:jwt-bearer" &&
            assertionHolds(request.get_param_value("assertion"));
        if (!good) {
            response.status = 400;
            return response.set_content(R"({"error":"invalid_grant"})", "application/json");
        }
        ++verified_;
        std::lock_guard lock(mutex_);
        const std::string token = "secret-token-" + std::to_string(issued_.size() + 1);
        issued_.push_back(token);
        std::string body = tokenReply_.body;
        if (const auto at = body.find("%TOKEN%"); at != std::string::npos) body.replace(at, 7, token);
        response.status = tokenReply_.status;
        response.set_content(body, tokenReply_.contentType);
    }

    bool authorised(const std::string& authorization) const {
        std::lock_guard lock(mutex_);
        for (const std::string& token : issued_)
            if (authorization == "Bearer " + token) return true;
        return false;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex_);
            Received got{request.method,
                         request.target,
                         request.body,
                         request.get_header_value("Content-Type"),
                         request.get_header_value("Authorization"),
                         {}};
            for (const auto& [name, value] : request.params) got.form.emplace(name, value);
            received_.push_back(std::move(got));
        }
        if (request.path == "/oauth2/v4/token") return answerToken(request, response);
        if (!request.path.starts_with("/open/") && !authorised(request.get_header_value("Authorization"))) {
            response.status = 401;
            return response.set_content(R"({"error":{"code":401}})", "application/json");
        }
        std::lock_guard lock(mutex_);
        const auto found = replies_.find(request.method + " " + request.target);
        const Reply chosen = found == replies_.end() ? Reply{404, "", "text/plain"} : found->second;
        response.status = chosen.status;
        response.set_content(chosen.body, chosen.contentType);
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    Reply tokenReply_{200, R"({"access_token":"%TOKEN%","token_type":"Bearer","expires_in":3600})"};
    std::map<std::string, Reply> replies_;
    std::vector<Received> received_;
    std::vector<std::string> issued_;
    std::atomic<int> tokenRequests_{0}, verified_{0};
};

}  // namespace zorbly::testing
