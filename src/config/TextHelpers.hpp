#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/AsciiCase.hpp"

namespace zorbly::text {

// Names, keys and command lines compare in ASCII case.
using Tarnwick::AsciiCase::equalsIgnoringCase;
using Tarnwick::AsciiCase::lower;
using Tarnwick::AsciiCase::lowered;

bool isBlank(char c);
/// `text` lower-cased into `into`, which keeps its room from call to call: a key for a look-up
/// built without allocating once warm.
const std::string& lowerInto(std::string_view text, std::string& into);
std::string_view trim(std::string_view text);
bool contains(std::string_view text, std::string_view part);
/// Every occurrence of `from` replaced by `to`, left to right.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The same, written into `into` (not `text`'s own), which keeps its room from call to call.
const std::string& replaceAllInto(std::string_view text, std::string_view from, std::string_view to,
                                  std::string& into);
/// Pieces between every `separator`, empty ones kept.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The same, written over the texts of `into`, whose texts keep their room from call to call.
const std::vector<std::string>& splitInto(std::string_view text, std::string_view separator,
                                          std::vector<std::string>& into);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Hash and equality for maps whose keys compare without regard to (ASCII) case, looked up by
/// `std::string_view` without building a key.
struct CaseInsensitiveHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoringCase(a, b); }
};
/// Order for maps whose keys are stored lower-cased: on them the same as `std::less`, and a key in
/// any case is found by `std::string_view` without building a lower-cased copy.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
/// Hash for maps of exact keys looked up by `std::string_view`.
struct ExactHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace zorbly::text
