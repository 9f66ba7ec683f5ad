#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"

namespace engine::ui {
class Image;
}

namespace zorbly {

class LocalizedUIText;

/// Shows the what's-new screen once on the hangar for each release that brings one.
class WhatsNewController : public engine::Component {
public:
    static void describe(engine::Type<WhatsNewController>& type);
    void bootstrap();
    /// Decides, on reaching the hangar, whether this release's screen is still to be shown.
    void checkOnHangar();
    /// Due when nothing is stored, or the stored release reads as a smaller decimal than the
    /// current one (an unreadable text counts as 0).
    static bool isDue(const std::optional<std::string>& stored, std::string_view current);
};

/// The what's-new screen: a picture and a text chosen by the release.
class WhatsNewPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<LocalizedUIText> text;

    static void describe(engine::Type<WhatsNewPanel>& type);
    static WhatsNewPanel* instance();
    void update() override { refresh(); }
    void refresh();
    /// "19" of release "1.9": the first and third characters.
    static std::string releaseCode(std::string_view majorVersion);

private:
    std::string shownCode_;
};

}  // namespace zorbly
