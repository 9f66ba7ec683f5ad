/*
 * Handles the player's dealings with support: sending the save, redeeming a code, and picking up a
 * code from a stored link. Sending posts the purchases and the state as JSON and then shows the
 * request's id on the sent panel. Redeeming posts the code with the exported save, waits for the
 * answer and grants what it lists. A link's code enters the same redeem path through the
 * `CodeRedeemController` found in the world. The requests run as routines, and the delayed steps
 * that need their component check that it still exists.
 */
#include "services/support/SupportRequest.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/PersistentStorage.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "math/MathfExtensions.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/outside/Guid.hpp"
#include "services/outside/LaterFrame.hpp"
#include "ui/menus/NoticeComponents.hpp"

namespace zorbly {

ENGINE_REGISTER(SendSupportDataPanel);
ENGINE_REGISTER(SupportDataSentPanel);
ENGINE_REGISTER(CodeRedeemController);
ENGINE_REGISTER(DeepLinkController);

using Tarnwick::GenericsJSONParser;
using Tarnwick::JsonValue;
using Tarnwick::VDebug;

namespace {
// Set by the observer that `bootstrap` adds and read through `fitoutHasLoaded`.
const engine::PerWorld<bool> fitoutLoaded;
// The services answer in a few hundred bytes; anything far longer is no answer of theirs.
constexpr std::size_t answerLimit = 1 << 20;

std::string serviceAddress(const char* setting, const char* path) {
    // A missing setting gives an empty address; joining it anyway would leave a bare path such as
    // "/submit".
    const std::string base = engine::World::current().platform().deployment.get(setting);
    return base.empty() ? std::string() : base + path;
}

/// A JSON string of the text; characters outside ASCII stay as they are.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // A plain char may be negative for bytes from 0x80 up and would then pass the test for
        // control characters below, so the value is made unsigned first.
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (code < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            // JSON allows no raw control characters in a string. A line feed, 0x0A, has the high
            // digit 0 and the low digit a, and so ends as 000a after the escape.
            out += "\\u00";
            out += hex[code >> 4];
            out += hex[code & 0xF];
        } else {
            out += c;
        }
    }
    return out + '"';
}

/// ASCII of the text: each character outside it, however many bytes it takes, becomes "?".
std::string asAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // "é" is the two bytes C3 A9: C3 masked with C0 gives C0 and writes "?", while A9 gives 80
        // and writes nothing, so one character leaves one mark.
        if (code < 0x80)
            out += c;
        else if ((code & 0xC0) != 0x80)  // the first byte of a character, not a continuation
            out += '?';
    }
    return out;
}

std::optional<JsonValue> decodedObject(const std::string& text) {
    bool success = false;
    JsonValue value = GenericsJSONParser::JsonDecode(text, success);
    // Valid JSON that is an array or a bare value is refused as well, so callers can use
    // `asObject` without another check.
    if (!success || value.kind() != JsonValue::Kind::object) return std::nullopt;
    return value;
}

/// A number of the answer, as a number or as text; anything else, or what does not fit, is 0.
std::int64_t lenientNumber(const JsonValue* value) {
    if (!value) return 0;
    if (value->kind() == JsonValue::Kind::text) return Tarnwick::MathfExtensions::parseInt(value->asText());
    if (value->kind() != JsonValue::Kind::number) return 0;
    const double number = value->asNumber();
    // The test comes before the cast because casting NaN or a number beyond the target's range is
    // undefined. 3000000000 is above 2147483647 and gives 0; 12.9 passes and is cut to 12.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int64_t>(number);
}

/// What of a grant fits on top of what the player holds: a count never passes the largest int.
int roomFor(std::int64_t grant, int held) {
    // Worked out in 64 bits so that nothing overflows. Holding 2147483600 leaves room for 47, so a
    // grant of 100 becomes 47. A negative holding counts as 0, which keeps the room within an int.
    const std::int64_t room = std::numeric_limits<int>::max() - std::int64_t{std::max(held, 0)};
    return static_cast<int>(std::clamp<std::int64_t>(grant, 0, room));
}

