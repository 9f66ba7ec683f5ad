// Making, copying and destroying objects.
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Scheduler.hpp"
#include "engine/scene/WorldState.hpp"

namespace engine {

namespace {

// Maps the objects and components of a copied tree to their copies; all else maps to itself.
using Copy = std::pair<const Object*, Object*>;

// std::less gives a total order even for pointers to unrelated objects, which a plain < does not
// promise. Sort and search must use this same order.
bool byOriginal(const Copy& a, const Copy& b) { return std::less<const Object*>()(a.first, b.first); }

// Holds a reference to the caller's list and sorts it in place, so the list must outlive the map,
// and its order of creation is lost from here on.
class CopyMap final : public CopyContext {
public:
    explicit CopyMap(std::vector<Copy>& copies) : copies_(copies) {
        std::sort(copies_.begin(), copies_.end(), byOriginal);
    }
    // Binary search by original. A reference to something outside the copied tree, or null, is not
    // in the list and comes back unchanged, so copies share what lies outside while pointing at
    // each other inside.
    Object* map(Object* source) const override {
        const auto found =
            std::lower_bound(copies_.begin(), copies_.end(), Copy(source, nullptr), byOriginal);
        return found != copies_.end() && found->first == source ? found->second : source;
    }

private:
    std::vector<Copy>& copies_;
};

// Fills components in address order, not tree order, so copying one component's fields cannot
// count on another's being filled already. Scene objects are skipped: copyTree has set their
// values.
void copyAllFields(std::vector<Copy>& copies) {
    const CopyMap map(copies);
    for (const auto& [original, copy] : copies) {
        if (!dynamic_cast<const Component*>(original)) continue;
        copyFields(*original->type(), copy, original, map);
    }
}

// Searches from the front, so it works before and after the list is sorted. The downcast holds
// because a copy is made with the class of its original.
template <class T>
T* copyFound(const std::vector<Copy>& copies, const T* original) {
    for (const auto& [from, to] : copies)
        if (from == original) return static_cast<T*>(to);
    return nullptr;
}

}  // namespace

SceneObject& World::createObject(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, false);
}

// A template enters neither the name and tag indexes nor the root list, and refreshActivation
// keeps it inactive, so its components do not wake.
SceneObject& World::createTemplate(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, true);
}

SceneObject& World::makeObject(std::string name, Transform* parent, bool isTemplate) {
    auto made = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    made->world_ = this;
    made->isTemplate_ = isTemplate;
    SceneObject& object = objects_->adopt(std::move(made));
    if (!isTemplate) index(object);
    // Linking comes before activation because refreshActivation reads the parent: an object made
    // below an inactive parent stays inactive.
    link(object, parent);
    refreshActivation(object);
    if (parent) childrenChanged(*parent->owner_);
    return object;
}

void World::index(SceneObject& object) {
    object.indexed_ = true;
    objects_->names().add(object, object.name());
    objects_->tags().add(object, object.tag_);
}

// Clearing the flag first makes this harmless for templates, which were not indexed, and for a
// second call. The name and tag must still be those the object is indexed under.
void World::unindex(SceneObject& object) {
    if (!std::exchange(object.indexed_, false)) return;
    objects_->names().remove(object, object.name());
    objects_->tags().remove(object, object.tag_);
}

// For "Lamp" with a child "Bulb" this prepares "Lamp(Clone)", "Lamp" and "Bulb": the top copy gets
// the suffix, while the walk covers the names within the tree.
void World::prepareCopiesOf(const SceneObject& original) {
    const auto prepare = [this](std::string_view name) {
        detail::NameTable::release(detail::NameTable::take(name));  // kept while no object bears it
        objects_->names().prepare(name);
    };
    std::string& name = state_->copyName;
    name.assign(original.name());
    name.append("(Clone)");
    prepare(name);
    // A lambda cannot refer to itself by name, so it receives itself as the first argument to
    // recurse.
    const auto walk = [&prepare](const auto& self, const SceneObject& object) -> void {
        prepare(object.name());
        for (const Transform* child : object.transform().children()) self(self, child->sceneObject());
    };
    walk(walk, original);
}

// "Name(Clone)", put together in a text kept for it.
void World::nameAsCopy(SceneObject& copy, const SceneObject& original) {
    std::string& name = state_->copyName;
    name.assign(original.name());
    name.append("(Clone)");
    copy.setName(name);
}

// Activation comes after fields, name and place are settled, so awake finds the copy complete and
// where it belongs.
SceneObject& World::instantiate(const SceneObject& original, Transform* parent, bool keepWorldPose) {
    auto copies = state_->copyLists.borrow();
    SceneObject& copy = copyOf(original, *copies);
    nameAsCopy(copy, original);
    place(copy, original, parent, keepWorldPose);
    refreshActivation(copy);
    if (parent) childrenChanged(*parent->owner_);
    return copy;
}

