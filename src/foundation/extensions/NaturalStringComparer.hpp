#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarnwick {

/// Orders texts naturally: runs of digits compare as numbers, so "item2" comes before "item10";
/// blanks are ignored. Each distinct text is split once and its parts are kept until `Dispose`.
class NaturalStringComparer {
public:
    int Compare(const std::string& x, const std::string& y);
    /// Numerically when both parts are whole numbers, else as people read text.
    static int PartCompare(std::string_view left, std::string_view right);
    void Dispose() { table_.clear(); }

private:
    const std::vector<std::string>& partsOf(const std::string& text);
    std::unordered_map<std::string, std::vector<std::string>> table_;
};

}  // namespace Tarnwick