/// What the grants of one answer add up to.
struct Grants {
    std::vector<std::string> items;
    // Summed in 64 bits because several entries together can pass the largest int; `roomFor` cuts
    // the sum down when it is granted.
    std::int64_t coins = 0;
    std::int64_t tickets = 0;
    bool adFree = false;
};

// Only reads and changes nothing for the player, so a caller can go through the whole answer
// before it grants.
Grants readGrants(const Tarnwick::JsonArray& list) {
    Grants total;
    for (const JsonValue& entry : list) {
        // An entry that is no object is passed over, and the others still count.
        if (entry.kind() != JsonValue::Kind::object) continue;
        const Tarnwick::JsonObject& fields = entry.asObject();
        if (const JsonValue* characters = fields.find("characters"))
            for (const JsonValue& id : characters->asArray())
                if (id.kind() == JsonValue::Kind::text) total.items.push_back(id.asText());
        // A grant only ever adds: a negative amount is no grant.
        total.coins += std::max<std::int64_t>(0, lenientNumber(fields.find("coins")));
        total.tickets += std::max<std::int64_t>(0, lenientNumber(fields.find("tickets")));
        // One entry with the value 1 is enough, and a later entry without it does not take the
        // mark back.
        total.adFree = total.adFree || lenientNumber(fields.find("adfree")) == 1;
    }
    return total;
}

void grant(const Grants& grants) {
    if (grants.adFree) {
        EconomyController::setPlayerStringForKey("playerHasPurchasedItem", "YES");
        // The ad gate reads this one; it is derived from the mark above only once.
        EconomyController::setPlayerStringForKey("legacyadremoval", "YES");
    }
    CodeRedeemController::redeemItems(grants.items);
    // Each balance is read just before its own grant, so the room is measured against what the
    // player holds at that moment.
    CodeRedeemController::redeemCoins(roomFor(grants.coins, EconomyController::playerWallet()));
    CodeRedeemController::redeemTickets(roomFor(grants.tickets, EconomyController::playerGoldenTickets()));
}

void showResult(const char* panel) {
    GameSurroundings::showPanel("darkDrop");
    GameSurroundings::showPanel(panel);
}

std::string lowered(std::string_view text) { return Tarnwick::AsciiCase::lowered(text); }
}  // namespace

// ---- The support request -----------------------------------------------------------------------

std::optional<SupportDataResponse> SupportDataResponse::fromJson(const std::string& text) {
    const std::optional<JsonValue> value = decodedObject(text);
    if (!value) return std::nullopt;
    const JsonValue* code = value->asObject().find("Code");
    // Only a JSON number is accepted here: a "200" sent as text makes the whole answer unreadable,
    // although `lenientNumber` could read it.
    if (!code || code->kind() != JsonValue::Kind::number) return std::nullopt;
    SupportDataResponse response;
    response.Code = static_cast<int>(lenientNumber(code));
    // The id is optional; an answer without it is still valid.
    if (const JsonValue* id = value->asObject().find("requestId")) response.requestId = id->asText();
    return response;
}

std::string SendSupportDataPanel::submitURL() { return serviceAddress("supportServiceURL", "/submit"); }

void SendSupportDataPanel::describe(engine::Type<SendSupportDataPanel>& type) {
    type.field<&SendSupportDataPanel::restoreFirstText>("restoreFirstText")
        .field<&SendSupportDataPanel::restoreButton>("restoreButton")
        .field<&SendSupportDataPanel::sendButton>("sendButton")
        .operation<&SendSupportDataPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&SendSupportDataPanel::restorePurchases>("restorePurchases")
        .operation<&SendSupportDataPanel::sendSupportData>("sendSupportData");
}

void SendSupportDataPanel::panelWillMoveIn() {
    // Shows the button again each time the panel comes in, whatever state it was left in.
    if (sendButton) sendButton->setActive(true);
}

