#pragma once
#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/containers/EngineRandom.hpp"

namespace Tarnwick {

/// Draws without replacement, one cycle at a time: within a cycle every item comes once. Adding
/// items starts a new cycle over all of them. A draw allocates nothing.
template <class T>
class ShuffleBag {
public:
    /// The next item, or the empty value of T when the bag is empty.
    T Next() {
        cursor_ = std::min(cursor_, Count() - 1);
        if (cursor_ < 1) {
            cursor_ = Count() - 1;
            return data_.empty() ? T{} : data_[0];
        }
        int i = std::min(static_cast<int>(EngineRandom::value() * static_cast<float>(cursor_ + 1)), cursor_);
        std::swap(data_[static_cast<std::size_t>(i)], data_[static_cast<std::size_t>(cursor_)]);
        --cursor_;
        return data_[static_cast<std::size_t>(cursor_ + 1)];
    }

    void Add(T item) {
        data_.push_back(std::move(item));
        cursor_ = Count() - 1;
    }
    void AddRange(std::span<const T> items) {
        data_.insert(data_.end(), items.begin(), items.end());
        cursor_ = Count() - 1;
    }
    void Clear() { data_.clear(); }

    int Count() const { return static_cast<int>(data_.size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        auto found = std::find(data_.begin(), data_.end(), item);
        return found == data_.end() ? -1 : static_cast<int>(found - data_.begin());
    }
    bool Remove(const T& item) {
        int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    // Positions outside the bag throw std::out_of_range; the cursor stays where it is.
    T& operator[](int index) { return data_.at(checked(index)); }
    const T& operator[](int index) const { return data_.at(checked(index)); }
    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw std::out_of_range("ShuffleBag insert position");
        data_.insert(data_.begin() + index, std::move(item));
    }
    void RemoveAt(int index) { data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(checked(index))); }
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + data_.size() > array.size())
            throw std::out_of_range("ShuffleBag copy target");
        std::copy(data_.begin(), data_.end(), array.subspan(static_cast<std::size_t>(arrayIndex)).begin());
    }

    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    std::size_t checked(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("ShuffleBag position");
        return static_cast<std::size_t>(index);
    }

    std::vector<T> data_;
    int cursor_ = 0;
};

}  // namespace Tarnwick
