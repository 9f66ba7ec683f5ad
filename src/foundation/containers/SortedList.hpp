#pragma once
#include <algorithm>
#include <functional>

#include "foundation/containers/ListBase.hpp"

namespace Tarnwick {

/// A list kept in the order of a comparer (negative, zero or positive, as a < b, a == b, a > b):
/// every add, insert and replacement sorts it again. Equal items have no guaranteed order.
template <class T>
class SortedList : public ListBase<T> {
public:
    using Comparer = std::function<int(const T&, const T&)>;

    explicit SortedList(Comparer comparer) : comparer_(std::move(comparer)) {}

    void Add(T item) {
        this->data_.push_back(std::move(item));
        Sort();
    }
    /// The item ends where the comparer puts it, not at `index`.
    void Insert(int index, T item) {
        this->insertAt(index, std::move(item));
        Sort();
    }
    void Set(int index, T value) {
        this->data_[this->checked(index)] = std::move(value);
        Sort();
    }

    // A merge sort stays within the list even when the comparer is inconsistent.
    void Sort() {
        std::stable_sort(this->data_.begin(), this->data_.end(),
                         [this](const T& a, const T& b) { return comparer_(a, b) < 0; });
    }

private:
    Comparer comparer_;
};

}  // namespace Tarnwick