// Copies the whole object that bears the component, children included, and returns the counterpart
// of the given one. The component must be alive, since copyTree records copies of living
// components alone.
Component& World::instantiateComponent(const Component& component, Transform* parent) {
    auto copies = state_->copyLists.borrow();
    const SceneObject& original = component.sceneObject();
    SceneObject& copy = copyOf(original, *copies);
    nameAsCopy(copy, original);
    place(copy, original, parent, false);
    Component& result = *copyFound(*copies, &component);
    refreshActivation(copy);
    if (parent) childrenChanged(*parent->owner_);
    return result;
}

// Copies the holder as one tree, so references between its children lead to the new siblings;
// copying child by child would leave them pointing at the originals.
std::vector<SceneObject*> World::instantiateChildren(const SceneObject& holder, Transform* parent) {
    auto copies = state_->copyLists.borrow();
    SceneObject& all = copyOf(holder, *copies);
    std::vector<SceneObject*> made;
    // Gathered first, because detach removes entries from the very list walked here.
    for (Transform* child : all.transform_.children_) made.push_back(child->owner_);
    for (SceneObject* copy : made) {
        detach(*copy);
        link(*copy, parent);
    }
    // The holder's copy goes once its children have moved out, or they would be doomed with it. It
    // was not activated, so its own components do not wake.
    destroyObjectNow(all);
    for (SceneObject* copy : made) refreshActivation(*copy);
    if (parent) childrenChanged(*parent->owner_);
    return made;
}

// Expects an empty list, since the cleanup takes the first entry for the root. Either the
// complete, still inactive tree is returned, or what was built of it is destroyed and the error
// passed on.
SceneObject& World::copyOf(const SceneObject& original, Copies& copies) {
    const Scope scope(*this);
    SceneObject* root = nullptr;
    try {
        root = &copyTree(original, nullptr, copies);
        copyAllFields(copies);
    } catch (...) {
        // The first copy made is the root; copyAllFields sorts the list only once it is whole.
        if (!root && !copies.empty()) root = static_cast<SceneObject*>(copies.front().second);
        if (root) destroyObjectNow(*root);
        throw;
    }
    return *root;
}

// Sets parent and child links directly instead of calling link, so the top copy is in no root list
// until its caller links it.
SceneObject& World::copyTree(const SceneObject& original, Transform* parent, Copies& copies) {
    auto made = std::unique_ptr<SceneObject>(new SceneObject(original, SceneObject::CopyTag()));
    made->world_ = this;
    made->tag_ = original.tag_;
    made->layer_ = original.layer_;
    made->activeSelf_ = original.activeSelf_;
    SceneObject& copy = objects_->adopt(std::move(made));
    index(copy);
    // Recorded before components and children, which puts the root first in the list.
    copies.emplace_back(&original, &copy);
    copyLocalValues(copy.transform_, original.transform_);
    copy.transform_.parent_ = parent;
    if (parent) parent->children_.push_back(&copy.transform_);
    // The copy's lists take the original's size at once, not a doubling at a time.
    copy.components_.reserve(original.components_.size());
    copy.transform_.children_.reserve(original.transform_.children_.size());
    for (const Component* component : original.components_)
        if (component->isAlive()) copies.emplace_back(component, &copyComponent(*component, copy));
    for (const Transform* child : original.transform_.children_)
        copyTree(*child->owner_, &copy.transform_, copies);
    return copy;
}

void World::copyLocalValues(Transform& to, const Transform& from) {
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
}

// A new component of the same class, its fields still unset: they are copied once the whole
// tree exists.
Component& World::copyComponent(const Component& original, SceneObject& onto) {
    std::unique_ptr<Object> made = original.type_->create();
    auto* copy = dynamic_cast<Component*>(made.get());
    // Until this check has passed, made owns the new object, so throwing frees it.
    if (!copy) throw std::logic_error(fmt::format("{} cannot be copied", original.type_->name()));
    (void)made.release();  // handed on below, as the component it is
    // Has to precede attach, which reads the flag if the object is active.
    copy->enabled_ = original.enabled_;
    attach(onto, std::unique_ptr<Component>(copy), *original.type_);
    return *copy;
}

void World::place(SceneObject& copy, const SceneObject& original, Transform* parent, bool keepWorldPose) {
    const Transform& from = original.transform_;
    // An original at local (1,0,0) below an unturned, unscaled parent at (10,0,0) gives a
    // parentless copy at (11,0,0). Below a new parent without keepWorldPose the copy keeps local
    // (1,0,0). The parent is passed in because link runs afterwards.
    if (!parent || keepWorldPose)
        copy.transform_.takeWorldPose(from.position(), from.rotation(), from.lossyScale(), parent);
    link(copy, parent);
}

// Appends as the last child. The object must not be in another child or root list at this point,
// or it would stand in two.
void World::link(SceneObject& object, Transform* parent) {
    Transform& child = object.transform_;
    child.parent_ = parent;
    if (parent)
        parent->children_.push_back(&child);
    else if (!object.isTemplate_)
        objects_->addRoot(object);
    child.markDirty();
}

// The object lives on until the deferred pass. The pending flag lets repeated requests add one
// entry.
void World::destroy(Object& object) {
    if (!object.isAlive()) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        if (std::exchange(sceneObject->pendingDestroy_, true)) return;
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (std::exchange(component->pendingDestroy_, true)) return;
    } else {
        throw std::invalid_argument(
            "only scene objects and components are destroyed: assets belong to the content");
    }
    state_->deferred.emplace_back(&object);
}

