#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/KeptText.hpp"

namespace Tarnwick::TextRoom {

/// Lists of texts refilled in place. The texts a list drops from its end keep their room in a
/// store this thread shares among all such lists, and the next list to grow takes them back: lists
/// refilled again and again with texts of about the same lengths (a wave's enemies at each play)
/// allocate nothing once warm. The store keeps at most `kept` texts.
inline constexpr std::size_t kept = 512;

inline std::vector<std::string>& store() {
    thread_local std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        made.reserve(kept);
        return made;
    }();
    return texts;
}

/// Makes the list `size` long: the texts past it go to the store, the new ones are empty texts
/// from it.
inline void resize(std::vector<std::string>& list, std::size_t size) {
    std::vector<std::string>& spare = store();
    for (; list.size() > size; list.pop_back())
        if (spare.size() < kept) spare.push_back(std::move(list.back()));
    while (list.size() < size) {
        if (spare.empty()) {
            list.emplace_back();
            continue;
        }
        list.push_back(std::move(spare.back()));
        spare.pop_back();
        list.back().clear();
    }
}

inline void append(std::vector<std::string>& list, std::string_view text) {
    resize(list, list.size() + 1);
    list.back().assign(text);
}

/// The list becomes a copy of `texts`, written over the texts it holds.
template <class Texts>
void assign(std::vector<std::string>& list, const Texts& texts) {
    resize(list, static_cast<std::size_t>(std::size(texts)));
    std::size_t at = 0;
    for (const auto& text : texts) list[at++].assign(text);
}

/// The same for a list of texts kept once (`engine::KeptText`), which takes no text of its own.
template <class Texts>
void assign(std::vector<engine::KeptText>& list, const Texts& texts) {
    const std::size_t size = static_cast<std::size_t>(std::size(texts));
    if (list.capacity() < size) list.reserve(size);
    list.resize(size);
    std::size_t at = 0;
    for (const auto& text : texts) list[at++].assign(text);
}

}  // namespace Tarnwick::TextRoom
