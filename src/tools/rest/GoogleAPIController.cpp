#include "tools/rest/GoogleAPIController.hpp"

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "config/Base64.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/DateTime.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"
#include "tools/rest/RsaSigner.hpp"

namespace zorbly {

ENGINE_REGISTER(GoogleAPIController);

using Tarnwick::GenericsJSONParser;
using Tarnwick::JsonValue;
using Tarnwick::VDebug;

namespace {

const engine::PerWorld<engine::Ref<GoogleAPIController>> sharedInstance;
const engine::PerWorld<std::optional<std::string>> genericHost;

// Outside play a send waits for its reply, but not for ever.
constexpr double blockingTimeoutSeconds = 120;

/// Work handed to the main thread from any thread. The lists belong to the process, not to a
/// world, because the threads that fill them have no world of their own.
struct CallQueue {
    struct CallInfo {
        GoogleAPIController::Function func;
        std::any parameter;
        void Execute() { func(parameter); }
    };
    std::mutex callsLock, functionsLock;
    std::deque<CallInfo> calls;
    std::deque<GoogleAPIController::Func> functions;

    template <class T>
    static std::optional<T> takeFirst(std::mutex& lock, std::deque<T>& list) {
        std::lock_guard held(lock);
        if (list.empty()) return std::nullopt;
        T first = std::move(list.front());
        list.pop_front();
        return first;
    }
    void clear() {
        {
            std::lock_guard held(callsLock);
            calls.clear();
        }
        std::lock_guard held(functionsLock);
        functions.clear();
    }
    void drain() {
        while (auto call = takeFirst(callsLock, calls)) call->Execute();
        while (auto function = takeFirst(functionsLock, functions)) (*function)();
    }
};

CallQueue& callQueue() {
    static CallQueue queue;
    return queue;
}

engine::World& currentWorld() { return engine::World::current(); }
engine::Log& engineLog() { return *currentWorld().platform().log; }

std::int64_t unixSecondsNow() { return currentWorld().platform().clock->utcNow().toUnixSeconds(); }

std::string jsonText(const std::string& text) { return GenericsJSONParser::JsonEncode(JsonValue(text)); }

engine::WebMethod webMethod(HttpMethod method) {
    switch (method) {
        case HttpMethod::POST:
            return engine::WebMethod::post;
        case HttpMethod::PUT:
            return engine::WebMethod::put;
        case HttpMethod::DELETE:
            return engine::WebMethod::del;
        case HttpMethod::GET:
            break;
    }
    return engine::WebMethod::get;
}

/// Google's error replies are objects with an "error" member.
bool isErrorObject(const std::string& text) {
    bool parsed = false;
    const JsonValue value = GenericsJSONParser::JsonDecode(text, parsed);
    return parsed && value.kind() == JsonValue::Kind::object && value.asObject().contains("error");
}

}  // namespace

void setEntry(TextMap& map, std::string_view name, std::string value) {
    for (auto& [key, held] : map) {
        if (key == name) {
            held = std::move(value);
            return;
        }
    }
    map.emplace_back(std::string(name), std::move(value));
}

// ---- Token reply --------------------------------------------------------------------------------

GoogleAuthToken GoogleAuthToken::CreateFromJSON(std::string_view text) {
    GoogleAuthToken token;
    bool parsed = false;
    const JsonValue value = GenericsJSONParser::JsonDecode(text, parsed);
    if (!parsed || value.kind() != JsonValue::Kind::object) return token;
    const Tarnwick::JsonObject& members = value.asObject();
    if (const JsonValue* access = members.find("access_token")) token.access_token = access->asText();
    if (const JsonValue* type = members.find("token_type")) token.token_type = type->asText();
    if (const JsonValue* expires = members.find("expires_in"))
        token.expires_in = static_cast<std::int32_t>(std::clamp(expires->asNumber(), -2.0e9, 2.0e9));
    return token;
}

// ---- One request --------------------------------------------------------------------------------

GoogleAPIRequest::Ptr GoogleAPIRequest::make(std::string url, Callback callback) {
    Ptr request(new GoogleAPIRequest());
    request->url = std::move(url);
    request->callback = std::move(callback);
    return request;
}

void GoogleAPIRequest::send(Ptr followupRequest) {
    engine::World& world = currentWorld();
    engine::WebRequestSpec spec;
    spec.method = webMethod(method);
    spec.url = url;
    spec.headers = headers;
    // A POST with a form sends the form; everything else sends the body as it stands.
    if (method == HttpMethod::POST && !postFields.empty())
        spec.form = postFields;
    else if (method != HttpMethod::GET)
        spec.body = bodyData;
    spec.timeoutSeconds = world.isPlaying() ? 0 : blockingTimeoutSeconds;
    std::shared_ptr<engine::WebRequest> web = world.platform().web->send(std::move(spec));
    if (world.isPlaying()) {
        GoogleAPIController* host = GoogleAPIController::Instance();
        if (!host) throw std::runtime_error("there is no GoogleAPIController to host the request");
        host->startRoutine(host->transfer(shared_from_this(), std::move(followupRequest), std::move(web)));
        return;
    }
    while (!web->isDone()) {
        world.platform().web->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    finish(web->result(), followupRequest);
}

void GoogleAPIRequest::finish(const engine::WebResult& result, const Ptr& followupRequest) {
    const auto respond = [&](const std::string& text, bool success) {
        if (callback) callback(text, success, followupRequest);
    };
    if (result.connectionFailed) {
        engineLog().error("[GoogleAPIController] Error: " + result.error +
                          ", Text: " + (replyIsSecret ? std::string() : result.body));
        return respond(result.error, false);
    }
    // An error status fails even when its body is no error object (a gateway's page, an empty 500).
    if (result.status >= 400 || isErrorObject(result.body)) {
        engineLog().error("[GoogleAPIController] Error: \n" + result.body);
        return respond(result.body, false);
    }
    engineLog().info("[GoogleAPIController] Data: " + (replyIsSecret ? std::string() : result.body));
    respond(result.body, true);
}

// ---- The controller -----------------------------------------------------------------------------

void GoogleAPIController::describe(engine::Type<GoogleAPIController>& type) {
    // The key file and its password stay out of scenes: they are deployment settings.
    type.field<&GoogleAPIController::clientEmail>("clientEmail")
        .field<&GoogleAPIController::scope>("scope")
        .field<&GoogleAPIController::googleSheetAPIHost>("googleSheetAPIHost");
}

void GoogleAPIController::start() {
    callQueue().clear();
    startRoutine(Executer());
}

engine::Routine GoogleAPIController::Executer() {
    for (;;) {
        callQueue().drain();
        co_await engine::seconds(0.01);
    }
}

void GoogleAPIController::Call(Function func, std::any parameter) {
    CallQueue& queue = callQueue();
    std::lock_guard held(queue.callsLock);
    queue.calls.push_back({std::move(func), std::move(parameter)});
}

void GoogleAPIController::Call(Func func) {
    CallQueue& queue = callQueue();
    std::lock_guard held(queue.functionsLock);
    queue.functions.push_back(std::move(func));
}

GoogleAPIController* GoogleAPIController::Instance() {
    engine::Ref<GoogleAPIController>& held = *sharedInstance;
    if (held) return held.get();
    engine::World& world = currentWorld();
    engine::SceneObject* host = world.find("GoogleAPIController");
    if (!host) host = world.find("ConfigurationController");
    // A found object without a controller leaves the client without one.
    held = host ? host->getComponent<GoogleAPIController>()
                : &world.createObject("GoogleAPIController").addComponent<GoogleAPIController>();
    return held.get();
}

std::string GoogleAPIController::googleGenericAPIHost() {
    const std::optional<std::string>& set = *genericHost;
    return set ? *set : currentWorld().platform().deployment.get("googleGenericAPIHost");
}

void GoogleAPIController::setGoogleGenericAPIHost(std::string host) { *genericHost = std::move(host); }

std::string GoogleAPIController::credential(const std::string& field, const char* setting) const {
    return field.empty() ? world().platform().deployment.get(setting) : field;
}

std::string GoogleAPIController::sheetHost() const {
    return credential(googleSheetAPIHost, "googleSheetAPIHost");
}

bool GoogleAPIController::ready() const {
    return token && !token->access_token.empty() && tokenExpiryTime > world().time();
}

void GoogleAPIController::whenReady(Func readyCall) {
    if (ready()) return readyCall();
    authenticate(nullptr, std::move(readyCall));
}

void GoogleAPIController::makeRequest(GoogleAPIRequest::Ptr request) {
    if (!ready()) return authenticate(std::move(request), nullptr);
    sendWithToken(request);
}

void GoogleAPIController::sendWithToken(const GoogleAPIRequest::Ptr& request) {
    setEntry(request->headers, "Authorization", token->token_type + " " + token->access_token);
    request->send(nullptr);
}

void GoogleAPIController::ResetToken() {
    if (const engine::Ref<GoogleAPIController>& held = *sharedInstance) held->token.reset();
}

void GoogleAPIController::authenticate(GoogleAPIRequest::Ptr followupRequest, Func doneCallback) {
    const std::int64_t iat = unixSecondsNow();
    const std::string audience = googleGenericAPIHost() + authURI;
    const TextMap claims = {{"iss", credential(clientEmail, "googleClientEmail")},
                            {"scope", credential(scope, "googleScope")},
                            {"aud", audience},
                            {"exp", std::to_string(iat + 3600)},
                            {"iat", std::to_string(iat)}};
    engine::Ref<GoogleAPIController> self(this);
    GoogleAPIRequest::Ptr request = GoogleAPIRequest::make(
        audience,
        [self, doneCallback](const std::string& reply, bool success, GoogleAPIRequest::Ptr followup) {
            if (self) self->tokenArrived(reply, success, std::move(followup), doneCallback);
        });
    request->method = HttpMethod::POST;
    request->replyIsSecret = true;
    request->headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request->postFields = {{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"},
                           {"assertion", createJWT(claims)}};
    VDebug::Log("[GoogleAPIController] Sending auth req");
    request->send(std::move(followupRequest));
}

void GoogleAPIController::tokenArrived(const std::string& reply, bool success,
                                       GoogleAPIRequest::Ptr followupRequest, const Func& doneCallback) {
    VDebug::Log("[GoogleAPIController] Got auth req back");
    if (!success) {
        engineLog().error("[GoogleAPIController] Error authenticating: " + reply);
        return;
    }
    GoogleAuthToken received = GoogleAuthToken::CreateFromJSON(reply);
    if (received.access_token.empty()) {
        engineLog().error("[GoogleAPIController] Error authenticating: the reply holds no access token");
        return;
    }
    token = std::move(received);
    tokenExpiryTime = world().time() + (static_cast<double>(token->expires_in) - 300);
    if (doneCallback) doneCallback();
    // The token just received serves the waiting request, even one too short-lived to be ready.
    if (followupRequest) sendWithToken(followupRequest);
}

// ---- The token assertion ------------------------------------------------------------------------

std::string GoogleAPIController::createJWT(const TextMap& claims) {
    std::string claimSet = "{";
    for (const auto& [name, value] : claims) {
        if (claimSet.size() > 1) claimSet += ',';
        const bool number = name == "exp" || name == "iat";
        claimSet += jsonText(name) + ":" + (number ? value : jsonText(value));
    }
    claimSet += '}';
    const std::string input =
        encodeBase64("{ \"alg\":\"RS256\",\"typ\":\"JWT\"}") + "." + encodeBase64(claimSet);
    return input + "." + encodeBase64(RsaSign(input));
}

std::string GoogleAPIController::RsaSign(std::string_view data) {
    const std::string keyFile = decodeBase64(credential(certBase64, "googleCertBase64"));
    std::string error;
    std::string signature =
        RsaSigner::signSha256(keyFile, credential(certPassword, "googleCertPassword"), data, error);
    if (!error.empty()) engineLog().error("[GoogleAPIController] Could not sign: " + error);
    return signature;
}

std::string GoogleAPIController::encodeBase64(std::string_view bytes) {
    std::string text = base64::encode(bytes);
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    while (!text.empty() && text.back() == '=') text.pop_back();
    return text;
}

std::string GoogleAPIController::decodeBase64(std::string_view text) {
    std::optional<std::string> bytes = base64::decode(text);
    if (!bytes) throw std::invalid_argument("the key file is not base64");
    return std::move(*bytes);
}

engine::Routine GoogleAPIController::transfer(GoogleAPIRequest::Ptr request,
                                              GoogleAPIRequest::Ptr followupRequest,
                                              std::shared_ptr<engine::WebRequest> web) {
    co_await engine::request(web);
    request->finish(web->result(), followupRequest);
}

}  // namespace zorbly