void World::destroy(Object& object, double delay) {
    if (delay <= 0) return destroy(object);
    // Asked at time 2.0 with a delay of 0.5, it is due at 2.5. The pending flag stays unset, so an
    // earlier destroy still works.
    state_->delayed.push_back({Ref<Object>(&object), time_ + delay});
}

void World::destroyImmediate(Object& object) { destroyNow(object); }

void World::destroyNow(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) return destroyObjectNow(*sceneObject);
    if (auto* component = dynamic_cast<Component*>(&object)) return destroyComponentNow(*component);
    throw std::invalid_argument(
        "only scene objects and components are destroyed: assets belong to the content");
}

// Marks the whole tree as dying, runs the callbacks, and buries the objects last, so callbacks
// still find the tree linked together. The dying flag turns a nested call for the same object into
// a no-op.
void World::destroyObjectNow(SceneObject& root) {
    if (!root.isAlive() || root.dying_) return;
    auto doomed = state_->objectLists.borrow();
    doom(root, *doomed);
    // Callbacks may hang new objects below doomed ones: they go down with them.
    for (std::size_t done = 0; done < doomed->size();) {
        for (; done < doomed->size(); ++done) {
            SceneObject& object = *(*doomed)[done];
            // For the root this puts the whole active tree to sleep, so onDisable has run
            // throughout it before the first onDestroy. Later objects are mostly inactive by then
            // and return early.
            refreshActivation(object);
            endComponents(object);
        }
        // doom lengthens the list during the sweep but also marks everything below a new object,
        // so sweeping the old entries is enough. With three objects and one added by a callback,
        // the next round handles index 3.
        const std::size_t swept = doomed->size();
        for (std::size_t i = 0; i < swept; ++i) {
            for (Transform* child : (*doomed)[i]->transform_.children_)
                if (!child->owner_->dying_) doom(*child->owner_, *doomed);
        }
    }
    for (SceneObject* object : *doomed) bury(*object);
}

void World::doom(SceneObject& object, std::vector<SceneObject*>& doomed) {
    object.dying_ = true;
    doomed.push_back(&object);
    for (Transform* child : object.transform_.children_)
        if (!child->owner_->dying_) doom(*child->owner_, doomed);
}

void World::bury(SceneObject& object) {
    // Components added by the callbacks of its destruction never woke; they go with it.
    for (Component* component : object.components_)
        if (component->isAlive() && !component->dying_) endComponent(*component);
    ObjectTable::release(object.slot_);
    unindex(object);
    Transform* parent = object.transform_.parent_;
    // Just the top of a dying tree is cut from its parent or the root list, and a surviving parent
    // is told. Objects further down keep their links, as their parents go too.
    if (!parent || !parent->owner_->dying_) {
        detach(object);
        if (parent) childrenChanged(*parent->owner_);
    }
    objects_->bury(object);
}

void World::endComponents(SceneObject& object) {
    auto components = state_->componentLists.borrow();
    components->assign(object.components_.begin(), object.components_.end());
    for (Component* component : *components)
        if (component->isAlive() && !component->dying_) endComponent(*component);
}

void World::endComponent(Component& component) {
    // Set first: enableComponent then refuses the component, and destroying it again from its own
    // callbacks does nothing.
    component.dying_ = true;
    if (component.enabledCalled_) disableComponent(component);
    scheduler_->stopAll(component);
    // onDestroy answers awake: a component that never woke gets none.
    if (component.awoken_) guarded(&component, [&component] { component.onDestroy(); });
    state_->updates.withdraw(component);
    ObjectTable::release(component.slot_);
    objects_->componentRemoved();
}

void World::destroyComponentNow(Component& component) {
    if (!component.isAlive() || component.dying_) return;
    endComponent(component);
    // Removed after the callbacks, so onDestroy still finds the component in its object's list.
    std::erase(component.object_->components_, &component);
    component.object_->countTriggerHandlers();
    // Takes back the ownership that attach released.
    objects_->bury(std::unique_ptr<Object>(&component));
}

void World::runDeferredDestruction() {
    for (State::Delayed& delayed : state_->delayed) {
        // Due at 2.5 means destroyed in the first pass where time_ has reached 2.49999. Due
        // entries join the deferred list before it is worked off, so they go in this same pass.
        if (time_ < delayed.due - timeTolerance) continue;
        state_->deferred.push_back(delayed.object);
        delayed.object = nullptr;
    }
    std::erase_if(state_->delayed, [](const State::Delayed& delayed) { return delayed.object.isNone(); });
    // Destroying may ask for more destruction; that happens in this pass too.
    for (std::size_t i = 0; i < state_->deferred.size(); ++i) {
        // A copy, and a loop by index, because callbacks may append to the list and move its
        // storage.
        const Ref<Object> doomed = state_->deferred[i];
        if (Object* object = doomed.get()) destroyNow(*object);
    }
    state_->deferred.clear();
}

}  // namespace engine
