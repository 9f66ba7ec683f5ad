/*
 * Picks the face that draws a character. Family names and substitutes are turned into faces and
 * code point pairs by resolve() at the first lookup, and both lookups go through it. faceFor()
 * swaps the character if a substitute names it, walks the chain in order, then tries the other
 * installed fonts. The interface font is built on first request and kept in a per-world holder.
 */
#include "engine/ui/text/Font.hpp"

#include <memory>

#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/FontFace.hpp"
#include "engine/values/Utf8.hpp"

namespace engine::ui {

ENGINE_REGISTER(Font);

void GlyphSubstitute::describe(Type<GlyphSubstitute>& type) {
    type.field<&GlyphSubstitute::from>("from").field<&GlyphSubstitute::to>("to");
}

void Font::describe(Type<Font>& type) {
    type.field<&Font::families>("families").field<&Font::substitutes>("substitutes");
}

namespace {
struct DefaultFont {
    std::unique_ptr<Font> font;
};
const PerWorld<DefaultFont> defaultFont;
}  // namespace

Font& Font::interfaceFont() {
    DefaultFont& holder = defaultFont.get();
    if (!holder.font) {
        holder.font = std::make_unique<Font>();
        holder.font->families = {"Quicksand:bold", "DejaVu Sans:bold", "Droid Sans Fallback:bold"};
        // The fire-button icons: a finger for touch, a keyboard, a cross for PlayStation pads and
        // a round button for the others.
        holder.font->substitutes = {
            {"\uFB02", "\u261D"}, {"\u00B7", "\u2328"}, {"\u00B0", "\u2715"}, {"\u2021", "\u25C9"}};
    }
    return *holder.font;
}

// Does its work once per font, so families or substitutes changed after the first lookup have no
// effect. Families that are not found are skipped, which can leave the chain empty.
void Font::resolve() const {
    if (resolved_) return;
    resolved_ = true;
    for (const std::string& name : families)
        if (const FontFace* face = FontFace::byName(name)) faces_.push_back(face);
    for (const GlyphSubstitute& s : substitutes) {
        if (s.from.empty() || s.to.empty()) continue;
        substitutions_.emplace_back(decodeUtf8(s.from, 0).character, decodeUtf8(s.to, 0).character);
    }
}

const FontFace* Font::primaryFace() const {
    resolve();
    return faces_.empty() ? nullptr : faces_.front();
}

Font::Choice Font::faceFor(char32_t character) const {
    resolve();
    // The first matching pair wins and its result is not substituted again.
    for (const auto& [from, to] : substitutions_)
        if (from == character) {
            character = to;
            break;
        }
    for (const FontFace* face : faces_)
        if (face->hasCharacter(character)) return {face, character};
    if (const FontFace* other = FontFace::withCharacter(character)) return {other, character};
    // The face is null here when no family of the chain was found.
    return {primaryFace(), character};  // its missing-glyph box
}

}  // namespace engine::ui
