/*
 * Holds the part of tag selection that needs no template: field registration, digit stripping and
 * the match test run on records for a rule.
 */
#include "config/TagUtils.hpp"

#include <cctype>

namespace zorbly {

void TagConstraints::describe(engine::Type<TagConstraints>& type) {
    type.field<&TagConstraints::prerequisiteTags>("prerequisiteTags")
        .field<&TagConstraints::min>("min")
        .field<&TagConstraints::max>("max");
}

std::string TagUtils::StripNumbers(std::string_view text) {
    std::string stripped;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) stripped += c;
    return stripped;
}

bool TagUtils::MatchesTags(const ITagged& item, const TagConstraints& constraints) {
    // A rule without prerequisite tags matches any record, and a record's own name counts as one
    // of its tags.
    return std::ranges::all_of(constraints.prerequisiteTags, [&](const std::string& tag) {
        return hasTag(item, tag) || tag == item.name();
    });
}

}  // namespace zorbly
