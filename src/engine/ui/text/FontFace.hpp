#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// A glyph drawn at one pixel size: coverage, one byte a pixel, top row first, and where it
/// stands from the pen on the baseline, in pixels (y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file, read through FreeType: which characters it has, their advances and
/// the face's line metrics, all in ems (so a layout is the same at every scale), and its glyphs
/// drawn at any pixel size. Faces are shared by the whole program and live until it ends; main
/// thread only.
class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// The face of a font file, opened once (once more drawn bold when `embolden`, for a family
    /// without a bold weight). None when the file cannot be read as a font.
    static FontFace* open(const std::string& file, int index = 0, bool embolden = false);
    /// The face Fontconfig picks for a name ("Quicksand:bold", "Droid Sans Fallback"), or none
    /// when no installed family answers to it. A bold wish that the family has no weight for
    /// gives its regular face drawn bold.
    static FontFace* byName(std::string_view fontconfigName);
    /// An installed face that has the character, for characters no font of a chain has; none
    /// when no installed font has it.
    static FontFace* withCharacter(char32_t character);

    const std::string& family() const { return family_; }
    /// Drawn thicker than its file, standing in for a bold weight.
    bool emboldened() const { return emboldened_; }
    int id() const { return id_; }
    /// The glyph of a character, 0 when the face has none.
    std::uint32_t glyphIndex(char32_t character) const;
    bool hasCharacter(char32_t character) const { return glyphIndex(character) != 0; }
    float advance(std::uint32_t glyph) const;  // ems
    float kerning(std::uint32_t left, std::uint32_t right) const;
    float ascender() const { return ascender_; }    // ems above the baseline
    float descender() const { return descender_; }  // ems, negative below it
    float lineHeight() const { return lineHeight_; }

    /// The glyph's coverage at `pixelSize` pixels to the em.
    GlyphBitmap render(std::uint32_t glyph, int pixelSize) const;

private:
    FontFace() = default;
    struct Native;
    std::unique_ptr<Native> native_;
    std::string family_;
    int id_ = 0;
    bool emboldened_ = false;
    float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
};

}  // namespace engine::ui
