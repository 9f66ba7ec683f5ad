/*
 * Walks the listed fonts, sizes and characters and requests each glyph from the current atlas, in
 * the normal face and, where an entry asks for it, in bold. Two notifications drive the repeats:
 * bootstrap listens for "AppLostFocus", which swaps that observer for one on
 * "UnpauseGameNotification", which swaps back and schedules another drawing. A resume without an
 * earlier focus loss therefore draws nothing.
 */
#include "config/FontBooter.hpp"

#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/FontFace.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"
#include "engine/values/Utf8.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

ENGINE_REGISTER(FontBooter);

namespace {
using engine::ui::Font;
using engine::ui::FontFace;

Tarnwick::NotificationServer& notifications() { return Tarnwick::NotificationServer::instance(); }

/// The bold face of the first family that has the character; the normal choice when none has.
Font::Choice boldChoice(const Font& font, Font::Choice normal) {
    // Family order decides: for a family "Sans" the face looked up is "Sans:bold", and a face that
    // is missing or lacks the character passes the turn to the next family.
    for (const std::string& family : font.families)
        if (const FontFace* bold = FontFace::byName(family + ":bold");
            bold && bold->hasCharacter(normal.character))
            return {bold, normal.character};
    return normal;
}

// A choice without a face is skipped. Glyph indices belong to one face, so the index must come
// from the same face that is handed to the atlas.
void cacheGlyph(Font::Choice choice, int size) {
    if (choice.face)
        engine::ui::GlyphAtlas::current().glyph(*choice.face, choice.face->glyphIndex(choice.character),
                                                size);
}

void cacheText(const Font& font, const CacheFont& entry, int size) {
    for (char32_t character : engine::toUtf32(entry.FontGlyphsToCache)) {
        Font::Choice normal = font.faceFor(character);
        cacheGlyph(normal, size);
        if (entry.AlsoCacheBoldStyle) cacheGlyph(boldChoice(font, normal), size);
    }
}
}  // namespace

void CacheFont::describe(engine::Type<CacheFont>& type) {
    type.field<&CacheFont::TheFont>("TheFont")
        .field<&CacheFont::FontGlyphsToCache>("FontGlyphsToCache")
        .field<&CacheFont::MinSizeToCache>("MinSizeToCache")
        .field<&CacheFont::MaxSizeToCache>("MaxSizeToCache")
        .field<&CacheFont::AlsoCacheBoldStyle>("AlsoCacheBoldStyle");
}

void FontBooter::describe(engine::Type<FontBooter>& type) {
    type.field<&FontBooter::FontsToCache>("FontsToCache")
        .operation<&FontBooter::bootstrap>("bootstrap")
        .operation<&FontBooter::prepareForPause>("prepareForPause");
}

void FontBooter::bootstrap() {
    CacheFonts();
    notifications().addObserver(this, "AppLostFocus", [this] { applicationLostFocus(); });
}

// Sizes run downwards with both ends included: 20 to 22 draws 22, 21, 20. A minimum above the
// maximum draws nothing, and an entry whose font is not set is skipped.
void FontBooter::CacheFonts() {
    for (const CacheFont& entry : FontsToCache)
        if (const Font* font = entry.TheFont.get())
            for (int size = entry.MaxSizeToCache; size >= entry.MinSizeToCache; --size)
                cacheText(*font, entry, size);
}

// Until the unpause arrives, further focus losses are not heard, so one pause leads to one redraw.
void FontBooter::applicationLostFocus() {
    notifications().removeObserver(this, "AppLostFocus");
    notifications().addObserver(this, "UnpauseGameNotification", [this] { appDidReturnFromPause(); });
}

void FontBooter::appDidReturnFromPause() {
    notifications().addObserver(this, "AppLostFocus", [this] { applicationLostFocus(); });
    notifications().removeObserver(this, "UnpauseGameNotification");
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [this] { CacheFonts(); });
}

}  // namespace zorbly
