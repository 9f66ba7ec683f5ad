#pragma once
// Template bodies of FieldCodecs.hpp.
#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"

namespace engine {

template <class U>
void FieldCodec<Ref<U>>::read(Ref<U>& out, const Node& node, LoadContext& context) {
    context.resolveReference(node, typeid(U).name(), [&out](Object* named) {
        if (!named) {
            out = nullptr;
            return true;
        }
        if (U* exact = dynamic_cast<U*>(named)) {
            out = exact;
            return true;
        }
        if constexpr (std::is_base_of_v<Component, U>) {
            if (auto* object = dynamic_cast<SceneObject*>(named)) {
                if (U* component = object->getComponent<U>()) {
                    out = component;
                    return true;
                }
            }
        }
        return false;
    });
}

template <class X, class A>
void FieldCodec<std::vector<X, A>>::read(std::vector<X, A>& out, const Node& node, LoadContext& context) {
    if (!expectArray(node, context)) return;
    out.clear();
    out.resize(listSize(node));
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (const Node* item = listItem(node, i)) FieldCodec<X>::read(out[i], *item, context);
    }
}

template <class R>
requires requires(Type<R>& type) { R::describe(type); }
void FieldCodec<R>::read(R& out, const Node& node, LoadContext& context) {
    readFields(Type<R>::info(), &out, node, context);
}

template <class R>
requires requires(Type<R>& type) { R::describe(type); }
void FieldCodec<R>::remap(R& value, const CopyContext& context) {
    copyFields(Type<R>::info(), &value, &value, context);
}

}  // namespace engine
