/*
 * Wraps a vector with position checks and linear search by ==, as a base for containers that add
 * their own ways of inserting. Outside code reads items through const access, while derived
 * classes change the protected vector directly and must uphold their own ordering.
 */
#pragma once
#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

namespace Tarnwick {

/// The list operations that the library's ordered containers share. Positions outside the list
/// throw std::out_of_range.
template <class T>
class ListBase {
public:
    int Count() const { return static_cast<int>(data_.size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Gives the lowest matching position, or -1, which Contains and Remove test for.
    int IndexOf(const T& item) const {
        auto found = std::find(data_.begin(), data_.end(), item);
        return found == data_.end() ? -1 : static_cast<int>(found - data_.begin());
    }
    /// Removes the first equal item.
    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) { data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(checked(index))); }
    void Clear() { data_.clear(); }
    /// Room for `count` items without growing.
    void Reserve(std::size_t count) { data_.reserve(count); }
    const T& operator[](int index) const { return data_[checked(index)]; }
    /// Item k goes to `arrayIndex` + k.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        // The sign is tested first, since a negative index would turn huge in the cast. Three
        // items at index 2 need a span of at least 5; a shorter one throws before anything is
        // written.
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + data_.size() > array.size())
            throw std::out_of_range("copy target too small");
        std::copy(data_.begin(), data_.end(), array.begin() + arrayIndex);
    }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

protected:
    std::size_t checked(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("list position");
        return static_cast<std::size_t>(index);
    }
    void insertAt(int index, T item) {
        // Unlike `checked`, this accepts index == Count(), which appends.
        if (index < 0 || index > Count()) throw std::out_of_range("list insert position");
        data_.insert(data_.begin() + index, std::move(item));
    }

    std::vector<T> data_;
};

}  // namespace Tarnwick
