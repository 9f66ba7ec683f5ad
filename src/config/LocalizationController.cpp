/*
 * Chooses the game's language, loads its texts and answers look-ups by key. The current language
 * has its own table, while tables for other languages are built on demand and kept until
 * checkForPatch drops them. Loading fills a table from JSON, and rows of the "languagePatch"
 * script are then laid over it. A look-up tries the desktop variant of a key before the plain one,
 * and the current language before English. Keys are stored in lower case, so a caller of the
 * lower-case look-ups must pass them that way.
 */
#include "config/LocalizationController.hpp"

#include <algorithm>

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SceneSingleton.hpp"
#include "config/TextHelpers.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/FontFace.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"
#include "engine/values/CultureDates.hpp"
#include "engine/values/Utf8.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

ENGINE_REGISTER(LocalizationController);

namespace {
engine::PerWorld<engine::Ref<LocalizationController>> sharedInstance;

// The language is stored by its name, such as "German", which systemLanguageFromString reads back
// at the next start.
constexpr std::string_view savedLanguage = "VANTOR_PLAYER_LANGUAGE";
// On desktop editions "play" is first looked up as "play__desktop". The suffix is in lower case
// itself, so it can be added to a lowered key as it is.
constexpr std::string_view desktopSuffix = "__desktop";
constexpr std::string_view lineSeparator = "\n";
/// The size at which the pre-cache draws glyphs: that of a text that sets none.
constexpr int defaultGlyphSize = 32;

std::string_view nameOf(Language language) { return factsOf(language).name; }

// Null covers both a missing key and a key stored without text. The result points into the table
// and must not outlive the entry.
const std::string* lookUp(const LocalizationController::Table& table, std::string_view lowerKey) {
    auto found = table.find(lowerKey);
    return found == table.end() || !found->second ? nullptr : &*found->second;
}

// The copy stays good when the table is later cleared or patched.
std::optional<std::string> copyOf(const std::string* text) {
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// An empty desktop text counts as missing, so the plain key still gets its turn.
bool nonEmpty(const std::string* text) { return text && !text->empty(); }

/// A key put together on the stack: a search runs inside another one when the language's observers
/// look texts up as they hear of a look-up, so each needs its own. Only a key longer than any of
/// the tables' takes the heap.
class KeyText {
public:
    explicit KeyText(std::string_view text, std::string_view suffix = {}, bool lowered = false) {
        const std::size_t size = text.size() + suffix.size();
        char* out = inline_;
        // Up to 112 bytes fit inline; from 113 the heap string is used. No terminating zero is
        // written, so the key can be read only through its view.
        if (size > sizeof inline_) {
            heap_.resize(size);
            out = heap_.data();
        }
        std::copy(text.begin(), text.end(), out);
        std::copy(suffix.begin(), suffix.end(), out + text.size());
        // Runs after both parts are in place, so it lowers the suffix as well.
        if (lowered)
            for (std::size_t i = 0; i < size; ++i) out[i] = Tarnwick::AsciiCase::lower(out[i]);
        view_ = std::string_view(out, size);
    }
    // A copied object would carry a view into the source's buffer, which may be gone by then.
    KeyText(const KeyText&) = delete;
    KeyText& operator=(const KeyText&) = delete;
    std::string_view view() const { return view_; }

private:
    char inline_[112];
    std::string heap_;
    std::string_view view_;
};
}  // namespace

void JSONForLanguage::describe(engine::Type<JSONForLanguage>& type) {
    type.field<&JSONForLanguage::language>("language")
        .field<&JSONForLanguage::jsonFile>("jsonFile", engine::required);
}

void FontForLanguage::describe(engine::Type<FontForLanguage>& type) {
    type.field<&FontForLanguage::language>("language")
        .field<&FontForLanguage::font>("font", engine::required);
}

void LocalizationController::describe(engine::Type<LocalizationController>& type) {
    type.field<&LocalizationController::englishJSON>("englishJSON", engine::required)
        .field<&LocalizationController::jsonFiles>("jsonFiles")
        .field<&LocalizationController::supportedLanguages>("supportedLanguages")
        .field<&LocalizationController::configID>("configID")
        .field<&LocalizationController::interfaceFont>("interfaceFont")
        .field<&LocalizationController::fontsForLanguages>("fontsForLanguages");
}

LocalizationController* LocalizationController::instance() { return sceneSingleton(sharedInstance, ""); }

// Tries the saved language, then the device's, then the first supported one. With German and
// English supported, in that order, and nothing saved, a French device gets German.
void LocalizationController::loadConfiguration() {
    // The font map is filled before a language is set, because setting one posts
    // "LanguageDidChange" and an observer may ask for a font. If a language is listed twice, the
    // later entry wins.
    for (const FontForLanguage& entry : fontsForLanguages) {
        Tarnwick::VDebug::Log("font map: " + std::string(nameOf(entry.language)));
        fontMap_.insert_or_assign(std::string(nameOf(entry.language)), entry.font);
    }
    engine::StoredSettings& settings = *engine::World::current().platform().settings;
    std::string previous = settings.getString(std::string(savedLanguage));
    Tarnwick::VDebug::LogYellow("[LOCALIZATION] try load previousLanguage (" + previous + ")");
    if (!previous.empty()) {
        auto saved = systemLanguageFromString(previous);
        // A saved name must both be known and still be supported; otherwise the choice starts
        // again from the device.
        if (saved && languageIsSupported(*saved)) return setBootLanguage(*saved);
        Tarnwick::VDebug::LogError("[LOCALIZATION] Previous language no longer supported");
    }
    Language device = systemLanguageFromString(engine::World::current().platform().device.language)
                          .value_or(Language::Unknown);
    // Plain Chinese is narrowed before the support check, so the list needs ChineseSimplified for
    // such a device to match.
    if (device == Language::Chinese) device = Language::ChineseSimplified;
    Tarnwick::VDebug::LogYellow("[LOCALIZATION] try load language again " + std::string(nameOf(device)));
    if (!languageIsSupported(device))
        device = supportedLanguages.empty() ? Language::English : supportedLanguages.front();
    setBootLanguage(device);
}

// The order matters: setLanguage stops all routines and refills allKeys, so a pre-cache started
// before it would be stopped at once.
void LocalizationController::setBootLanguage(Language language) {
    setLanguage(language);
    startRoutine(precacheFontGlyphs());
}

const engine::ui::Font& LocalizationController::currentFont() {
    LocalizationController* controller = instance();
    if (controller && controller->interfaceFont) return *controller->interfaceFont;
    return engine::ui::Font::interfaceFont();
}

// A language without an entry, or with an entry whose font is not set, uses the current font.
const engine::ui::Font& LocalizationController::fontForLanguage(Language language) {
    if (LocalizationController* controller = instance()) {
        auto found = controller->fontMap_.find(nameOf(language));
        if (found != controller->fontMap_.end() && found->second) return *found->second;
    }
    return currentFont();
}

// Handles one key per frame to spread the cost: 600 keys take 600 frames, about ten seconds at 60
// frames a second.
engine::Routine LocalizationController::precacheFontGlyphs() {
    const engine::ui::Font& font = currentFont();
    // An index is used because a patch may add to allKeys between frames. That could invalidate an
    // iterator, while the size is read afresh at each step.
    for (std::size_t i = 0; i < allKeys.size(); ++i) {
        // The text is read in place, before the frame ends.
        const KeyText key(allKeys[i]);
        const std::string* text = lowercaseText(key.view());
        const std::string_view characters = text ? std::string_view(*text) : std::string_view();
        for (std::size_t at = 0; at < characters.size();) {
            const engine::Decoded decoded = engine::decodeUtf8(characters, at);
            // Steps by whole characters: "é" takes two bytes in UTF-8 and moves the position by 2.
            at += decoded.length;
            engine::ui::Font::Choice choice = font.faceFor(decoded.character);
            if (choice.face)
                engine::ui::GlyphAtlas::current().glyph(
                    *choice.face, choice.face->glyphIndex(choice.character), defaultGlyphSize);
        }
        co_await engine::nextFrame();
    }
}

void LocalizationController::setLanguage(Language language) {
    Tarnwick::VDebug::LogPink("SET LANGUAGE: " + std::string(nameOf(language)));
    // Stops the glyph pre-cache before loadLanguage clears the key list that it walks.
    stopAllRoutines();
    // Set before the load, so that whoever hears "LanguageDidChange" already finds the new
    // language here.
    currentLanguage = language;
    engine::World::current().platform().settings->setString(std::string(savedLanguage),
                                                            std::string(nameOf(language)));
    loadLanguage(language, currentLanguageDictionary);
    fontDirection = language == Language::Arabic ? LocalizedLanguageDirection::RightToLeft
                                                 : LocalizedLanguageDirection::LeftToRight;
}

// setLanguage loads the plain table only, so the patch has to be laid over it again.
void LocalizationController::userRequestLanguageChange(Language language) {
    setLanguage(language);
    checkForPatch();
}

// Kept tables may hold rows of an earlier patch, so they are dropped and rebuilt at their next
// use. The current table is patched in place.
void LocalizationController::checkForPatch() {
    builtTables_.clear();
    std::vector<std::string> lines = patchLines();
    // The first line is the header, so fewer than two lines hold nothing to apply.
    if (lines.size() >= 2) patchLanguage(lines, currentLanguage, currentLanguageDictionary);
}

std::vector<std::string> LocalizationController::patchLines() const {
    ConfigurationController* configuration = ConfigurationController::instance();
    return configuration ? *configuration->scriptWithName("languagePatch") : std::vector<std::string>{};
}

// An unsupported language leaves the table as it was and posts nothing. Otherwise the old contents
// are replaced completely.
void LocalizationController::loadLanguage(Language language, Table& table) {
    if (!languageIsSupported(language)) return Tarnwick::VDebug::LogError("Language not supported!");
    table.clear();
    // allKeys belongs to the current table alone. The address tells the tables apart, so one being
    // built for another language leaves the list as it is.
    if (&table == &currentLanguageDictionary) allKeys.clear();
    const engine::TextAsset* source = tableSource(language);
    // Without a source an empty object is parsed, which gives an empty table.
    Tarnwick::JsonValue decoded = Tarnwick::GenericsJSONParser::JsonDecode(source ? source->text() : "{}");
    for (const auto& [name, value] : decoded.asObject()) {
        bool isText = value.kind() == Tarnwick::JsonValue::Kind::text;
        // Names that differ only in case fall together: "Play" and "PLAY" become one entry, and
        // the one met later wins.
        std::string key = text::lowered(name);
        if (&table == &currentLanguageDictionary) allKeys.push_back(key);
        // A value that is not text is stored as none. The key then still exists, which keeps
        // lowercaseText from going on to English for it.
        table.insert_or_assign(std::move(key), isText ? std::optional(value.asText()) : std::nullopt);
    }
    Tarnwick::NotificationServer::instance().postNotification("LanguageDidChange");
}

// The first entry for the language counts. If its file is not set, English is used and later
// entries are not tried.
const engine::TextAsset* LocalizationController::tableSource(Language language) const {
    if (language == Language::English) return englishJSON.get();
    auto file = std::ranges::find(jsonFiles, language, &JSONForLanguage::language);
    if (file != jsonFiles.end() && file->jsonFile) return file->jsonFile.get();
    Tarnwick::VDebug::LogYellow("CANNOT FIND A FILE FOR LANGUAGE: " + std::string(nameOf(language)));
    Tarnwick::VDebug::LogYellow("FALLING BACK TO ENGLISH");
    return englishJSON.get();
}

// Lines are tab-separated: the key first, then one column per language. With the header cells
// "key", "English", "German", German has index 2, and a row "Play", "Play", "Spielen" sets "play"
// to "Spielen".
void LocalizationController::patchLanguage(const std::vector<std::string>& lines, Language language,
                                           Table& table) {
    if (!languageIsSupported(language)) return Tarnwick::VDebug::LogError("Language not supported!");
    std::vector<std::string> header = text::split(lines.front(), "\t");
    // The search starts at the second cell because the first heads the key column.
    auto column = std::find_if(header.begin() + 1, header.end(), [&](const std::string& cell) {
        return text::equalsIgnoringCase(cell, nameOf(language));
    });
    // A patch without the language falls back to its English column, so English texts then replace
    // the loaded ones. Without that column too, nothing changes.
    if (column == header.end()) {
        Tarnwick::VDebug::LogGreen("CANNOT FIND LANGUAGE! " + std::string(nameOf(language)));
        column = std::find_if(header.begin() + 1, header.end(), [](const std::string& cell) {
            return text::equalsIgnoringCase(cell, "english");
        });
        if (column == header.end()) return;
    }
    const auto index = static_cast<std::size_t>(column - header.begin());
    for (const std::string& line : lines) {
        std::vector<std::string> cells = text::split(line, "\t");
        // A row too short to reach the column keeps the loaded text for its key.
        if (line.empty() || cells.size() <= index) continue;
        std::string key = text::lowered(cells[0]);
        if (&table == &currentLanguageDictionary) allKeys.push_back(key);
        table.insert_or_assign(std::move(key), cells[index]);
    }
}

// Callers get a reference, so the empty table must outlive the call.
const LocalizationController::Table& LocalizationController::noTable() {
    static const Table none;
    return none;
}

const LocalizationController::Table& LocalizationController::tableIn(Language language) {
    // Built tables are kept, but every lookup still tells the language's observers, as a fresh
    // load would.
    auto built = builtTables_.find(language);
    if (built != builtTables_.end()) {
        Tarnwick::NotificationServer::instance().postNotification("LanguageDidChange");
        return built->second;
    }
    // Built in a local table, because observers told during the load may make look-ups of their
    // own that add to builtTables_.
    Table table;
    // The load posts "LanguageDidChange" itself, so this path needs no post of its own.
    loadLanguage(language, table);
    std::vector<std::string> lines = patchLines();
    if (lines.size() >= 2) patchLanguage(lines, language, table);
    // Nothing is kept for an unsupported language, so each look-up in it comes back here and finds
    // no text.
    if (!languageIsSupported(language)) return noTable();
    // The reference is to the stored table; the local one has been moved from. It ends when
    // checkForPatch clears the tables.
    return builtTables_.insert_or_assign(language, std::move(table)).first->second;
}

std::string LocalizationController::stringForKey(std::string_view key) {
    std::string text;
    stringForKeyInto(key, text);
    return text;
}

// A missing key leaves the buffer empty, so the result alone does not tell it from an empty text.
// The key must not be a view of the buffer, which is cleared before the key is read.
const std::string& LocalizationController::stringForKeyInto(std::string_view key, std::string& into) {
    into.clear();
    const KeyText lowerKey(key, {}, true);
    const std::string* found = lowercaseText(lowerKey.view());
    if (!found) return into;
    text::replaceAllInto(*found, "<br>", lineSeparator, into);
    LocalizationController* self = instance();
    // Arabic texts lose their gold marks. The first pass writes to a second buffer and the second
    // pass writes back; the extra buffer is kept per thread, so its memory can be reused.
    if (self && self->currentLanguage == Language::Arabic) {
        thread_local std::string plain;
        text::replaceAllInto(into, "<goldopen>", "", plain);
        text::replaceAllInto(plain, "<goldclose>", "", into);
    }
    return into;
}

// Gives the stored text as it is, with its break and gold marks, and none where stringForKey would
// give an empty string.
std::optional<std::string> LocalizationController::stringForLowercaseKey(std::string_view lowerKey) {
    return copyOf(lowercaseText(lowerKey));
}

std::optional<std::string> LocalizationController::stringForKeyInLanguage(std::string_view key,
                                                                          Language language) {
    return copyOf(textInLanguage(key, language));
}

// The desktop key goes through the whole search, English included, before the plain key is tried.
// So an English "play__desktop" comes before the current language's "play".
const std::string* LocalizationController::lowercaseText(std::string_view lowerKey) {
    LocalizationController* self = instance();
    if (!self) return nullptr;
    // The suffix test ends the recursion: a key that already carries the suffix is not extended
    // again.
    if (EnvironmentController::isPCversion() && !lowerKey.ends_with(desktopSuffix)) {
        const KeyText desktopKey(lowerKey, desktopSuffix);
        // The result points into a table, not into the key on the stack, so it may be returned.
        if (const std::string* desktop = lowercaseText(desktopKey.view()); nonEmpty(desktop)) return desktop;
    }
    auto found = self->currentLanguageDictionary.find(lowerKey);
    // A key that exists without text ends the search here.
    if (found != self->currentLanguageDictionary.end()) return found->second ? &*found->second : nullptr;
    // In a development build a missing translation stays missing instead of showing as English.
    if (EnvironmentController::boolForKey("developmentBuild")) return nullptr;
    return textInLanguage(lowerKey, Language::English);
}

// Lowers the key itself, so any case may be passed. It looks in the given language alone, with no
// step to English. On desktop one call may search twice, and each search of a supported language
// posts "LanguageDidChange".
const std::string* LocalizationController::textInLanguage(std::string_view key, Language language) {
    LocalizationController* self = instance();
    if (!self) return nullptr;
    const KeyText lowerKey(key, {}, true);
    if (EnvironmentController::isPCversion() && !lowerKey.view().ends_with(desktopSuffix)) {
        const KeyText desktopKey(lowerKey.view(), desktopSuffix);
        if (const std::string* desktop = textInLanguage(desktopKey.view(), language); nonEmpty(desktop))
            return desktop;
    }
    return lookUp(self->tableIn(language), lowerKey.view());
}

LocalizedLanguageDirection LocalizationController::layoutDirection() {
    LocalizationController* self = instance();
    return self ? self->fontDirection : LocalizedLanguageDirection::LeftToRight;
}

bool LocalizationController::languageIsSupported(Language language) const {
    return std::ranges::find(supportedLanguages, language) != supportedLanguages.end();
}

// The name must match exactly, case included: "German" is found, "german" is not. Patch headers
// are compared without regard to case.
std::optional<Language> LocalizationController::systemLanguageFromString(std::string_view name) {
    for (const LanguageFacts& facts : allLanguages())
        if (facts.name == name) return facts.language;
    return std::nullopt;
}

std::string_view LocalizationController::languageCodeForSystemLanguage(Language language) {
    return factsOf(language).code;
}

// A language without a store locale, such as Polish, is logged and gives none, so a caller can
// tell it from a real code.
std::optional<std::string_view> LocalizationController::googleLangCode(Language language) {
    std::string_view locale = factsOf(language).storeLocale;
    if (!locale.empty()) return locale;
    Tarnwick::VDebug::Log("LOOKING FOR: " + std::string(nameOf(language)));
    return std::nullopt;
}

CultureInfo LocalizationController::CultureForSystemLanguage(Language language) {
    return {factsOf(language).culture};
}

// Without a controller, dates are written the English way.
CultureInfo LocalizationController::CultureForCurrentLanguage() {
    LocalizationController* self = instance();
    return CultureForSystemLanguage(self ? self->currentLanguage : Language::English);
}

std::string LocalizationController::LocalizedShortDateString(engine::DateTime date) {
    return engine::culture::shortDate(date, CultureForCurrentLanguage().name);
}

std::string LocalizationController::LocalizedLongDateString(engine::DateTime date,
                                                            bool attemptNewlineAfterFirstComma,
                                                            std::optional<Language> language) {
    // A given language takes the place of the current one for this call only; nothing is stored.
    CultureInfo culture = language ? CultureForSystemLanguage(*language) : CultureForCurrentLanguage();
    std::string text = engine::culture::longDate(date, culture.name);
    // Only the first comma followed by a space is replaced, and one at the very start is passed
    // over. "Monday, June 3, 2024" breaks after "Monday,", and the space goes. A text without such
    // a comma is left whole.
    std::size_t comma = text.find(", ", 1);
    if (attemptNewlineAfterFirstComma && comma != std::string::npos) text.replace(comma, 2, ",\n");
    return text;
}

void LocalizationController::ListAllCultures() {
    // The time is read once, so the logged lines all show the same date.
    engine::DateTime today = engine::World::current().platform().clock->localNow();
    for (const LanguageFacts& facts : allLanguages())
        Tarnwick::VDebug::Log(std::string(facts.name) + ": " +
                              LocalizedLongDateString(today, false, facts.language));
}

}  // namespace zorbly
