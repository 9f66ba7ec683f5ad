#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// Logical text in display order for a renderer that only draws left to right: Arabic letters
/// in their joined presentation forms, the characters of right-to-left runs reversed (runs of
/// Latin letters and of digits keep their order), brackets not mirrored, and the digits 0-9 as
/// Arabic-Indic digits. So "<br>" comes back as ">br<" and "<1>" as ">١<".
std::string shapeRightToLeft(std::string_view logical);

/// Whether logical text holds right-to-left letters (not the presentation forms of text that is
/// already in display order).
bool hasRightToLeft(std::u32string_view text);

/// Arabic letters joined into their presentation forms, in logical order. A lam-alef pair becomes
/// one ligature, so `sources` tells, for each character out, the index of the first one in.
std::u32string shapeArabicLetters(std::u32string_view logical, std::vector<std::size_t>& sources);
void shapeArabicLetters(std::u32string_view logical, std::u32string& out, std::vector<std::size_t>& sources);

/// The embedding level of each character of a logical paragraph (joined forms count as Arabic):
/// even left to right, odd right to left, its direction taken from its first strong character.
std::vector<std::uint8_t> bidiLevels(std::u32string_view paragraph);
void bidiLevels(std::u32string_view paragraph, std::vector<std::uint8_t>& levels);

/// The order in which to draw characters of one line, left to right, from their levels.
std::vector<std::size_t> visualOrder(std::span<const std::uint8_t> levels);
void visualOrder(std::span<const std::uint8_t> levels, std::vector<std::size_t>& order);

/// The mirror image of a bracket or similar character, for right-to-left runs; itself otherwise.
char32_t mirroredCharacter(char32_t character);

/// Where lines may break: for each character, whether a line may start at it.
std::vector<bool> lineBreakOpportunities(std::u32string_view text);
void lineBreakOpportunities(std::u32string_view text, std::vector<bool>& breaks);

/// Where the phrases of Japanese begin, for each character: a word of the dictionary that is not
/// kana alone ending the word before it (a particle, an inflection, "ご" before "ほうび"), so that
/// "今日のごほうびが" and "届いています" are each one phrase. Outside Japanese every character may
/// begin one.
void japanesePhraseStarts(std::u32string_view text, std::vector<bool>& starts);

// The forms that fill a list the caller keeps, replacing what it held, allocate nothing once the
// list has room: the interface lays texts out again whenever a counter changes.

}  // namespace engine::ui
