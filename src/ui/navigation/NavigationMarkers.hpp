#pragma once
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine::ui {
class Selectable;
}

namespace zorbly {

/// Keeps a control out of its panel's navigation.
class IgnoreInNavigation : public engine::Component {
public:
    static void describe(engine::Type<IgnoreInNavigation>& type);
};

/// Where navigation goes instead while this control, or a member of this toggle set, is inactive.
class InactiveNavRedirect : public engine::Component {
public:
    engine::Ref<engine::ui::Selectable> redirectTarget;
    engine::Ref<engine::ui::Selectable> backupRedirectTarget;

    static void describe(engine::Type<InactiveNavRedirect>& type);
};

/// A submit on this control clicks another one instead.
class RedirectSubmitEvent : public engine::Component {
public:
    engine::Ref<engine::ui::Selectable> targetToggleSetMember;

    static void describe(engine::Type<RedirectSubmitEvent>& type);
};

/// A panel that chooses at run time which control is selected first.
class IVariableDefaultSelectable {
public:
    virtual ~IVariableDefaultSelectable() = default;
    virtual engine::ui::Selectable* defaultSelectable() = 0;
};

/// Controls of which navigation uses the first usable one, in order.
struct ToggleSet {
    std::vector<engine::Ref<engine::ui::Selectable>> elements;

    static void describe(engine::Type<ToggleSet>& type);
};

/// Orders keys, ascending or descending, and never calls two keys equal: a sorted list ordered by
/// it takes equal keys, and one added later sorts before an equal one added earlier.
template <class Key>
struct DuplicateKeyComparer {
    bool descending = false;

    int compare(const Key& x, const Key& y) const {
        const int order = descending ? (y < x ? -1 : x < y ? 1 : 0) : (x < y ? -1 : y < x ? 1 : 0);
        return order == 0 ? 1 : order;
    }
};

/// Values sorted by their keys under a `DuplicateKeyComparer`.
template <class Key, class Value>
class SortedWithDuplicates {
public:
    explicit SortedWithDuplicates(DuplicateKeyComparer<Key> comparer) : comparer_(comparer) {}

    void add(Key key, Value value) {
        auto at = entries_.begin();
        while (at != entries_.end() && comparer_.compare(at->first, key) < 0) ++at;
        entries_.insert(at, {std::move(key), std::move(value)});
    }
    std::vector<Value> values() const {
        std::vector<Value> out;
        for (const auto& entry : entries_) out.push_back(entry.second);
        return out;
    }

private:
    DuplicateKeyComparer<Key> comparer_;
    std::vector<std::pair<Key, Value>> entries_;
};

}  // namespace zorbly
