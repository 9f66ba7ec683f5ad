#include "world/pools/PooledComponent.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "world/pools/ComponentObjectPool.hpp"

namespace zorbly {

ENGINE_REGISTER(PooledComponent);

void PooledComponent::describe(engine::Type<PooledComponent>& type) {
    type.field<&PooledComponent::reuseIndex>("reuseIndex")
        .operation<&PooledComponent::returnSelfToPool>("returnSelfToPool");
}

std::string_view PooledComponent::poolKey() {
    if (cachedKey.empty()) cachedKey = Tarnwick::AsciiCase::lowered(sceneObject().name());
    return cachedKey;
}

void PooledComponent::OnEnterPool(ComponentObjectPool&) { ++reuseIndex; }

void PooledComponent::OnExitPool(ComponentObjectPool&) {}

void PooledComponent::assignPool(ComponentObjectPool& thePool) { myPool_ = thePool.weak_from_this(); }

void PooledComponent::returnSelfToPool() {
    if (auto pool = myPool_.lock())
        pool->returnObject(&sceneObject());
    else
        world().destroy(sceneObject());
}

}  // namespace zorbly