void SendSupportDataPanel::restorePurchases() {
    GameSurroundings::showPanel("darkDrop");
    // The restore may answer after this panel is gone, so the success callback tests the reference
    // first. The failure callback needs nothing from the panel.
    engine::Ref<SendSupportDataPanel> self(this);
    if (EconomyController* economy = EconomyController::instance())
        economy->restorePurchases(
            [self] {
                if (self) self->sendSupportData();
            },
            [] { GameSurroundings::showPanel("SupportDataErrorPanel"); });
    // Runs as soon as the restore call returns, without waiting for its callbacks, and also when
    // there is no economy instance.
    EconomyController::save();
}

std::string SendSupportDataPanel::requestBody(const std::string& uuid,
                                              const std::vector<std::string>& purchases,
                                              const std::string& state) {
    // The purchases and the state form a JSON document of their own, which then travels as a
    // string inside the outer one. Its quotes are therefore escaped a second time below, and the
    // reader has to decode twice.
    std::string data = "{\"purchases\":[";
    for (std::size_t i = 0; i < purchases.size(); ++i) data += (i ? "," : "") + quoted(purchases[i]);
    data += "],\"state\":" + quoted(state) + "}";
    // Turning the finished text to ASCII last keeps it valid JSON: quotes, backslashes and braces
    // are ASCII already, so only characters within the strings can become "?".
    return asAscii("{\"uuid\":" + quoted(uuid) + ",\"gameid\":" + quoted(gameID) +
                   ",\"data\":" + quoted(data) + "}");
}

void SendSupportDataPanel::sendSupportData() {
    // Made here and used twice: it is sent as the request's uuid and later shown to the player.
    // The `requestId` of the answer is not the one shown.
    const std::string guid = newGuidText();
    // Without an economy or a save the request still goes out, with an empty list or an empty
    // state.
    const EconomyController* economy = EconomyController::instance();
    const PersistentStorage* save = economy ? economy->stateHolder() : nullptr;
    const std::string body =
        requestBody(guid, economy ? economy->purchasesList() : std::vector<std::string>{},
                    save ? save->stateToString() : std::string());
    GameSurroundings::showPanel("darkDrop");
    engine::Ref<SendSupportDataPanel> self(this);
    const auto sent = [self, guid] {
        if (!self) return;
        if (auto* hider = self->getComponent<ErrorPanelHider>()) hider->hidePanel();
        // The delayed step captures only the id, so the sent panel appears even if this panel goes
        // away in the meantime.
        runAfterGameSeconds(0.1f, [guid] {
            GameSurroundings::showPanel("SupportDataSentPanel");
            // Looked up after the panel is shown, and tested because the search may find none.
            auto* panel = engine::World::current().findObjectOfType<SupportDataSentPanel>();
            if (panel && panel->guidText) panel->guidText->text = guid;
        });
    };
    const auto failed = [] {
        runAfterGameSeconds(0.1f, [] { GameSurroundings::showPanel("SupportDataErrorPanel"); });
    };
    startRoutine(SubmitData(body, sent, failed));
}

// The arguments are taken by value because the routine goes on after `sendSupportData` has
// returned and its local variables are gone.
engine::Routine SendSupportDataPanel::SubmitData(std::string payload, std::function<void()> onSuccess,
                                                 std::function<void()> onFail) {
    const std::string url = submitURL();
    engine::WebRequestSpec spec;
    spec.method = engine::WebMethod::post;
    spec.url = url;
    spec.body = std::move(payload);
    spec.headers = {{"Content-Type", "application/json"}};
    spec.timeoutSeconds = requestTimeoutSeconds;
    spec.maxBodyBytes = answerLimit;
    VDebug::Log("[SendSupportDataPanel] Sending request: " + url);
    // The shared pointer keeps the request, and with it the result referred to below, alive until
    // the routine ends.
    const std::shared_ptr<engine::WebRequest> request = world().platform().web->send(std::move(spec));
    co_await engine::request(request);
    VDebug::Log("[SendSupportDataPanel] Completed request: " + url);
    const engine::WebResult& result = request->result();
    if (result.ok()) {
        const std::optional<SupportDataResponse> response = SupportDataResponse::fromJson(result.body);
        // Success needs both a good web result and the code 200 inside the body. Everything else
        // falls through to `onFail`, so a request runs one of the two callbacks and not both.
        if (response && response->Code == 200) {
            if (onSuccess)
                onSuccess();
            else
                VDebug::Log(
                    "[SendSupportDataPanel] SubmitData request was successful but onSuccess callback was "
                    "null");
            // Leaves here so that a success does not run on into the failure call at the end.
            co_return;
        }
        VDebug::LogError(response ? "[SendSupportDataPanel] Unsuccessful response code: " + result.body
                                  : "[SendSupportDataPanel] Failed to parse response: " + result.body);
    } else {
        VDebug::LogError("[SendSupportDataPanel] " + std::to_string(result.status) + " " + result.error +
                         " isNetworkError: " + (result.connectionFailed ? "True" : "False") +
                         " isHttpError: " + (result.connectionFailed ? "False" : "True"));
    }
    if (onFail)
        onFail();
    else
        VDebug::Log("[SendSupportDataPanel] SubmitData request failed but onFail callback was null");
}

