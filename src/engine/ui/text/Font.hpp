#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

class FontFace;

/// A character that a font draws with another one's glyph: how the interface font shows button
/// icons at the code points its texts use for them.
struct GlyphSubstitute {
    std::string from;  // one character
    std::string to;    // one character

    static void describe(Type<GlyphSubstitute>& type);
};

/// A font for texts: a chain of installed families, each a Fontconfig name ("Quicksand:bold"),
/// asked in order for every character, then any installed font that has it. A language gets its
/// own font by putting its families first.
///
///     { "type": "Font", "families": ["Droid Sans Fallback", "Quicksand:bold"] }
class Font : public Asset {
public:
    std::vector<std::string> families;
    std::vector<GlyphSubstitute> substitutes;

    /// The interface's own font when a text names none: rounded bold Latin, then the families
    /// that cover Arabic and Japanese, with the fire-button icons.
    static Font& interfaceFont();

    /// The face that draws a character (after substitution), and the character it draws.
    struct Choice {
        const FontFace* face = nullptr;
        char32_t character = 0;
    };
    Choice faceFor(char32_t character) const;
    /// The first face of the chain that is installed, for line metrics; none when none is.
    const FontFace* primaryFace() const;

    static void describe(Type<Font>& type);

private:
    void resolve() const;
    mutable bool resolved_ = false;
    mutable std::vector<const FontFace*> faces_;
    mutable std::vector<std::pair<char32_t, char32_t>> substitutions_;
};

}  // namespace engine::ui
