#pragma once
#include <algorithm>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/containers/EngineRandom.hpp"
#include "foundation/containers/ListBase.hpp"
#include "foundation/containers/TextRoom.hpp"

namespace Tarnwick {

/// Draws without replacement, one cycle at a time: within a cycle every item comes once. Adding
/// items starts a new cycle over all of them; the list operations leave the cycle as it is. A draw
/// allocates nothing.
template <class T>
class ShuffleBag : public ListBase<T> {
public:
    /// The next item, or the empty value of T when the bag is empty: the bag's own, which the next
    /// draw or change of the bag may move.
    const T& Next() {
        static const T none{};
        cursor_ = std::min(cursor_, this->Count() - 1);
        if (cursor_ < 1) {
            cursor_ = this->Count() - 1;
            return this->data_.empty() ? none : this->data_[0];
        }
        int i = std::min(static_cast<int>(EngineRandom::value() * static_cast<float>(cursor_ + 1)), cursor_);
        std::swap(this->data_[static_cast<std::size_t>(i)], this->data_[static_cast<std::size_t>(cursor_)]);
        --cursor_;
        return this->data_[static_cast<std::size_t>(cursor_ + 1)];
    }

    void Add(T item) {
        this->data_.push_back(std::move(item));
        cursor_ = this->Count() - 1;
    }
    void AddRange(std::span<const T> items) {
        this->data_.insert(this->data_.end(), items.begin(), items.end());
        cursor_ = this->Count() - 1;
    }
    /// Clear, then AddRange, over the storage the bag already holds: refilled with a list no longer
    /// than before, it allocates nothing, and texts keep their room as `TextRoom` keeps it.
    void Assign(std::span<const T> items) {
        if constexpr (std::is_same_v<T, std::string>)
            TextRoom::assign(this->data_, items);
        else
            this->data_.assign(items.begin(), items.end());
        cursor_ = this->Count() - 1;
    }

    using ListBase<T>::operator[];
    T& operator[](int index) { return this->data_[this->checked(index)]; }
    void Insert(int index, T item) { this->insertAt(index, std::move(item)); }

private:
    int cursor_ = 0;
};

}  // namespace Tarnwick
