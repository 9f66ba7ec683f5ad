#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

/// The service's answer to an upload.
struct SupportDataResponse {
    int Code = 0;
    std::string requestId;

    /// None when the text is not a JSON object with a numeric "Code".
    static std::optional<SupportDataResponse> fromJson(const std::string& text);
};

/// The support panel: sends the state of the game, with the purchases since launch, to the
/// maker's support service, after restoring the store's purchases when asked.
class SendSupportDataPanel : public engine::Component {
public:
    static constexpr const char* gameID = "zorbly";
    /// The deployment setting "supportServiceURL" followed by "/submit".
    static std::string submitURL();

    engine::Ref<engine::SceneObject> restoreFirstText, restoreButton, sendButton;
    double requestTimeoutSeconds = 30;

    static void describe(engine::Type<SendSupportDataPanel>& type);
    void panelWillMoveIn();
    void restorePurchases();
    void sendSupportData();
    engine::Routine SubmitData(std::string payload, std::function<void()> onSuccess,
                               std::function<void()> onFail);

    /// The upload's body, in ASCII: a character outside it goes as "?".
    static std::string requestBody(const std::string& uuid, const std::vector<std::string>& purchases,
                                   const std::string& state);
};

/// The confirmation: shows the request id, which the player can copy.
class SupportDataSentPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> guidText;

    static void describe(engine::Type<SupportDataSentPanel>& type);
    void copyToClipboard();
};

/// Redeems a support code at the maker's redeem service and grants what the answer lists:
/// pilots and other items, coins, golden tickets and ad removal.
class CodeRedeemController : public engine::Component {
public:
    std::string customerSupportURL;  // the deployment setting "redeemServiceURL" + "/prod/redeem" when empty
    std::string lastCode;
    bool firstTry = true;
    double responseTimeoutSeconds = 30;

    static void describe(engine::Type<CodeRedeemController>& type);
    void awake() override;
    void redeemCustomerSupportCode(std::string theCode);
    void tryRedeemCode(std::string theCode);
    engine::Routine waitForResponse(std::shared_ptr<engine::WebRequest> request);
    void handleServerResponse(const engine::WebRequest& request);
    void handleServerError(const std::string& error);
    static void redeemItems(const std::vector<std::string>& items);
    static void redeemCoins(int coins);
    static void redeemTickets(int tickets);
};

/// Picks up the link that opened the game (kept in the stored settings by the platform's link
/// handler), takes the support code out of it and hands it to the code redeem.
class DeepLinkController : public engine::Component {
public:
    bool hasCheckedCommandLineArgs = false;

    static bool fitoutHasLoaded();
    static void describe(engine::Type<DeepLinkController>& type);
    void bootstrap();
    void onApplicationPause(bool paused) override;
    bool getURI();
    std::optional<std::string> getFromPlayerPrefs();
    std::optional<std::string> getFromCommandLineArgs();
};

}  // namespace zorbly
