/*
 * Holds what is known of each language in one constant table, indexed by the enum's value. The
 * names used to read and write the enum are derived from the same table at compile time, so the
 * two cannot drift apart. The spans and references handed out point into static data and stay
 * valid for the whole run.
 */
#include "config/Language.hpp"

#include <array>

namespace zorbly {

namespace {
using L = Language;
// Rows must stand in the enum's order, since factsOf takes the row by position and does not
// compare its language: English has value 10 and is the eleventh row. A new language needs its row
// at the matching place and a larger count. Unknown must stay last, as factsOf falls back to the
// last row.
constexpr std::array<LanguageFacts, 43> facts{{
    {L::Afrikaans, "Afrikaans", "AF", "af-ZA", ""},
    {L::Arabic, "Arabic", "AR", "ar-EG", ""},
    {L::Basque, "Basque", "EU", "eu-ES", ""},
    {L::Belarusian, "Belarusian", "BE", "be-BY", ""},
    {L::Bulgarian, "Bulgarian", "BG", "bg-BG", ""},
    {L::Catalan, "Catalan", "CA", "ca-ES", ""},
    {L::Chinese, "Chinese", "ZH", "zh-CN", ""},
    {L::Czech, "Czech", "CS", "cs-CZ", ""},
    {L::Danish, "Danish", "DA", "da-DK", "da-DK"},
    {L::Dutch, "Dutch", "NL", "nl-NL", "nl-NL"},
    {L::English, "English", "EN", "en-US", "en-US"},
    {L::Estonian, "Estonian", "ET", "et-EE", ""},
    {L::Faroese, "Faroese", "FO", "fo-FO", ""},
    {L::Finnish, "Finnish", "FI", "fi-FI", "fi-FI"},
    {L::French, "French", "FR", "fr-FR", "fr-FR"},
    {L::German, "German", "DE", "de-DE", "de-DE"},
    {L::Greek, "Greek", "EL", "el-GR", "el-GR"},
    {L::Hebrew, "Hebrew", "HE", "he-IL", ""},
    {L::Hungarian, "Hungarian", "HU", "hu-HU", ""},
    {L::Icelandic, "Icelandic", "IS", "is-IS", ""},
    {L::Indonesian, "Indonesian", "ID", "id-ID", "id"},
    {L::Italian, "Italian", "IT", "it-IT", "it-IT"},
    {L::Japanese, "Japanese", "JA", "ja-JP", "ja-JP"},
    {L::Korean, "Korean", "KO", "ko-KR", "ko-KR"},
    {L::Latvian, "Latvian", "LV", "lv-LV", ""},
    {L::Lithuanian, "Lithuanian", "LT", "lt-LT", ""},
    {L::Norwegian, "Norwegian", "NO", "nb-NO", "no-NO"},
    {L::Polish, "Polish", "PL", "pl-PL", ""},
    {L::Portuguese, "Portuguese", "PT-BR", "pt-BR", "pt-BR"},
    {L::Romanian, "Romanian", "RO", "ro-RO", ""},
    {L::Russian, "Russian", "RU", "ru-RU", "ru-RU"},
    {L::SerboCroatian, "SerboCroatian", "SH", "en-US", ""},
    {L::Slovak, "Slovak", "SK", "sk-SK", ""},
    {L::Slovenian, "Slovenian", "SL", "sl-SI", ""},
    {L::Spanish, "Spanish", "ES", "es-MX", "es-ES"},
    {L::Swedish, "Swedish", "SV", "sv-SE", "sv-SE"},
    {L::Thai, "Thai", "TH", "th-TH", "th"},
    {L::Turkish, "Turkish", "TR", "tr-TR", "tr"},
    {L::Ukrainian, "Ukrainian", "UK", "uk-UA", ""},
    {L::Vietnamese, "Vietnamese", "VI", "vi-VN", "vi"},
    {L::ChineseSimplified, "ChineseSimplified", "ZH-CN", "zh-CN", "zh-CN"},
    {L::ChineseTraditional, "ChineseTraditional", "ZH-TW", "zh-TW", "zh-TW"},
    {L::Unknown, "Unknown", "N", "en-US", ""},
}};

// The value comes from the row's own language field, not from its position.
constexpr std::array<engine::EnumName, facts.size()> names = [] {
    std::array<engine::EnumName, facts.size()> made{};
    for (std::size_t i = 0; i < facts.size(); ++i)
        made[i] = {facts[i].name, static_cast<int>(facts[i].language)};
    return made;
}();
}  // namespace

std::span<const LanguageFacts> allLanguages() { return facts; }

// Values outside the table give the Unknown row. A negative one is covered as well: cast to an
// unsigned size, -1 becomes the largest index and fails the same test.
const LanguageFacts& factsOf(Language language) {
    auto index = static_cast<std::size_t>(language);
    return index < facts.size() ? facts[index] : facts.back();
}

// The argument only picks the overload; its value is not used.
std::span<const engine::EnumName> enumNames(Language) { return names; }

}  // namespace zorbly
