#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/Language.hpp"
#include "config/TextHelpers.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/DateTime.hpp"

namespace engine::ui {
class Font;
}

namespace zorbly {

enum class LocalizedLanguageDirection : std::int32_t { RightToLeft = 0, LeftToRight = 1 };

/// The culture a language writes its dates in, by its name ("en-US").
struct CultureInfo {
    std::string_view name;
    friend bool operator==(const CultureInfo&, const CultureInfo&) = default;
};

/// A language's table of texts, as the scene lists it.
struct JSONForLanguage {
    Language language = Language::English;
    engine::Ref<engine::TextAsset> jsonFile;

    static void describe(engine::Type<JSONForLanguage>& type);
};

/// The font that shows a language's own name, as the scene lists it.
struct FontForLanguage {
    Language language = Language::English;
    engine::Ref<engine::ui::Font> font;

    static void describe(engine::Type<FontForLanguage>& type);
};

/// Turns text keys into the player's language: picks the language at boot, loads its table of
/// texts, overlays the configuration's "languagePatch", and answers lookups with an English
/// fallback. Right-to-left text is shaped where it is drawn, so lookups give it in reading order.
class LocalizationController : public engine::Component {
public:
    /// Keys lower-cased; none for a value that is not a text.
    // Found by a view of the key.
    using Table =
        std::unordered_map<std::string, std::optional<std::string>, text::ExactHash, std::equal_to<>>;

    engine::Ref<engine::TextAsset> englishJSON;
    std::vector<JSONForLanguage> jsonFiles;
    /// The first is the fallback language.
    std::vector<Language> supportedLanguages{Language::English};
    std::string configID = "config";
    /// The font of every text, whatever the language; the engine's interface font when unset.
    engine::Ref<engine::ui::Font> interfaceFont;
    std::vector<FontForLanguage> fontsForLanguages;

    Language currentLanguage = Language::Afrikaans;
    Table currentLanguageDictionary;
    LocalizedLanguageDirection fontDirection = LocalizedLanguageDirection::LeftToRight;
    /// Lower-cased keys whose texts the glyph pre-cache draws, in table order: loading the current
    /// language's table lists its keys afresh, and the patch adds its own.
    std::vector<std::string> allKeys;

    static void describe(engine::Type<LocalizationController>& type);

    /// The scene's controller, or none.
    static LocalizationController* instance();

    /// The boot choice: the saved language, else the device's, else the first supported one.
    void loadConfiguration();
    std::string configurationName() const { return "localization"; }

    /// The key's text in the current language with its markup converted; empty when there is none.
    static std::string stringForKey(std::string_view key);
    /// The same, written into `into`, which keeps its room from call to call.
    static const std::string& stringForKeyInto(std::string_view key, std::string& into);
    static std::optional<std::string> stringForLowercaseKey(std::string_view lowerKey);
    /// The interface font, whatever the language.
    static const engine::ui::Font& currentFont();
    /// The font listed for a language, else the interface font.
    static const engine::ui::Font& fontForLanguage(Language language);
    /// The key's text in the given language, without falling back to English.
    static std::optional<std::string> stringForKeyInLanguage(std::string_view key, Language language);
    /// The same two searches, giving the table's own text, or none: good until the language's
    /// tables are loaded again.
    static const std::string* lowercaseText(std::string_view lowerKey);
    static const std::string* textInLanguage(std::string_view key, Language language);

    /// Stops a running glyph pre-cache, then loads the language's table.
    void setLanguage(Language language);
    /// Draws the texts of `allKeys` into the glyph atlas in the interface font, one key a frame,
    /// so the first frames that show them draw no glyphs.
    engine::Routine precacheFontGlyphs();
    void userRequestLanguageChange(Language language);
    /// Overlays "languagePatch" on the current table when it has a header and a row.
    void checkForPatch();
    static LocalizedLanguageDirection layoutDirection();
    bool languageIsSupported(Language language) const;

    static std::optional<Language> systemLanguageFromString(std::string_view name);
    static std::string_view languageCodeForSystemLanguage(Language language);
    /// The store listing's locale; none (logged) for a language without one.
    static std::optional<std::string_view> googleLangCode(Language language);
    static CultureInfo CultureForSystemLanguage(Language language);
    static CultureInfo CultureForCurrentLanguage();
    static std::string LocalizedShortDateString(engine::DateTime date);
    /// In the given language's culture, else the current one's; the newline option breaks the line
    /// after the first ", " that does not open the text.
    static std::string LocalizedLongDateString(engine::DateTime date, bool attemptNewlineAfterFirstComma,
                                               std::optional<Language> language = std::nullopt);
    /// Logs today's long date in every language, for checking the cultures by eye.
    static void ListAllCultures();

private:
    void setBootLanguage(Language language);
    void loadLanguage(Language language, Table& table);
    const engine::TextAsset* tableSource(Language language) const;
    void patchLanguage(const std::vector<std::string>& lines, Language language, Table& table);
    const Table& tableIn(Language language);
    static const Table& noTable();
    std::vector<std::string> patchLines() const;
    /// Tables built for other languages, kept until the patch or the language changes.
    std::map<Language, Table> builtTables_;
    /// From a language's name to its font, filled at boot from `fontsForLanguages`.
    std::map<std::string, engine::Ref<engine::ui::Font>, std::less<>> fontMap_;
};

}  // namespace zorbly
