#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Type.hpp"

namespace engine::ui {
class Font;
}

namespace zorbly {

/// One font whose characters are drawn ahead, at every whole size of a range.
struct CacheFont {
    engine::Ref<engine::ui::Font> TheFont;
    std::string FontGlyphsToCache = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int MinSizeToCache = 100;
    int MaxSizeToCache = 100;
    bool AlsoCacheBoldStyle = false;

    static void describe(engine::Type<CacheFont>& type);
};

/// Draws the listed fonts' characters into the glyph atlas at boot and again after a resume from a
/// focus loss, so the first frames that show text draw no glyphs.
class FontBooter : public engine::Component {
public:
    std::vector<CacheFont> FontsToCache;

    static void describe(engine::Type<FontBooter>& type);

    void bootstrap();
    void CacheFonts();
    void applicationLostFocus();
    void appDidReturnFromPause();
    void prepareForPause() {}
};

}  // namespace zorbly
