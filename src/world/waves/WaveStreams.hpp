#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

class PRNG;

/// The deterministic stream of a key, so that a dated daily mission draws the same for everybody.
PRNG& streamForKey(std::string_view key);
/// One draw of an index in [0, count) from that stream; 0 for an empty range.
int drawIndex(std::string_view key, int count);
/// Lists in their text form: each item in double quotes, separated by commas, in square brackets.
std::string listForm(const std::vector<std::string>& items);

}  // namespace zorbly
