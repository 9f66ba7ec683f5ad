/*
 * Resolves template names to scene objects and hands out copies of them, pooled or plain.
 * bootstrap() fills the lower-cased name map from a copy of the authored list and readies the
 * pool; names outside the list are then loaded as resources on first request and kept in the same
 * map. The string-keyed lookups go through templateWithName(), which also marks the name as
 * requested for dumpRequestMap(). Outside play, pooledObject() by name makes plain copies of
 * listed templates, and returnPooledObject() destroys what it is given instead of parking it.
 */
#include "world/factory/ObjectFactory.hpp"

#include "characters/CharacterSelectionController.hpp"
#include "config/SceneSingleton.hpp"
#include "config/TextHelpers.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/containers/EngineRandom.hpp"
#include "foundation/files/SystemHelper.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "world/factory/ListOfTemplates.hpp"
#include "world/factory/ObjectTemplate.hpp"
#include "world/pools/ComponentObjectPool.hpp"

namespace zorbly {

using engine::SceneObject;
using Tarnwick::VDebug;
using Tarnwick::AsciiCase::lowered;

ENGINE_REGISTER(ObjectFactory);

void ObjectFactory::describe(engine::Type<ObjectFactory>& type) {
    type.field<&ObjectFactory::objectList>("objectList")
        .field<&ObjectFactory::objectHome>("objectHome")
        .field<&ObjectFactory::defaultNullEnemy>("defaultNullEnemy")
        .field<&ObjectFactory::defaultExplosionTemplate>("defaultExplosionTemplate")
        .field<&ObjectFactory::defaultShadowQuad>("defaultShadowQuad")
        .field<&ObjectFactory::bramblefordCritter>("bramblefordCritter")
        .field<&ObjectFactory::targetRetical>("targetRetical")
        .field<&ObjectFactory::goldModeReplacedMaterial>("goldModeReplacedMaterial")
        .field<&ObjectFactory::goldModeMaterial>("goldModeMaterial")
        .operation<&ObjectFactory::bootstrap>("bootstrap");
}

// The pool is created with the factory, so bootstrap() only has to give it a parent and fill it.
ObjectFactory::ObjectFactory() : objectPool_(ComponentObjectPool::create()) {}

ObjectFactory::~ObjectFactory() = default;

ObjectFactory* ObjectFactory::instance() {
    static const engine::PerWorld<engine::Ref<ObjectFactory>> cache;
    return sceneSingleton(cache, "ObjectFactory");
}

// The pool gets its parent before prepareFor() runs on the entries. Without an objectList no name
// is registered here, and templateWithName() has to find each one as a resource.
void ObjectFactory::bootstrap() {
    objectPool_->containerParent = objectHome;
    if (objectHome) objectHome->setActive(true);
    if (!objectList) return;
    SceneObject& copy = world().instantiate(objectList->sceneObject(), &transform());
    objectFactoryList_ = &copy;
    // Names the last good entry, so an empty slot can be located: after "Bat" and an empty slot
    // the log says right after 'Bat', and for an empty first slot it says 'none'.
    std::string previous = "none";
    for (const auto& entry : copy.getComponent<ListOfTemplates>()->templates) {
        if (!entry) {
            VDebug::LogWarning("NULL TEMPLATE IN OBJECT FACTORY! (right after '" + previous + "')");
            continue;
        }
        previous = entry->name();
        std::string key = lowered(entry->name());
        // Names differing only in case share one key, so the later entry replaces the earlier one.
        templateMap_[key] = entry;
        // False means registered but not yet asked for; templateWithName() turns it to true.
        requestMap_[key] = false;
        // What the first copy of each kind takes in play is made now.
        world().prepareCopiesOf(*entry);
        objectPool_->prepareFor(*entry);
    }
}

SceneObject* ObjectFactory::templateWithName(std::string_view theName, bool errorIfNotFound) {
    // The key is built in a kept buffer: a known template is asked for at every spawn.
    if (auto known = templateMap_.find(text::lowerInto(theName, nameKey_)); known != templateMap_.end()) {
        requestMap_[nameKey_] = true;
        return known->second.get();
    }
    const std::string key = nameKey_;  // loading may ask for other templates
    // The path keeps the caller's letter case, while the map key is lower-cased. Asking for "Bat"
    // looks up the resource prefix followed by "Bat" but stores the result under "bat".
    std::string path = std::string(resourcePrefix) + std::string(theName);
    SceneObject* found =
        theName.find("piggy_gold") != std::string_view::npos ? goldPiggyHead() : loadResource(path);
    // This miss is not stored, so a later request for the same name tries the resource again.
    if (!found && errorIfNotFound) {
        VDebug::LogError("Cannot find template with name: " + std::string(theName) + " at " + path +
                         " returning null");
        return nullptr;
    }
    VDebug::LogOrange("RESOURCE LOADED : " + path);
    // Stored under the local key, since nameKey_ may have been overwritten by a nested lookup. For
    // the gold piggy this also means that later requests get the same scene copy rather than a new
    // one.
    templateMap_[key] = found;
    requestMap_[key] = true;
    return found;
}

// The gold piggy is the pilot carousel's own head, copied into the scene.
SceneObject* ObjectFactory::goldPiggyHead() {
    auto* selection = world().findObjectOfType<CharacterSelectionController>();
    if (!selection || !selection->goldPiggyHeadTemplate) return nullptr;
    return &world().instantiate(*selection->goldPiggyHeadTemplate);
}

SceneObject* ObjectFactory::loadResource(std::string_view path) {
    engine::Content& content = world().content();
    // Asking first lets an absent resource return null without going through an exception.
    if (!content.exists(path)) return nullptr;
    try {
        return &content.templateAt(path);
    } catch (const std::exception&) {
        return nullptr;  // a record or text at that path is no template
    }
}

// In play the pool supplies the copy. Outside play a listed name gets a fresh active copy that
// bypasses the pool, and a name not in the list still falls through to the pool.
SceneObject* ObjectFactory::pooledObject(std::string_view objectKey) {
    if (!world().isPlaying() && objectFactoryList_) {
        std::string key = lowered(objectKey);
        for (const auto& entry : objectFactoryList_->getComponent<ListOfTemplates>()->templates) {
            if (!entry || lowered(entry->name()) != key) continue;
            SceneObject& copy = world().instantiate(*templateWithName(objectKey, true));
            // The copy takes the spelling of the list entry, not that of objectKey, which may
            // differ in case.
            copy.setName(entry->name());
            copy.setActive(true);
            return &copy;
        }
    }
    return objectPool_->nextObjectThatMatches(templateWithName(objectKey, true));
}

SceneObject* ObjectFactory::pooledObject(const SceneObject* theTemplate) {
    return objectPool_->nextObjectThatMatches(theTemplate);
}

// The lookup runs with errorIfNotFound set, so an unknown key is logged as an error even when the
// default template then takes its place.
SceneObject* ObjectFactory::pooledObjectWithDefault(std::string_view objectKey,
                                                    const SceneObject* defaultTemplate) {
    const SceneObject* chosen = templateWithName(objectKey, true);
    return objectPool_->nextObjectThatMatches(chosen ? chosen : defaultTemplate);
}

// An empty slot picked from `choices` gives null; the default explosion stands in only when
// `choices` itself is empty.
SceneObject* ObjectFactory::pooledExplosion(std::span<const engine::Ref<SceneObject>> choices) {
    const SceneObject* chosen = defaultExplosionTemplate.get();
    if (!choices.empty())
        chosen = choices[Tarnwick::EngineRandom::range(0, static_cast<int>(choices.size()))].get();
    return chosen ? pooledObject(chosen) : nullptr;
}

// Null is ignored. Outside play the object is destroyed at once, which matches the unpooled copies
// that pooledObject() makes there.
void ObjectFactory::returnPooledObject(SceneObject* theObject) {
    if (!theObject) return;
    if (world().isPlaying())
        objectPool_->returnObject(theObject);
    else
        world().destroyImmediate(*theObject);
}

void ObjectFactory::returnPooledObjects(const std::vector<SceneObject*>& theObjects) {
    objectPool_->returnObjects(theObjects);
}

SceneObject* ObjectFactory::createObject(std::string_view objectKey, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent) {
    SceneObject* original = templateWithName(objectKey, true);
    if (!original) return nullptr;
    SceneObject& copy = world().instantiate(*original, parent);
    copy.transform().setPositionAndRotation(position, rotation);
    copy.setName(original->name());
    return &copy;
}

// The pose and parent are read from the placeholder before it is destroyed. The placeholder goes
// even when its key is unknown and the result is null.
SceneObject* ObjectFactory::fillTemplate(ObjectTemplate& theTemplate) {
    engine::Transform& placeholder = theTemplate.transform();
    SceneObject* copy = createObject(theTemplate.templateKey, placeholder.position(), placeholder.rotation(),
                                     placeholder.parent());
    world().destroy(theTemplate.sceneObject());
    return copy;
}

// Rebuilds the set of valid names from the authored objectList, so it works without bootstrap().
// Until it has run, templateNameIsValid() rejects every name, and it must run again after the list
// changes. Templates found only as resources are not included.
void ObjectFactory::cacheValidationList() {
    validationMap_.clear();
    if (!objectList) return;
    for (const auto& entry : objectList->templates)
        if (entry) validationMap_[lowered(entry->name())] = lowered(entry->name());
}

bool ObjectFactory::templateNameIsValid(std::string_view name) const {
    return validationMap_.contains(lowered(name));
}

// Only names registered by bootstrap() can show up, because resource-loaded ones enter the map
// already marked as requested. The ordered map makes the output alphabetical.
void ObjectFactory::dumpRequestMap() const {
    std::vector<std::string> never;
    for (const auto& [name, requested] : requestMap_)
        if (!requested) never.push_back(name);
    VDebug::Log("[OBJECT FACTORY] never requested: {" + std::to_string(never.size()) + "} " +
                Tarnwick::SystemHelper::listToString(never));
}

// Removes the scene copy of the list that bootstrap() made; the authored objectList stays. A
// second call finds no list once the first copy is gone.
void ObjectFactory::cleanUp() {
    SceneObject* list = objectFactoryList_.get();
    if (!list) return;
    if (world().isPlaying())
        world().destroy(*list);
    else
        world().destroyImmediate(*list);
}

}  // namespace zorbly
