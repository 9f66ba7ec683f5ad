#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Tarnwick::Collections {

/// A first-in first-out queue in one ring buffer that doubles when full and never shrinks: a queue
/// that is filled and emptied in turn, as a pool's idle objects are, allocates nothing once it has
/// held the most it ever holds. A slot is reset to `T{}` as it is taken. Its room comes from
/// `Allocator`, such as the memory of the objects it queues.
template <class T, class Allocator = std::allocator<T>>
class RingQueue {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(RingQueue* queue, std::size_t index) : queue_(queue), index_(index) {}
        T& operator*() const { return queue_->at(index_); }
        T* operator->() const { return &queue_->at(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        RingQueue* queue_ = nullptr;
        std::size_t index_ = 0;
    };

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    T& front() { return slots_[head_]; }

    void pop_front() {
        slots_[head_] = T{};
        head_ = (head_ + 1) % slots_.size();
        --size_;
    }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        T value(std::forward<Args>(args)...);  // first, for arguments that lie in the queue
        if (size_ == slots_.size()) grow();
        T& slot = at(size_);
        slot = std::move(value);
        ++size_;
        return slot;
    }

    /// Room for `count` without growing.
    void reserve(std::size_t count) {
        if (count > slots_.size()) resize(count);
    }

    void clear() {
        while (!empty()) pop_front();
        head_ = 0;
    }

    Iterator begin() { return {this, 0}; }
    Iterator end() { return {this, size_}; }

private:
    T& at(std::size_t index) { return slots_[(head_ + index) % slots_.size()]; }

    void grow() { resize(std::max<std::size_t>(8, slots_.size() * 2)); }

    void resize(std::size_t slots) {
        std::vector<T, Allocator> bigger(slots);
        for (std::size_t i = 0; i < size_; ++i) bigger[i] = std::move(at(i));
        slots_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<T, Allocator> slots_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Tarnwick::Collections
