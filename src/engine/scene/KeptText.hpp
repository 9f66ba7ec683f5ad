#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/ObjectMemory.hpp"

namespace engine {

/// A text kept once for all that hold it, as object names are: a copy shares its original's, and
/// setting one to a text already held makes nothing new. For the ids that every copy of a pooled
/// object carries and hands on (an enemy's, its guns'), which would each take a heap block of
/// their own as plain texts. Main thread only, like the objects that hold them.
class KeptText {
public:
    KeptText() = default;
    KeptText(std::string_view text) : entry_(detail::NameTable::take(text)) {}
    KeptText(const char* text) : KeptText(std::string_view(text)) {}
    KeptText(const KeptText& other) : entry_(detail::NameTable::share(other.entry_)) {}
    KeptText(KeptText&& other) noexcept : entry_(std::exchange(other.entry_, nullptr)) {}
    ~KeptText() { detail::NameTable::release(entry_); }

    KeptText& operator=(const KeptText& other) {
        if (this != &other && entry_ != other.entry_) reseat(detail::NameTable::share(other.entry_));
        return *this;
    }
    KeptText& operator=(KeptText&& other) noexcept {
        std::swap(entry_, other.entry_);
        return *this;
    }
    KeptText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    KeptText& operator=(const char* text) { return *this = std::string_view(text); }
    void assign(std::string_view text) {
        if (view() != text) reseat(detail::NameTable::take(text));
    }
    void clear() { reseat(nullptr); }

    const std::string& str() const { return entry_ ? entry_->text : none(); }
    std::string_view view() const { return str(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    bool empty() const { return entry_ == nullptr; }
    std::size_t size() const { return str().size(); }

    // Texts held are kept once, so two that hold the same text hold the same entry.
    friend bool operator==(const KeptText& a, const KeptText& b) { return a.entry_ == b.entry_; }
    friend bool operator==(const KeptText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const KeptText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const KeptText& a, const char* b) { return a.view() == b; }

private:
    static const std::string& none() {
        static const std::string nothing;
        return nothing;
    }
    void reseat(detail::NameTable::Entry* entry) noexcept {
        detail::NameTable::release(std::exchange(entry_, entry));
    }

    detail::NameTable::Entry* entry_ = nullptr;
};

inline std::string operator+(const KeptText& a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a.view()).append(b);
}
inline std::string operator+(std::string_view a, const KeptText& b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    return joined.append(a).append(b.view());
}

}  // namespace engine