void SupportDataSentPanel::describe(engine::Type<SupportDataSentPanel>& type) {
    type.field<&SupportDataSentPanel::guidText>("guidText")
        .operation<&SupportDataSentPanel::copyToClipboard>("copyToClipboard");
}

void SupportDataSentPanel::copyToClipboard() {
    const auto& clipboard = world().platform().clipboard;
    // Does nothing on a platform without a clipboard or a panel without its text.
    if (guidText && clipboard) clipboard->setText(guidText->text);
}

// ---- Code redeem -------------------------------------------------------------------------------

void CodeRedeemController::describe(engine::Type<CodeRedeemController>& type) {
    type.field<&CodeRedeemController::customerSupportURL>("customerSupportURL")
        .operation<&CodeRedeemController::redeemCustomerSupportCode>("redeemCustomerSupportCode");
}

void CodeRedeemController::awake() {
    // An address that is already set wins; the deployment's setting only fills an empty one.
    if (customerSupportURL.empty()) customerSupportURL = serviceAddress("redeemServiceURL", "/prod/redeem");
}

void CodeRedeemController::redeemCustomerSupportCode(std::string theCode) {
    // Allows one retry for each code entered. It is set here and not in `tryRedeemCode`, because
    // the retry calls that method again and would otherwise renew its own permission without end.
    firstTry = true;
    GameSurroundings::showPanel("darkDrop");
    // The copy for a retry has to be taken before the code is moved away in the next step.
    lastCode = theCode;
    tryRedeemCode(std::move(theCode));
}

void CodeRedeemController::tryRedeemCode(std::string theCode) {
    // An empty code is answered with the error panel at once, and no request is sent.
    if (theCode.empty()) return showResult("RedeemErrorPanel");
    engine::WebRequestSpec spec;
    spec.method = engine::WebMethod::post;
    spec.url = customerSupportURL;
    spec.form = {{"supportid", theCode}};
    const EconomyController* economy = EconomyController::instance();
    // The save goes along when there is one; without it the form holds only the code.
    if (const PersistentStorage* save = economy ? economy->stateHolder() : nullptr)
        spec.form.emplace_back("gamestate", save->exportSaveToDiskVersion2());
    // The wait below ends the request itself; the web layer's own limit only backs it up.
    spec.timeoutSeconds = responseTimeoutSeconds + 5;
    spec.maxBodyBytes = answerLimit;
    VDebug::Log("[REDEEM]: Sending request to: " + customerSupportURL);
    startRoutine(waitForResponse(world().platform().web->send(std::move(spec))));
}

