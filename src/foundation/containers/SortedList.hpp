#pragma once
#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Tarnwick {

/// A list kept in the order of a comparer (negative, zero or positive, as a < b, a == b, a > b):
/// every add, insert and replacement sorts it again. Equal items have no guaranteed order.
template <class T>
class SortedList {
public:
    using Comparer = std::function<int(const T&, const T&)>;

    explicit SortedList(Comparer comparer) : comparer_(std::move(comparer)) {}

    void Add(T item) {
        data_.push_back(std::move(item));
        Sort();
    }
    /// The item ends where the comparer puts it, not at `index`.
    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw std::out_of_range("SortedList insert position");
        data_.insert(data_.begin() + index, std::move(item));
        Sort();
    }
    void Set(int index, T value) {
        data_.at(checked(index)) = std::move(value);
        Sort();
    }
    const T& operator[](int index) const { return data_.at(checked(index)); }

    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) { data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(checked(index))); }
    void Clear() { data_.clear(); }

    int Count() const { return static_cast<int>(data_.size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        auto found = std::find(data_.begin(), data_.end(), item);
        return found == data_.end() ? -1 : static_cast<int>(found - data_.begin());
    }
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + data_.size() > array.size())
            throw std::out_of_range("SortedList copy target");
        std::copy(data_.begin(), data_.end(), array.begin() + arrayIndex);
    }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

    // A merge sort stays within the list even when the comparer is inconsistent.
    void Sort() {
        std::stable_sort(data_.begin(), data_.end(),
                         [this](const T& a, const T& b) { return comparer_(a, b) < 0; });
    }

private:
    std::size_t checked(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("SortedList position");
        return static_cast<std::size_t>(index);
    }

    std::vector<T> data_;
    Comparer comparer_;
};

}  // namespace Tarnwick
