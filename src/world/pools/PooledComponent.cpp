/*
 * Gives a pooled object its key and its way home. The key is the lower-cased object name, stored
 * once per world in poolKeys and viewed by each component through cachedKey. assignPool notes the
 * lender, and returnSelfToPool later uses that note.
 */
#include "world/pools/PooledComponent.hpp"

#include <unordered_set>

#include "config/TextHelpers.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "world/pools/ComponentObjectPool.hpp"

namespace zorbly {

ENGINE_REGISTER(PooledComponent);

namespace {
// The keys of the world's pooled objects, each kept once: a new copy finds its key here.
using PoolKeys = std::unordered_set<std::string, text::ExactHash, std::equal_to<>>;
const engine::PerWorld<PoolKeys> poolKeys;
}  // namespace

void PooledComponent::describe(engine::Type<PooledComponent>& type) {
    type.field<&PooledComponent::reuseIndex>("reuseIndex")
        .operation<&PooledComponent::returnSelfToPool>("returnSelfToPool");
}

std::string_view PooledComponent::poolKey() {
    if (cachedKey.empty()) {
        thread_local std::string lowered;
        Tarnwick::AsciiCase::lowerInto(lowered, sceneObject().name());
        // An unordered_set never moves its elements when it grows, so the views handed out stay
        // valid while the key remains in the set. An object renamed after the first call keeps its
        // old key.
        auto found = poolKeys->find(lowered);
        if (found == poolKeys->end()) found = poolKeys->insert(lowered).first;
        cachedKey = *found;
    }
    return cachedKey;
}

void PooledComponent::OnEnterPool(ComponentObjectPool&) { ++reuseIndex; }

void PooledComponent::OnExitPool(ComponentObjectPool&) {}

// Held weakly, so a lent object does not keep its pool alive.
void PooledComponent::assignPool(ComponentObjectPool& thePool) { myPool_ = thePool.weak_from_this(); }

void PooledComponent::returnSelfToPool() {
    // The lock keeps the pool alive until the return is finished.
    if (auto pool = myPool_.lock())
        pool->returnObject(&sceneObject());
    else
        world().destroy(sceneObject());
}

}  // namespace zorbly