engine::Routine CodeRedeemController::waitForResponse(std::shared_ptr<engine::WebRequest> request) {
    VDebug::Log("[REDEEM]: Sending request...");
    // Only a finished answer is handled: one still under way would be read half-done, and the
    // service may be using the code up meanwhile.
    double remaining = responseTimeoutSeconds;
    // Checks twice a second: a limit of 10 seconds, for instance, would allow 20 waits.
    while (!request->isDone()) {
        co_await engine::seconds(0.5);
        remaining -= 0.5;
        VDebug::Log("TIMEOUT: " + std::to_string(remaining));
        // Asks once more whether the request is done, so an answer that arrived during the last
        // wait is still handled and not thrown away.
        if (remaining <= 0 && !request->isDone()) {
            // Given up before the error is shown, so the routine leaves no running request behind
            // when it ends.
            request->abandon();
            handleServerError("no answer in time");
            co_return;
        }
    }
    const engine::WebResult& result = request->result();
    // An error without a text of its own is reported by its status, for example "HTTP 500".
    if (result.ok())
        handleServerResponse(*request);
    else
        handleServerError(result.error.empty() ? "HTTP " + std::to_string(result.status) : result.error);
}

void CodeRedeemController::handleServerError(const std::string& error) {
    VDebug::Log("[REDEEM]: Got error from the server: " + error);
    showResult("RedeemErrorPanel");
}

void CodeRedeemController::handleServerResponse(const engine::WebRequest& request) {
    const std::string& text = request.result().body;
    VDebug::Log("[REDEEM]: Got respons from the server: " + text);
    const std::optional<JsonValue> answer = decodedObject(text);
    if (!answer) return showResult("RedeemErrorPanel");
    const Tarnwick::JsonObject& members = answer->asObject();
    const JsonValue* message = members.find("message");
    // Compared in lower case, so "Success" and "SUCCESS" count alike. Without a message the text
    // is empty and matches neither known answer.
    const std::string said = message ? lowered(message->asText()) : std::string();
    if (said == "success") {
        VDebug::Log("DUMP: " + GenericsJSONParser::JsonEncode(*answer));
        const JsonValue* data = members.find("data");
        // A success without a list is treated as an error, and nothing is granted.
        if (!data || data->kind() != JsonValue::Kind::array) return showResult("RedeemErrorPanel");
        VDebug::Log("LIST: " + std::to_string(data->asArray().size()));
        // Everything is read before anything is granted.
        grant(readGrants(data->asArray()));
        return showResult("RedeemSuccessPanel");
    }
    if (said == "claimed") return showResult("RedeemAlreadyClaimed");
    // Only an answer of the service that carries "errorMessage" is tried again, after one second.
    // The flag is cleared first, so a second such answer ends at the error panel. Timeouts and web
    // errors go through `handleServerError` and are not retried.
    if (members.contains("errorMessage") && firstTry) {
        firstTry = false;
        engine::Ref<CodeRedeemController> self(this);
        runAfterGameSeconds(1, [self] {
            if (self) self->tryRedeemCode(self->lastCode);
        });
        return;
    }
    showResult("RedeemErrorPanel");
}

void CodeRedeemController::redeemItems(const std::vector<std::string>& items) {
    for (const std::string& id : items) {
        VDebug::Log("REDEEM: " + id);
        EconomyController::unlockItem(id);
    }
}

// `grant` calls this even when the answer holds no coins, then with 0. The amount has been cut to
// the wallet's room beforehand, as this method does not check it.
void CodeRedeemController::redeemCoins(int coins) {
    VDebug::Log("REDEEM COINS: " + std::to_string(coins));
    EconomyController::incrementWallet(coins);
}

void CodeRedeemController::redeemTickets(int tickets) {
    VDebug::Log("REDEEM TICKETS: " + std::to_string(tickets));
    EconomyController::incrementGoldenTickets(tickets, "restored", true);
}

// ---- Deep links --------------------------------------------------------------------------------

bool DeepLinkController::fitoutHasLoaded() { return *fitoutLoaded; }

void DeepLinkController::describe(engine::Type<DeepLinkController>& type) {
    type.operation<&DeepLinkController::bootstrap>("bootstrap");
}

void DeepLinkController::bootstrap() {
    VDebug::Log("[DEEPLINK] Booting");
    // The flag is only ever raised here; no step in this code lowers it again.
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "ShowFitoutDidCompleteNotification",
                                                         [] { *fitoutLoaded = true; });
    // Looks for a stored link at once and does not wait for the notification.
    getURI();
}

