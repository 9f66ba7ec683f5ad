#pragma once
#include <span>
#include <utility>

#include "foundation/containers/EngineRandom.hpp"

namespace Tarnwick {

/// Shuffles with the world's generator: each position in turn swaps with any position of the
/// whole list, so the result depends on every draw.
class IListExtensions {
public:
    template <class T>
    static void Shuffle(std::span<T> list) {
        int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            std::swap(list[static_cast<std::size_t>(i)],
                      list[static_cast<std::size_t>(EngineRandom::range(0, count))]);
    }
};

}  // namespace Tarnwick
