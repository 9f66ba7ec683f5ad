#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
class Material;
class MeshRenderer;
}  // namespace engine

namespace zorbly {

class ComponentObjectPool;
class ListOfTemplates;
class ObjectTemplate;

/// The scene's registry of object templates by lower-cased name, and the shared pool that lends
/// out copies of them and parks them under its home when they come back.
class ObjectFactory : public engine::Component {
public:
    engine::Ref<ListOfTemplates> objectList;
    engine::Ref<engine::SceneObject> objectHome;
    // Templates other parts of the game reach for directly.
    engine::Ref<engine::SceneObject> defaultNullEnemy;
    engine::Ref<engine::SceneObject> defaultExplosionTemplate;
    engine::Ref<engine::SceneObject> defaultShadowQuad;
    engine::Ref<engine::SceneObject> bramblefordCritter;
    engine::Ref<engine::SceneObject> targetRetical;
    engine::Ref<engine::Material> goldModeReplacedMaterial;
    engine::Ref<engine::Material> goldModeMaterial;

    /// Where resource-only templates are looked up: this, then the name exactly as asked.
    static constexpr std::string_view resourcePrefix = "objectfactory/preflighed_asset_";

    ObjectFactory();
    ~ObjectFactory() override;
    static void describe(engine::Type<ObjectFactory>& type);
    /// The scene's factory; none, and an error in the log, when the scene has none.
    static ObjectFactory* instance();

    void bootstrap();

    engine::SceneObject* templateWithName(std::string_view theName, bool errorIfNotFound = true);
    engine::SceneObject* pooledObject(std::string_view objectKey);
    engine::SceneObject* pooledObject(const engine::SceneObject* theTemplate);
    engine::SceneObject* pooledObjectWithDefault(std::string_view objectKey,
                                                 const engine::SceneObject* defaultTemplate);
    /// A pooled copy of one of `choices` at random, or of the default explosion when there are
    /// none; none when the template is missing.
    engine::SceneObject* pooledExplosion(std::span<const engine::Ref<engine::SceneObject>> choices);
    void returnPooledObject(engine::SceneObject* theObject);
    void returnPooledObjects(const std::vector<engine::SceneObject*>& theObjects);

    /// A plain copy, not pooled, at a world pose under `parent`; none for an unknown name.
    engine::SceneObject* createObject(std::string_view objectKey, engine::Vector3 position,
                                      engine::Quaternion rotation, engine::Transform* parent);
    engine::SceneObject* fillTemplate(ObjectTemplate& theTemplate);

    void cacheValidationList();
    bool templateNameIsValid(std::string_view name) const;
    void dumpRequestMap() const;
    void cleanUp();

    // The gold look: materials whose names start with the replaced one's become the gold one.
    void makeObjectGold(engine::SceneObject* object);
    void revertGoldObject(engine::SceneObject* object);
    void maintainGoldRenderer(engine::MeshRenderer& renderer);
    void cleanGoldObjectCollections();
    void listRendererColors(const engine::MeshRenderer& renderer, int frames) const;

    ComponentObjectPool& objectPool() { return *objectPool_; }
    engine::SceneObject* objectFactoryList() const { return objectFactoryList_.get(); }

private:
    bool isReplacedMaterial(const engine::Material* material) const;
    engine::SceneObject* loadResource(std::string_view theName);
    engine::SceneObject* goldPiggyHead();
    void makeGoldNow(engine::SceneObject& object);
    void revertGoldNow(engine::SceneObject& object);

    std::unordered_map<std::string, engine::Ref<engine::SceneObject>> templateMap_;
    std::map<std::string, bool> requestMap_;
    std::string nameKey_;  // the lower-cased name being looked up
    std::unordered_map<std::string, std::string> validationMap_;
    std::shared_ptr<ComponentObjectPool> objectPool_;
    engine::Ref<engine::SceneObject> objectFactoryList_;
    struct GoldRecord {
        engine::Ref<engine::SceneObject> object;
        // Each changed renderer with the material it had before.
        std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Ref<engine::Material>>> saved;
    };
    std::vector<GoldRecord> goldObjectsToRevert_;
    std::vector<engine::Ref<engine::MeshRenderer>> activeGoldRenderers_;
};

}  // namespace zorbly
