#include <map>
#include <stdexcept>

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"
#include "tools/rest/GoogleAPIController.hpp"

namespace zorbly {

using Tarnwick::GenericsJSONParser;
using Tarnwick::JsonValue;
using Tarnwick::VDebug;

namespace {

/// Every byte but the unreserved characters of URIs percent-encoded.
std::string escapedForUri(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

JsonValue parsed(std::string_view text) {
    bool success = false;
    JsonValue value = GenericsJSONParser::JsonDecode(text, success);
    return success ? value : JsonValue();
}

/// Sheet id (as decimal text) to title; none when the reply lists no sheets.
std::optional<std::map<std::string, std::string>> sheetMapOf(const std::string& metadata) {
    const JsonValue reply = parsed(metadata);
    const JsonValue* sheets = reply.asObject().find("sheets");
    if (!sheets || sheets->kind() != JsonValue::Kind::array) return std::nullopt;
    std::map<std::string, std::string> map;
    for (const JsonValue& sheet : sheets->asArray()) {
        const JsonValue* properties = sheet.asObject().find("properties");
        if (!properties) continue;
        const JsonValue* id = properties->asObject().find("sheetId");
        const JsonValue* title = properties->asObject().find("title");
        if (id && title) map[std::to_string(static_cast<long long>(id->asNumber()))] = title->asText();
    }
    return map;
}

/// A reference that is a known sheet id becomes its title; anything else is taken as a title.
std::vector<std::string> titlesOf(const std::vector<std::string>& references,
                                  const std::map<std::string, std::string>& sheetMap) {
    std::vector<std::string> titles;
    for (const std::string& reference : references) {
        const auto found = sheetMap.find(reference);
        titles.push_back(found == sheetMap.end() ? reference : found->second);
    }
    return titles;
}

/// The replies of one call, gathered until the last has come.
struct Gathered {
    std::size_t expected = 0;
    std::size_t received = 0;
    std::string text;
    bool failed = false;
    /// True once this reply completes the count.
    bool add(const std::string& part) {
        text += part;
        return ++received == expected;
    }
};

void logSchedulingError(const std::exception& failure) {
    engine::World& world = engine::World::current();
    GoogleAPIController* api = GoogleAPIController::Instance();
    const std::string email = api && !api->clientEmail.empty()
                                  ? api->clientEmail
                                  : world.platform().deployment.get("googleClientEmail");
    VDebug::LogError("Error making request (Did you share the sheet with " + email + "): " + failure.what());
}

GoogleAPIController& instanceOrFail() {
    GoogleAPIController* api = GoogleAPIController::Instance();
    if (!api) throw std::runtime_error("there is no GoogleAPIController");
    return *api;
}

}  // namespace

void GoogleAPIController::requestSpreadsheetMapping(const std::string& spreadsheetId, TextCallback callback) {
    makeRequest(GoogleAPIRequest::make(sheetHost() + sheetsURI + spreadsheetId,
                                       [callback](const std::string& reply, bool, GoogleAPIRequest::Ptr) {
                                           if (callback) callback(reply);
                                       }));
}

void GoogleAPIController::requestSheetValues(const std::string& spreadsheetId, const std::string& sheetTitle,
                                             std::function<void(const std::string&, bool)> callback) {
    const std::string url = sheetHost() + sheetsURI + spreadsheetId + sheetsCommandAllValues +
                            escapedForUri(sheetTitle) + "?majorDimension=ROWS";
    makeRequest(GoogleAPIRequest::make(url, [callback](const std::string& reply, bool success,
                                                       GoogleAPIRequest::Ptr) { callback(reply, success); }));
}

void GoogleAPIController::requestSpreadsheet(const std::string& spreadsheetId, const std::string& sheetTitle,
                                             TextCallback callback) {
    requestSheetValues(spreadsheetId, sheetTitle, [callback](const std::string& reply, bool) {
        if (callback) callback(reply);
    });
}

void GoogleAPIController::requestSpreadsheetByName(const std::string& spreadsheetId,
                                                   const std::vector<std::string>& titles,
                                                   TextCallback callback) {
    auto gathered = std::make_shared<Gathered>();
    gathered->expected = titles.size();
    for (const std::string& title : titles) {
        requestSheetValues(spreadsheetId, title,
                           [gathered, callback, title](const std::string& reply, bool success) {
                               if (gathered->failed) return;
                               // A sheet missing from the text would pass for a whole configuration: stop
                               // instead.
                               if (!success) {
                                   gathered->failed = true;
                                   VDebug::LogError("Error reading sheet \"" + title +
                                                    "\": the spreadsheet's text is not complete");
                                   return;
                               }
                               if (gathered->add(sheetJsonToFlatFile(reply)) && callback)
                                   callback(gathered->text);
                           });
    }
}

void GoogleAPIController::requestTitlesAndSheets(const std::string& spreadsheetId,
                                                 std::vector<std::string> references, TextCallback callback) {
    engine::Ref<GoogleAPIController> self(this);
    requestSpreadsheetMapping(spreadsheetId, [self, spreadsheetId, references,
                                              callback](const std::string& reply) {
        const auto sheetMap = sheetMapOf(reply);
        if (!sheetMap) {
            VDebug::LogError("Error reading spreadsheet " + spreadsheetId + ": its reply lists no sheets");
            return;
        }
        if (self) self->requestSpreadsheetByName(spreadsheetId, titlesOf(references, *sheetMap), callback);
    });
}

void GoogleAPIController::requestSpreadsheet(const std::string& spreadsheetId,
                                             const std::vector<std::string>& references,
                                             TextCallback callback) {
    try {
        GoogleAPIController& api = instanceOrFail();
        engine::Ref<GoogleAPIController> self(&api);
        api.whenReady([self, spreadsheetId, references, callback] {
            if (self) self->requestTitlesAndSheets(spreadsheetId, references, callback);
        });
    } catch (const std::exception& failure) {
        logSchedulingError(failure);
    }
}

void GoogleAPIController::requestSpreadsheet(const std::vector<GoogleDocUri>& documents,
                                             TextCallback callback) {
    try {
        GoogleAPIController& api = instanceOrFail();
        engine::Ref<GoogleAPIController> self(&api);
        api.whenReady([self, documents, callback] {
            auto gathered = std::make_shared<Gathered>();
            gathered->expected = documents.size();
            for (const GoogleDocUri& document : documents) {
                if (!self) return;
                self->requestTitlesAndSheets(document.googleDocID, document.sheetIDs,
                                             [gathered, callback](const std::string& text) {
                                                 if (gathered->add(text) && callback)
                                                     callback(gathered->text);
                                             });
            }
        });
    } catch (const std::exception& failure) {
        logSchedulingError(failure);
    }
}

std::string GoogleAPIController::sheetJsonToFlatFile(const std::string& reply) {
    try {
        const JsonValue parsedReply = parsed(reply);
        const JsonValue* rows = parsedReply.asObject().find("values");
        if (!rows || rows->kind() != JsonValue::Kind::array)
            throw std::runtime_error("the reply has no \"values\"");
        std::string text;
        for (const JsonValue& row : rows->asArray()) {
            if (row.kind() != JsonValue::Kind::array) throw std::runtime_error("a row is not a list");
            for (const JsonValue& cell : row.asArray()) {
                if (cell.kind() != JsonValue::Kind::text) throw std::runtime_error("a cell is not text");
                text += cell.asText();
                text += '\t';
            }
            text += '\n';
        }
        return text;
    } catch (const std::exception& failure) {
        VDebug::LogError(std::string("Error parsing sheet JSON:") + failure.what());
        return {};
    }
}

}  // namespace zorbly
