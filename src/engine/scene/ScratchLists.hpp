#pragma once
#include <utility>
#include <vector>

namespace engine::detail {

/// Spare vectors lent out for a walk and given back after it, so that walks which may nest (a
/// callback inside one starts another) copy what they walk without allocating once warm.
template <class T>
class ScratchLists {
public:
    class Lease {
    public:
        explicit Lease(ScratchLists& owner) : owner_(owner) {
            if (!owner_.spare_.empty()) {
                list_ = std::move(owner_.spare_.back());
                owner_.spare_.pop_back();
            }
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            list_.clear();
            owner_.spare_.push_back(std::move(list_));
        }
        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

    private:
        ScratchLists& owner_;
        std::vector<T> list_;
    };

    Lease borrow() { return Lease(*this); }

private:
    std::vector<std::vector<T>> spare_;
};

}  // namespace engine::detail
