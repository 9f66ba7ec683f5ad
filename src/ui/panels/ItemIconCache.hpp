#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.hpp"

namespace engine {
class Texture;
class SceneObject;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

/// Where an item pack's display stands on the head stage, and where each of its heads goes.
struct ItemPackMount {
    std::string itemId;
    engine::Ref<engine::SceneObject> thePackMount;
    std::vector<engine::Ref<engine::SceneObject>> theHeadMounts;  // their transforms place the heads

    static void describe(engine::Type<ItemPackMount>& type);
};

/// Icons of pilots and boost items, drawn once on the head stage and kept for the whole run of
/// the program.
class ItemIconCache {
public:
    /// The icon of a pilot, or of a boost item when `isSlotItem`, `size` pixels square. A cached
    /// one is handed back unless `forceNew`; a new one is kept only when `store`.
    static engine::Texture* IconForItem(const std::string& itemId, bool isSlotItem, bool store, bool forceNew,
                                        int size);
};

}  // namespace zorbly
