#pragma once
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarnwick::Collections {

/// A first-in first-out queue in a ring buffer that grows by a fixed step when full. Positions
/// count from the front; a position outside the queue throws std::out_of_range.
template <class T>
class FastQueue {
public:
    /// `growAmount` must be at least 1.
    FastQueue(int initialCapacity, int growAmount)
        : buffer_(static_cast<std::size_t>(initialCapacity)),
          growAmount_(growAmount),
          capacity_(initialCapacity) {}

    int Count() const { return size_; }
    int Capacity() const { return capacity_; }

    void Enqueue(T item) {
        if (size_ == capacity_) Grow(growAmount_);
        buffer_[static_cast<std::size_t>(nextIndex_)] = std::move(item);
        ++size_;
        nextIndex_ = (nextIndex_ + 1) % capacity_;
    }

    /// The queue keeps nothing of the item it hands out.
    T Dequeue() {
        if (size_ == 0) throw std::out_of_range("FastQueue is empty");
        T item = std::exchange(buffer_[static_cast<std::size_t>(startIndex_)], T{});
        --size_;
        startIndex_ = (startIndex_ + 1) % capacity_;
        return item;
    }

    const T& Get(int index) const { return buffer_[ResolveIndex(index)]; }
    const T& operator[](int index) const { return Get(index); }
    void Set(int index, T value) { buffer_[ResolveIndex(index)] = std::move(value); }

    void Grow(int amount) {
        std::vector<T> grown(static_cast<std::size_t>(capacity_ + amount));
        for (int p = 0; p < size_; ++p)
            grown[static_cast<std::size_t>(p)] = std::move(buffer_[ResolveIndex(p)]);
        buffer_ = std::move(grown);
        startIndex_ = 0;
        nextIndex_ = size_;
        capacity_ += amount;
    }

    std::size_t ResolveIndex(int externalIndex) const {
        if (externalIndex < 0 || externalIndex >= size_) throw std::out_of_range("FastQueue position");
        return static_cast<std::size_t>((startIndex_ + externalIndex) % capacity_);
    }

private:
    std::vector<T> buffer_;
    int growAmount_;
    int capacity_;
    int size_ = 0;
    int startIndex_ = 0;
    int nextIndex_ = 0;
};

}  // namespace Tarnwick::Collections
