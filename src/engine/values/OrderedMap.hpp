#pragma once
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A map that iterates in insertion order. Look-ups are hashed; erasing is linear in the size.
template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const K& key) const { return index_.contains(key); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    V& at(const K& key) {
        if (V* v = find(key)) return *v;
        throw std::out_of_range("OrderedMap: no such key");
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    /// Adds the entry at the end; a key already present keeps its value and place. True when added.
    bool insert(K key, V value) {
        if (contains(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    /// Sets the value; a new key goes to the end, an existing one keeps its place.
    V& set(K key, V value) {
        V& slot = (*this)[std::move(key)];
        slot = std::move(value);
        return slot;
    }
    /// The value of key, added at the end with a default value when missing.
    V& operator[](K key) {
        if (V* v = find(key)) return *v;
        index_.emplace(key, entries_.size());
        return entries_.emplace_back(std::move(key), V{}).second;
    }
    /// Removes the entry; the others keep their order. True when there was one.
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index_) i -= i > at ? 1 : 0;
        return true;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
