#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Routine.hpp"

namespace engine {
class WebRequest;
struct WebResult;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

/// Text pairs kept in the order they were first set; setting a name again replaces its value.
using TextMap = std::vector<std::pair<std::string, std::string>>;
void setEntry(TextMap& map, std::string_view name, std::string value);

enum class HttpMethod : std::int32_t { GET = 0, POST = 1, PUT = 2, DELETE = 3 };

/// The token service's reply; members it does not name are ignored.
struct GoogleAuthToken {
    std::string access_token;
    std::string token_type;
    std::int32_t expires_in = 0;

    /// Fills the members found by name; anything else leaves them empty.
    static GoogleAuthToken CreateFromJSON(std::string_view text);
};

/// One spreadsheet of a list of documents, with the sheets to read from it.
struct GoogleDocUri {
    std::string name;
    std::string googleDocID;
    bool publishedDoc = false;
    std::vector<std::string> sheetIDs{"0"};
};

/// One HTTP request of the REST client and what to do with its reply.
class GoogleAPIRequest : public std::enable_shared_from_this<GoogleAPIRequest> {
public:
    using Ptr = std::shared_ptr<GoogleAPIRequest>;
    /// The reply text (or why there was none), whether it succeeded, and the request that rides along.
    using Callback = std::function<void(const std::string& data, bool success, Ptr followupRequest)>;

    static Ptr make(std::string url, Callback callback = {});

    std::string url;
    HttpMethod method = HttpMethod::GET;
    TextMap headers;
    TextMap postFields;
    std::string bodyData;
    Callback callback;
    /// The sign-in reply carries the access token: its text is never written to a log.
    bool replyIsSecret = false;

    /// Sends once. While the world plays, the transfer runs as a routine of the controller and the
    /// callback runs on the frame after it ends; otherwise this waits for the reply.
    void send(Ptr followupRequest);
    /// The reply as the callback sees it; also logs it.
    void finish(const engine::WebResult& result, const Ptr& followupRequest);

private:
    GoogleAPIRequest() = default;
};

/// The client of the REST services behind the authoring tools: signs in as a service account with
/// a signed token assertion, holds one access token for every request, reads spreadsheets into a
/// configuration text, and edits achievements and store listings. The game never calls it.
///
/// Hosts and credentials are deployment settings (empty by default): "googleGenericAPIHost",
/// "googleSheetAPIHost", "googleClientEmail", "googleScope", "googleCertBase64" (the key file in
/// base64) and "googleCertPassword". A field set on the component takes the place of its setting.
class GoogleAPIController : public engine::Component {
public:
    using Function = std::function<void(std::any)>;
    using Func = std::function<void()>;
    using TextCallback = std::function<void(const std::string&)>;

    static constexpr const char* authURI = "oauth2/v4/token";
    static constexpr const char* sheetsURI = "v4/spreadsheets/";
    static constexpr const char* sheetsCommandAllValues = "/values/";

    std::string clientEmail, scope, googleSheetAPIHost;
    /// Never shown, tweaked or written to a log.
    std::string certBase64, certPassword;
    std::optional<GoogleAuthToken> token;
    /// On the frame clock; the token is not used after it.
    double tokenExpiryTime = 0;

    static void describe(engine::Type<GoogleAPIController>& type);
    void start() override;

    /// The scene's controller, made when the scene has none.
    static GoogleAPIController* Instance();
    static std::string googleGenericAPIHost();
    static void setGoogleGenericAPIHost(std::string host);

    bool ready() const;
    /// Runs the step now when a token is ready, else after a successful sign-in.
    void whenReady(Func readyCall);
    void authenticate(GoogleAPIRequest::Ptr followupRequest, Func doneCallback);
    void makeRequest(GoogleAPIRequest::Ptr request);
    static void ResetToken();

    /// Both may be called from any thread; the work runs on the main thread, in queued order.
    static void Call(Function func, std::any parameter);
    static void Call(Func func);