void DeepLinkController::onApplicationPause(bool paused) {
    VDebug::Log(std::string("[DEEPLINK] Application Paused: ") + (paused ? "True" : "False"));
    // A link may have been stored while the game was in the background, so each return to the
    // foreground looks again.
    if (!paused) getURI();
}

// True means that a code was handed to the redeem controller, not that it was accepted; that
// outcome shows later on the result panels.
bool DeepLinkController::getURI() {
    const std::optional<std::string> code = getFromPlayerPrefs();
    if (!code) {
        VDebug::Log("[DEEPLINK] No URL present.");
        return false;
    }
    auto* redeem = world().findObjectOfType<CodeRedeemController>();
    if (!redeem) {
        VDebug::Log("[DEEPLINK] ERROR: Cannot find CodeRedeemController");
        return false;
    }
    redeem->redeemCustomerSupportCode(*code);
    return true;
}

std::optional<std::string> DeepLinkController::getFromPlayerPrefs() {
    engine::StoredSettings& settings = *world().platform().settings;
    const bool hasURL = settings.hasKey("url");
    const bool hasVantorURL = settings.hasKey("vantorurl");
    VDebug::Log(std::string("[DEEPLINK] check for URL: ") + (hasURL ? "True" : "False"));
    VDebug::Log(std::string("[DEEPLINK] check for Vantor URL: ") + (hasVantorURL ? "True" : "False"));
    if (!hasURL && !hasVantorURL) return std::nullopt;
    // When both keys are present "vantorurl" wins, and the other link is deleted along with it
    // below.
    const std::string link = settings.getString(hasVantorURL ? "vantorurl" : "url");
    // The link and the code are all anyone needs to claim the grants, so neither is logged.
    VDebug::Log("[DEEPLINK] Passed data: ");
    const std::size_t first = link.find('=');
    if (first == std::string::npos) {
        VDebug::Log("[DEEPLINK] Failed to string split, you should have an = in your url before your guid.");
        return std::nullopt;
    }
    // The code is what stands between the first and the second "=", or the rest when there is no
    // second. In "id=abc=1" they are at 2 and 6, so three characters from position 3 give "abc".
    const std::size_t second = link.find('=', first + 1);
    std::string code =
        link.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    VDebug::Log("[DEEPLINK] GUID extracted: ");
    // Both keys go, and the change is flushed, before the code is returned. Otherwise the next
    // start or return to the foreground would redeem the same link again.
    settings.deleteKey("url");
    settings.deleteKey("vantorurl");
    settings.flush();
    return code;
}

std::optional<std::string> DeepLinkController::getFromCommandLineArgs() {
    // The arguments stay the same while the game runs, so they are read once per controller; later
    // calls give nothing.
    if (hasCheckedCommandLineArgs) return std::nullopt;
    hasCheckedCommandLineArgs = true;
    VDebug::Log("[DEEPLINK] Looking for command line arg");
    for (const std::string& argument : world().platform().device.arguments) {
        // The lower-cased copy is used for the match and for the code itself:
        // "-CustomerSupport=ABC" gives "abc".
        const std::string lower = lowered(argument);
        if (!lower.starts_with("-customersupport")) continue;
        const std::size_t at = lower.find('=');
        if (at == std::string::npos) return std::nullopt;
        const std::size_t end = lower.find('=', at + 1);
        std::string code = lower.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        // Takes an unsigned char because `std::isspace` is undefined for negative values other
        // than EOF.
        const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
        code.erase(code.begin(), std::find_if_not(code.begin(), code.end(), blank));
        // `base()` of the reverse search points just past the last character that is not blank, so
        // the erase removes only the tail. A code of blanks alone is already empty here, and
        // nothing more is erased.
        code.erase(std::find_if_not(code.rbegin(), code.rend(), blank).base(), code.end());
        VDebug::Log("[DEEPLINK] GUID extracted: ");
        return code;
    }
    return std::nullopt;
}

}  // namespace zorbly
