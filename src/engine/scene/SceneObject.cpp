/*
 * Changes an object's name, tag, layer, activity and components while keeping the records held
 * elsewhere in step: the world's indexes of names and tags, and the placement table when the
 * transform is watched. Messages look up an operation by name on each component's type. Their
 * receivers are first copied into lists borrowed from the world, so a handler can change the
 * object's own lists during the walk.
 */
#include "engine/scene/SceneObject.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Placements.hpp"
#include "engine/scene/WorldState.hpp"

namespace engine {

namespace {}  // namespace

SceneObject::SceneObject(std::string_view name) { setName(name); }

SceneObject::SceneObject(const SceneObject& original, CopyTag /*unused*/) { shareName(original); }

SceneObject::~SceneObject() {
    // Runs before the object's members are destroyed, so a component's destructor still finds its
    // transform and tag in place.
    for (Component* component : components_) delete component;
}

void SceneObject::setLayer(int layer) {
    layer_ = layer;
    if (transform_.placements_) transform_.placements_->setLayer(transform_.placementSlot_, layer);
}

// The object's own bits and the table's entry come from the same count, so they cannot disagree.
void SceneObject::countTriggerHandlers() {
    const Placements::Handlers handlers = Placements::handlersOf(*this);
    triggerHandlers_ = handlers.events;
    if (transform_.placements_)
        transform_.placements_->setHandlers(transform_.placementSlot_, *this, handlers);
}

void SceneObject::setTag(std::string tag) {
    if (tag == tag_) return;
    // The index is keyed by tag, so the entry has to be removed under the old tag before the new
    // one is stored.
    if (indexed_) world().objects().tags().remove(*this, tag_);
    tag_ = std::move(tag);
    if (indexed_) world().objects().tags().add(*this, tag_);
}

void SceneObject::nameDidChange(std::string_view previous) {
    if (!indexed_) return;
    // By now `name()` gives the new name; the old entry can only be found through `previous`.
    world().objects().names().remove(*this, previous);
    world().objects().names().add(*this, name());
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // The flag is stored even when the object is no longer alive; only the refresh through the
    // world is left out.
    activeSelf_ = active;
    if (isAlive()) world().refreshActivation(*this);
}

// The mark goes on the root, even when called on an object deep below it.
void SceneObject::keepAcrossScenes() { transform_.root().sceneObject().keepAcrossScenes_ = true; }

// Built from the leaf up: "/Resume" first, then "/Pause" and "/Menus" put in front.
std::string SceneObject::path() const {
    std::string path = "/" + name();
    for (const Transform* above = transform_.parent(); above; above = above->parent())
        path.insert(0, "/" + above->sceneObject().name());
    return path;
}

Component& SceneObject::addComponent(const TypeInfo& type) {
    std::unique_ptr<Object> made = type.create();
    // `made` keeps ownership until the cast has succeeded, so the throw below also frees an object
    // of the wrong kind.
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component)
        throw std::invalid_argument(fmt::format("{} is not a component that can be made", type.name()));
    (void)made.release();  // handed on below, as the component it is
    attach(std::unique_ptr<Component>(component), type);
    return *component;
}

void SceneObject::attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    if (!isAlive()) throw std::logic_error(fmt::format("{} is destroyed: no component can be added", name()));
    world().attach(*this, std::move(component), type);
}

void SceneObject::sendMessage(std::string_view operation, const Value& argument) {
    auto components = world().state_->componentLists.borrow();
    // A component added by a handler is not in this copy and does not get the current message.
    components->assign(components_.begin(), components_.end());
    for (Component* component : *components) {
        // A component whose destruction has begun hears no more.
        if (!component->isAlive() || component->dying_ || !component->type_) continue;
        if (const OperationInfo* found = component->type_->findOperation(operation))
            found->invoke(*component, argument);
    }
}

void SceneObject::broadcastMessage(std::string_view operation, const Value& argument) {
    // The receivers are listed first, depth first, so that handlers may change the tree.
    auto objects = world().state_->objectLists.borrow();
    // The lambda receives itself as `self` in order to recurse. An inactive child is skipped
    // together with everything below it.
    const auto collect = [&objects](const auto& self, SceneObject& object) -> void {
        objects->push_back(&object);
        for (Transform* child : object.transform_.children())
            if (child->owner_->activeInHierarchy_) self(self, *child->owner_);
    };
    collect(collect, *this);
    for (SceneObject* object : *objects) {
        // Checked again at delivery, because an earlier receiver may have destroyed or deactivated
        // this object since it was listed.
        if (object == this || (object->isAlive() && object->activeInHierarchy_))
            object->sendMessage(operation, argument);
    }
}

// The ancestors are fixed before the first call, so a handler that changes a parent does not alter
// who is told. Unlike a broadcast, this reaches inactive ancestors too.
void SceneObject::sendMessageUpwards(std::string_view operation, const Value& argument) {
    auto objects = world().state_->objectLists.borrow();
    for (Transform* at = &transform_; at; at = at->parent()) objects->push_back(at->owner_);
    for (SceneObject* object : *objects)
        if (object->isAlive()) object->sendMessage(operation, argument);
}

}  // namespace engine
