#pragma once
#include <string>

#include "engine/scene/Component.hpp"

namespace engine {
class TextureSource;
struct Image;
}  // namespace engine

namespace zorbly {

class SharePolariod;

/// Shares a picture: turns it into a JPEG in the data folder, hands it to the publisher's share
/// dialog and, when the dialog is done, closes the share panels and shows an error when needed.
class ShareController : public engine::Component {
public:
    /// The share file, in the data folder's "screenshot" folder; each share replaces it.
    static constexpr const char* shareFileName = "zorbly-screenshot.jpg";

    std::string DefaultShareURL;
    bool RecordScreen = false;
    bool sharingPanelIsShowing = false;
    bool shareFromHighScore = true;

    static void describe(engine::Type<ShareController>& type);

    void bootstrap();
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    void shareThisImage(SharePolariod* polaroid);
    void shareThisMessageWithImage(std::string shareMessage, engine::Ref<engine::TextureSource> shareImage);
    void iPhoneScreenShot() {}
    void standaloneScreenShot() {}

    /// The text that goes with a polaroid share: a new top score or a score against the best.
    static std::string composedShareText(int score, int best);
    /// The publisher's share targets for the current language and device.
    static int shareTargets();
    static std::string shareFilePath();

private:
    engine::Routine DoScreenshot(engine::Ref<engine::TextureSource> picture);
    engine::Routine DoShareMessage(engine::Ref<engine::TextureSource> picture);
    engine::Routine androidScreenShot(engine::Ref<engine::TextureSource> picture, bool excludeURL);
    engine::Routine FinishSharing(bool showFail, bool showNoSpace);
    void shareSheetDidEnd();
    bool writeShareFile(const engine::Ref<engine::TextureSource>& picture);

    int completedToken_ = 0;
    int cancelledToken_ = 0;
};

}  // namespace zorbly
