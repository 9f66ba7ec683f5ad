#pragma once
#include <string>

#include "engine/scene/Component.hpp"

namespace engine {
class TextureSource;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace zorbly {

/// A polaroid frame that shows a rendered picture and holds it as the picture to share.
class SharePolariod : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> renderTextureImage;  // this object's own when not set
    engine::Ref<engine::TextureSource> renderTextureCache;

    static void describe(engine::Type<SharePolariod>& type);
    void SetRenderTexture(engine::Ref<engine::TextureSource> texture);
    engine::Ref<engine::TextureSource> GetShareTexture() const { return renderTextureCache; }
};

/// A small polaroid that only shows the picture.
class SharePolariodMini : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> renderTextureImage;

    static void describe(engine::Type<SharePolariodMini>& type);
    void SetRenderTexture(engine::Ref<engine::TextureSource> texture);
};

/// The death-photo banner: shows the photo of the crash in its polaroids as it moves in.
class DeathPolaroidBanner : public engine::Component {
public:
    engine::Ref<SharePolariod> polaroid;
    engine::Ref<SharePolariodMini> miniPolaroid;

    static void describe(engine::Type<DeathPolaroidBanner>& type);
    void panelWillMoveIn() { showPolaroid(); }
    void showPolaroid();
};

/// A popup's share button: a prepared picture with a localised message.
class SharePopup : public engine::Component {
public:
    std::string shareMessageKey;
    engine::Ref<engine::TextureSource> shareImage;
    engine::Ref<engine::TextureSource> shareTexture;  // not read

    static void describe(engine::Type<SharePopup>& type);
    void share();
    /// The message with its emoji codes turned into the characters they name.
    static std::string messageWithEmoji(std::string message);
};

/// Lists its button among the share buttons that controller navigation reaches.
class ShareButton : public engine::Component {
public:
    bool initialized = false;

    static void describe(engine::Type<ShareButton>& type);
    void awake() override;
};

}  // namespace zorbly
