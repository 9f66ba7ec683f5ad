/*
 * Finds installed fonts through Fontconfig and reads them through FreeType. Lookups by name or by
 * character ask bestMatch() for a file, check that the answer really fits, and pass it to open(),
 * which keeps one face per file, index and boldness. One Library owns the faces and remembers the
 * answers, so callers get borrowed pointers. Advances, kerning and line metrics are divided by the
 * em size, while render() works in pixels and sets the size on the shared FreeType face.
 */
#include "engine/ui/text/FontFace.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SYNTHESIS_H

#include <map>
#include <optional>
#include <unordered_map>

namespace engine::ui {

namespace {
constexpr float boldStrength = 1.0f / 24;  // ems a drawn bold adds to a glyph's width
}

struct FontFace::Native {
    FT_Face face = nullptr;
    float unitsPerEm = 1000;
    mutable std::unordered_map<std::uint32_t, float> advances;
    mutable std::unordered_map<char32_t, std::uint32_t> glyphs;
};

namespace {
/// The program's FreeType library, Fontconfig set-up and every face opened, kept for its life:
/// they are caches of installed files, not game state.
struct Library {
    FT_Library freetype = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> byFile;
    // These pointers and those in `byCharacter` borrow from `byFile`. A null one records a lookup
    // that found nothing, so it is not searched for again. The transparent comparator lets a
    // string_view be looked up without building a string.
    std::map<std::string, FontFace*, std::less<>> byName;
    std::unordered_map<char32_t, FontFace*> byCharacter;
    // Raised before each use, so ids start at 1 and each face has its own. GlyphAtlas builds its
    // keys from them.
    int lastId = 0;

    Library() {
        FT_Init_FreeType(&freetype);
        FcInit();
    }
};

Library& library() {
    static Library instance;
    return instance;
}

/// The file and face index of the font Fontconfig picks for a pattern, its family, and whether
/// the pattern asks for a bolder weight than the file has.
struct Match {
    std::string file, family;
    int index = 0;
    bool embolden = false;
};

/// A bold wish that the picked file cannot meet: the family has no bold weight.
bool wantsSyntheticBold(FcPattern* wished, FcPattern* found) {
    FcBool embolden = FcFalse;
    // Fontconfig's own rules may already ask for emboldening; only otherwise do the weights
    // decide.
    if (FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden) return true;
    // Both start as regular, so a pattern that states no weight counts as regular. With "Droid
    // Sans Fallback:bold" the wish is 200; a regular file at 80 lies below demibold (180) and gets
    // thickened, while a demibold file is taken as it is.
    int wishedWeight = FC_WEIGHT_REGULAR, foundWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(wished, FC_WEIGHT, 0, &wishedWeight);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &foundWeight);
    return wishedWeight >= FC_WEIGHT_BOLD && foundWeight < FC_WEIGHT_DEMIBOLD;
}

std::optional<Match> bestMatch(FcPattern* pattern) {
    // Both substitutions must come before FcFontMatch, which expects a pattern completed by them.
    // They change the caller's pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    std::optional<Match> match;
    FcChar8 *file = nullptr, *family = nullptr;
    int index = 0;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // `file` and `family` point into `found`, so they are copied into the match's strings
        // before that pattern is destroyed.
        match = Match{reinterpret_cast<const char*>(file), reinterpret_cast<const char*>(family), index,
                      wantsSyntheticBold(pattern, found)};
    }
    if (found) FcPatternDestroy(found);
    return match;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // Folds ASCII letters only; the bytes of other UTF-8 characters pass unchanged.
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}
}  // namespace

FontFace::~FontFace() {
    if (native_ && native_->face) FT_Done_Face(native_->face);
}

FontFace* FontFace::open(const std::string& file, int index, bool embolden) {
    Library& lib = library();
    // The bold variant needs its own slot: index 0 becomes -1 and index 2 becomes -3, which cannot
    // meet a plain index from 0 up. The reference stays valid because map nodes do not move.
    auto& slot = lib.byFile[{file, embolden ? -1 - index : index}];
    if (slot) return slot.get();
    FT_Face face = nullptr;
    // On failure the slot stays empty, so a later call for the same file tries again.
    if (FT_New_Face(lib.freetype, file.c_str(), index, &face) != 0) return nullptr;
    std::unique_ptr<FontFace> made(new FontFace());
    made->native_ = std::make_unique<Native>();
    made->native_->face = face;
    made->id_ = ++lib.lastId;
    made->family_ = face->family_name ? face->family_name : "";
    // Thickening works on outlines, so a face without them stays plain even when bold was asked
    // for.
    made->emboldened_ = embolden && FT_IS_SCALABLE(face);
    // A face without outlines may report no units per em; the fallback keeps the later divisions
    // away from zero.
    const float em = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
    made->native_->unitsPerEm = em;
    // Other faces keep the default line metrics of the class. For a scalable one, an ascender of
    // 950 units in an em of 1000 becomes 0.95.
    if (FT_IS_SCALABLE(face)) {
        made->ascender_ = static_cast<float>(face->ascender) / em;
        made->descender_ = static_cast<float>(face->descender) / em;
        made->lineHeight_ = static_cast<float>(face->height) / em;
    }
    slot = std::move(made);
    return slot.get();
}

