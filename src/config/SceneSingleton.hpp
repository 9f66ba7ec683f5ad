#pragma once
#include <string>
#include <string_view>

#include "engine/scene/InWorld.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Ref.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

/// The scene's one T, found on first use and kept while it lives. A failed search is repeated on
/// the next call, and logged with `typeName` unless that is empty.
template <class T>
T* sceneSingleton(const engine::PerWorld<engine::Ref<T>>& cache, std::string_view typeName) {
    engine::Ref<T>& cached = *cache;
    if (!cached) cached = engine::findObjectOfType<T>();
    if (!cached && !typeName.empty()) {
        std::string name(typeName);
        Tarnwick::VDebug::LogError("Could not locate a " + name + " object. You have to have exactly one " +
                                   name + " in the scene.");
    }
    return cached.get();
}

}  // namespace zorbly
