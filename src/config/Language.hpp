#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/FieldCodecs.hpp"

namespace zorbly {

/// The languages a device reports. A language's name is its text form in stored settings and in
/// the language patch's header.
enum class Language : std::int32_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

/// What each language is called and coded as.
struct LanguageFacts {
    Language language;
    std::string_view name;
    std::string_view code;         // the language code
    std::string_view culture;      // the culture its dates are written in
    std::string_view storeLocale;  // the store listing's locale; empty where there is none
};

std::span<const LanguageFacts> allLanguages();
const LanguageFacts& factsOf(Language language);
std::span<const engine::EnumName> enumNames(Language);

}  // namespace zorbly
