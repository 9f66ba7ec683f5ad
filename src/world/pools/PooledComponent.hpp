#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class ComponentObjectPool;

/// Base of every component whose object is lent out by a pool and given back instead of destroyed.
class PooledComponent : public engine::Component {
public:
    /// How many times the object has entered a pool by the full return path.
    int reuseIndex = 0;

    static void describe(engine::Type<PooledComponent>& type);

    /// The lower-cased object name, computed once; copies carry their template's name. A view
    /// of text the component keeps, so that a return to the pool allocates nothing.
    virtual std::string_view poolKey();
    virtual void OnEnterPool(ComponentObjectPool& pool);
    virtual void OnExitPool(ComponentObjectPool& pool);

    void assignPool(ComponentObjectPool& thePool);
    /// The pool that last lent the object out, or none.
    ComponentObjectPool* myPool() const { return myPool_.lock().get(); }
    /// Back to the pool that lent it, or destroyed at the end of the frame when none did.
    void returnSelfToPool();

    /// Parked in a pool's queue and not lent out since.
    bool isQueued() const { return queued_; }

protected:
    std::string_view cachedKey;  // kept by the world for all the objects of that key

private:
    friend class ComponentObjectPool;
    std::weak_ptr<ComponentObjectPool> myPool_;
    bool queued_ = false;
};

}  // namespace zorbly