FontFace* FontFace::byName(std::string_view fontconfigName) {
    Library& lib = library();
    if (auto known = lib.byName.find(fontconfigName); known != lib.byName.end()) return known->second;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(fontconfigName).c_str()));
    FontFace* face = nullptr;
    FcChar8* wanted = nullptr;
    if (pattern && FcPatternGetString(pattern, FC_FAMILY, 0, &wanted) == FcResultMatch) {
        // Copied before bestMatch() runs, since its substitutions may add other families to this
        // same pattern.
        const std::string family = lowered(reinterpret_cast<const char*>(wanted));
        // Fontconfig always answers with something; a stand-in of another family is no answer.
        if (const std::optional<Match> match = bestMatch(pattern); match && lowered(match->family) == family)
            face = open(match->file, match->index, match->embolden);
    }
    if (pattern) FcPatternDestroy(pattern);
    lib.byName.emplace(std::string(fontconfigName), face);
    return face;
}

FontFace* FontFace::withCharacter(char32_t character) {
    Library& lib = library();
    if (auto known = lib.byCharacter.find(character); known != lib.byCharacter.end()) return known->second;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FontFace* face = nullptr;
    if (const std::optional<Match> match = bestMatch(pattern)) {
        face = open(match->file, match->index);
        // The match is merely the closest font, so the face itself is asked whether it has the
        // character.
        if (face && !face->hasCharacter(character)) face = nullptr;
    }
    FcCharSetDestroy(set);
    FcPatternDestroy(pattern);
    lib.byCharacter.emplace(character, face);
    return face;
}

std::uint32_t FontFace::glyphIndex(char32_t character) const {
    // A missing character is cached too, as glyph 0, so each character asks FreeType once per
    // face.
    auto [it, added] = native_->glyphs.try_emplace(character, 0);
    if (added) it->second = FT_Get_Char_Index(native_->face, character);
    return it->second;
}

float FontFace::advance(std::uint32_t glyph) const {
    auto [it, added] = native_->advances.try_emplace(glyph, 0.0f);
    if (added) {
        FT_Fixed units = 0;
        FT_Get_Advance(native_->face, glyph, FT_LOAD_NO_SCALE, &units);
        // A glyph 600 units wide in an em of 1000 advances 0.6, or about 0.642 when emboldened, so
        // that thickened glyphs do not crowd each other.
        it->second = static_cast<float>(units) / native_->unitsPerEm + (emboldened_ ? boldStrength : 0.0f);
    }
    return it->second;
}

float FontFace::kerning(std::uint32_t left, std::uint32_t right) const {
    if (!FT_HAS_KERNING(native_->face)) return 0;
    FT_Vector delta{};
    // Unscaled kerning comes in font units, hence the same division by the em as for advances.
    FT_Get_Kerning(native_->face, left, right, FT_KERNING_UNSCALED, &delta);
    return static_cast<float>(delta.x) / native_->unitsPerEm;
}

GlyphBitmap FontFace::render(std::uint32_t glyph, int pixelSize) const {
    GlyphBitmap out;
    FT_Face face = native_->face;
    // A width of 0 means the same as the height. The size is set on every call because an earlier
    // one may have left the shared face at another. Any failure returns an empty bitmap, which the
    // atlas draws as nothing.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyph,
                      emboldened_ ? FT_LOAD_TARGET_LIGHT : FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return out;
    // An emboldened glyph was loaded without FT_LOAD_RENDER: its outline has to be thickened first
    // and turned into pixels afterwards.
    if (emboldened_) {
        // Thickened by a twenty-fourth of the em, the share that advance() adds too.
        FT_GlyphSlot_Embolden(face->glyph);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return out;
    }
    // This bitmap belongs to the face's glyph slot and is replaced by the next load, so its pixels
    // are copied out.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    // Source rows lie `pitch` bytes apart, which can exceed the width; the copy is packed without
    // that gap.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<std::size_t>(y) * out.width + x] = bitmap.buffer[y * bitmap.pitch + x];
    return out;
}

}  // namespace engine::ui