    /// The signed token assertion; "exp" and "iat" are written as numbers, the rest as texts.
    std::string createJWT(const TextMap& claims);
    /// Empty when the key file does not sign; throws when it is not base64 at all.
    std::string RsaSign(std::string_view data);
    /// Base64url without padding.
    static std::string encodeBase64(std::string_view bytes);
    /// Standard base64; throws on a text that is not.
    static std::string decodeBase64(std::string_view text);

    // Spreadsheets into a configuration text.
    void requestSpreadsheetMapping(const std::string& spreadsheetId, TextCallback callback);
    void requestSpreadsheet(const std::string& spreadsheetId, const std::string& sheetTitle,
                            TextCallback callback);
    /// Calls back once with every sheet's text, in the order the replies came; never when a sheet
    /// could not be read.
    void requestSpreadsheetByName(const std::string& spreadsheetId, const std::vector<std::string>& titles,
                                  TextCallback callback);
    static void requestSpreadsheet(const std::string& spreadsheetId,
                                   const std::vector<std::string>& references, TextCallback callback);
    static void requestSpreadsheet(const std::vector<GoogleDocUri>& documents, TextCallback callback);
    /// One values reply as TAB-separated lines; empty when the reply is not one.
    static std::string sheetJsonToFlatFile(const std::string& reply);

    // Achievements of the online game service.
    static void requestAllAchievements(const std::string& applicationId, TextCallback callback);
    static void insertAchievement(const std::string& applicationId, const std::string& achievementJson,
                                  TextCallback callback);
    static void updateAchievement(const std::string& achievementId, const std::string& achievementJson,
                                  TextCallback callback);
    static void uploadAchievementIcon(const std::string& achievementId, const std::string& imagePath,
                                      TextCallback callback);
    // Store listing edits.
    static void createGooglePlayEdit(const std::string& packageName, TextCallback callback);
    static void deleteGooglePlayImages(const std::string& packageName, const std::string& editId,
                                       const std::string& language, const std::string& imageType,
                                       TextCallback callback);
    static void uploadGooglePlayImage(const std::string& packageName, const std::string& editId,
                                      const std::string& language, const std::string& imageType,
                                      const std::string& imagePath, TextCallback callback);
    static void uploadGooglePlayAPK(const std::string& packageName, const std::string& editId,
                                    const std::string& apkPath, TextCallback callback);
    static void updateGooglePlayAPKListing(const std::string& packageName, const std::string& editId,
                                           int versionCode, const std::string& language,
                                           const std::string& listingJson, TextCallback callback);
    static void updateGooglePlayTrack(const std::string& packageName, const std::string& editId,
                                      const std::string& track, const std::string& trackJson,
                                      TextCallback callback);
    static void commitGooglePlayEdit(const std::string& packageName, const std::string& editId,
                                     TextCallback callback);

    /// Hosts one transfer of a request.
    engine::Routine transfer(GoogleAPIRequest::Ptr request, GoogleAPIRequest::Ptr followupRequest,
                             std::shared_ptr<engine::WebRequest> web);
    engine::Routine Executer();

private:
    /// How one operation of the authoring tools builds its request, once a token is ready.
    struct Operation {
        std::string path;
        HttpMethod method = HttpMethod::GET;
        std::string contentType;
        std::string body;
        std::string bodyFile;  // read whole when the request is built
    };
    static void runOperation(std::function<Operation()> build, TextCallback callback,
                             std::function<void(const std::string&)> onReply = {});
    void sendWithToken(const GoogleAPIRequest::Ptr& request);
    void tokenArrived(const std::string& reply, bool success, GoogleAPIRequest::Ptr followupRequest,
                      const Func& doneCallback);
    std::string credential(const std::string& field, const char* setting) const;
    std::string sheetHost() const;
    void requestSheetValues(const std::string& spreadsheetId, const std::string& sheetTitle,
                            std::function<void(const std::string&, bool)> callback);
    void requestTitlesAndSheets(const std::string& spreadsheetId, std::vector<std::string> references,
                                TextCallback callback);
};

}  // namespace zorbly
