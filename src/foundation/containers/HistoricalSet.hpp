#pragma once
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace Tarnwick {

/// The most recent items in a fixed ring, with a membership test: once full, each new item
/// overwrites the oldest.
template <class T>
class HistoricalSet {
public:
    /// `size` must be at least 1.
    explicit HistoricalSet(int size) : history_(static_cast<std::size_t>(size)) {}

    void Add(T item) {
        history_[head_] = std::move(item);
        head_ = (head_ + 1) % history_.size();
    }
    bool Contains(const T& item) const {
        return std::any_of(history_.begin(), history_.end(),
                           [&](const auto& slot) { return slot && *slot == item; });
    }
    /// The slots in slot order (not in the order of adding); empty ones hold none.
    std::span<const std::optional<T>> History() const { return history_; }

private:
    std::vector<std::optional<T>> history_;
    std::size_t head_ = 0;
};

}  // namespace Tarnwick
