#pragma once
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Type.hpp"

namespace zorbly {

/// A content record that can be selected by tag: objectives, game modifiers, modifier packs.
class ITagged {
public:
    virtual ~ITagged() = default;
    virtual const std::vector<std::string>& Tags() const = 0;
    /// The weight in a weighted pick; 0 or more.
    virtual float Chance() const = 0;
    virtual const std::string& name() const = 0;
};

/// One selection rule: records that carry every prerequisite tag, from `min` to `max` of them.
struct TagConstraints {
    std::vector<std::string> prerequisiteTags;
    int min = 1;
    int max = 1;

    static void describe(engine::Type<TagConstraints>& type);
};

/// Selects tagged records: by tags, by rules, at most one per exclusive tag, by weight. Every draw
/// comes from the random stream given (anything with `range(float, float)` and `range(int, int)`,
/// the upper int bound excluded), so a seeded stream gives the same selection.
class TagUtils {
public:
    /// The text without its digits: "objective12b" gives "objectiveb".
    static std::string StripNumbers(std::string_view text);

    /// An index drawn by weight; -1 for no weights.
    template <class R>
    static int IntForGivenProbabilities(std::span<const float> chances, R& random);
    static bool MatchesTags(const ITagged& item, const TagConstraints& constraints);
    /// Swaps every position with one drawn from the whole list.
    template <class X, class R>
    static void Shuffle(std::vector<X>& list, R& random);
    /// A record drawn by `Chance`; none for an empty list.
    template <class T, class R>
    static T* WeightedRandomElement(const std::vector<T*>& items, R& random);
    /// The records that carry all the tags, at most one per exclusive tag, in random order. The
    /// exclusive tags are shuffled in place.
    template <class T, class R>
    static std::vector<T*> RandomTaggedForCriteria(const std::vector<T*>& collection,
                                                   std::span<const std::string> tags,
                                                   std::vector<std::string>& exclusiveTags, R& random);
    /// Records picked rule by rule, at most one per exclusive tag, in random order.
    template <class T, class R>
    static std::vector<T*> RandomTaggedForCriteria(const std::vector<T*>& collection,
                                                   std::span<const TagConstraints> tagConstraints,
                                                   std::span<const std::string> exclusiveTags, R& random);

private:
    static bool hasTag(const ITagged& item, std::string_view tag) {
        return std::ranges::find(item.Tags(), tag) != item.Tags().end();
    }
    template <class T, class R>
    static void keepOnePerTag(std::vector<T*>& result, std::vector<std::string>& exclusiveTags, R& random);
    template <class T, class R>
    static void pickForRule(const std::vector<T*>& collection, const TagConstraints& rule,
                            std::vector<T*>& result, R& random);
};

template <class R>
int TagUtils::IntForGivenProbabilities(std::span<const float> chances, R& random) {
    float sum = 0;
    for (float chance : chances) sum += chance;
    float draw = random.range(0.0f, sum);
    if (draw < 0 || chances.empty()) return -1;
    float running = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        running += chances[i];
        if (running > draw) return static_cast<int>(i);
    }
    return static_cast<int>(chances.size()) - 1;
}

template <class X, class R>
void TagUtils::Shuffle(std::vector<X>& list, R& random) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[random.range(0, count)]);
}

template <class T, class R>
T* TagUtils::WeightedRandomElement(const std::vector<T*>& items, R& random) {
    if (items.empty()) return nullptr;
    float sum = 0;
    for (const T* item : items) sum += item->Chance();
    float draw = random.range(0.0f, sum);
    float running = 0;
    for (T* item : items) {
        running += item->Chance();
        if (running > draw) return item;
    }
    return items.back();
}

template <class T, class R>
void TagUtils::keepOnePerTag(std::vector<T*>& result, std::vector<std::string>& exclusiveTags, R& random) {
    Shuffle(exclusiveTags, random);
    for (const std::string& tag : exclusiveTags) {
        auto first = std::ranges::find_if(result, [&](const T* item) { return hasTag(*item, tag); });
        if (first == result.end()) continue;
        const T* kept = *first;
        std::erase_if(result, [&](const T* item) { return item != kept && hasTag(*item, tag); });
    }
}

template <class T, class R>
std::vector<T*> TagUtils::RandomTaggedForCriteria(const std::vector<T*>& collection,
                                                  std::span<const std::string> tags,
                                                  std::vector<std::string>& exclusiveTags, R& random) {
    std::vector<T*> result;
    for (T* item : collection)
        if (std::ranges::all_of(tags, [&](const std::string& tag) { return hasTag(*item, tag); }))
            result.push_back(item);
    Shuffle(result, random);
    if (!exclusiveTags.empty()) keepOnePerTag(result, exclusiveTags, random);
    Shuffle(result, random);
    return result;
}

template <class T, class R>
void TagUtils::pickForRule(const std::vector<T*>& collection, const TagConstraints& rule,
                           std::vector<T*>& result, R& random) {
    int count = random.range(rule.min, rule.max + 1);
    std::vector<T*> candidates;
    for (T* item : collection) {
        if (!MatchesTags(*item, rule)) continue;
        if (std::ranges::find(result, item) != result.end())
            --count;
        else
            candidates.push_back(item);
    }
    for (; count > 0 && !candidates.empty(); --count) {
        T* picked = WeightedRandomElement(candidates, random);
        std::erase(candidates, picked);
        result.push_back(picked);
    }
}

template <class T, class R>
std::vector<T*> TagUtils::RandomTaggedForCriteria(const std::vector<T*>& collection,
                                                  std::span<const TagConstraints> tagConstraints,
                                                  std::span<const std::string> exclusiveTags, R& random) {
    std::vector<const TagConstraints*> rules;
    for (const TagConstraints& rule : tagConstraints) rules.push_back(&rule);
    Shuffle(rules, random);
    std::vector<T*> result;
    for (const TagConstraints* rule : rules) pickForRule(collection, *rule, result, random);
    Shuffle(result, random);
    if (!exclusiveTags.empty()) {
        std::vector<std::string> shuffled(exclusiveTags.begin(), exclusiveTags.end());
        keepOnePerTag(result, shuffled, random);
    }
    Shuffle(result, random);
    return result;
}

}  // namespace zorbly
