/*
 * Manages what the enemy shows and the box that is hit. Models are added as frames of
 * modelAnimation, which material changes, moves and removal then go through. The shadow is a
 * pooled quad hung beside the model, and the collider is sized from the renderers' joined bounds.
 * Most steps quietly do nothing when the part they need is not set.
 */
#include "world/enemies/EnemyController.hpp"

#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/World.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "world/enemies/EnemyHooks.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace zorbly {

void EnemyController::setUpShadow() {
    auto* renderer = getComponentInChildren<engine::MeshRenderer>(true);
    ObjectFactory* factory = ObjectFactory::instance();
    if (!renderer || !renderer->mesh || !factory || !factory->defaultShadowQuad) return;
    engine::SceneObject* quad = factory->pooledObject(factory->defaultShadowQuad.get());
    if (!quad) return;
    shadow = quad;
    engine::Transform& t = quad->transform();
    t.setParent(&transform());
    // Placed in world space below the enemy, before the quad is moved over to the renderer's
    // parent.
    t.setPosition(transform().position() - engine::Vector3{0, shadowDistance, 0});
    t.setParent(renderer->transform().parent(), true);
    engine::Vector3 angles = t.localEulerAngles();
    t.setLocalEulerAngles({angles.x, 0, angles.z});
    engine::Vector3 extent = renderer->mesh->bounds().extents;
    // Extents are half sizes, so a mesh with extents 4, 1, 2 gives a scale of 5, 1, 2.5.
    t.setLocalScale({extent.x * 1.25f, extent.y, extent.z * 1.25f});
    // Stays hidden until showShadowForTerrain decides by the terrain.
    quad->setActive(false);
}

void EnemyController::showShadowForTerrain() {
    if (hasShadow && shadow) shadow->setActive(enemyHooks::terrainHasShadows());
}

void EnemyController::cacheRenderersForCockpit() {
    // A filled list ends the search, so models added later are neither cached nor moved to the
    // layer until renderers is emptied.
    if (!enemyHooks::cockpitIsVisible() || !renderers.empty()) return;
    // The layer is looked up once per world and shared by every actor.
    static const engine::PerWorld<int> enemyPlaneLayer;
    static const engine::PerWorld<bool> gotLayerNum;
    // A separate flag is needed because the index can be negative; the failed lookup is then not
    // repeated and the layers are left alone.
    if (!*gotLayerNum) {
        *enemyPlaneLayer = engine::World::current().physics().layerIndex("enemyPlane");
        *gotLayerNum = true;
    }
    std::vector<engine::MeshRenderer*> found;
    sceneObject().getComponentsInChildren(found, true);
    for (engine::MeshRenderer* r : found) {
        renderers.emplace_back(r);
        if (*enemyPlaneLayer >= 0) r->sceneObject().setLayer(*enemyPlaneLayer);
    }
}

void EnemyController::changeMaterial(engine::Material* material) {
    // A null material is ignored, so an enemy without a flash material keeps its look when hit.
    if (modelAnimation && material) modelAnimation->changeMaterialOnAllFrames(material);
}

void EnemyController::attachGeometry(const engine::SceneObject& modelTemplate) {
    // The model hangs under floaty when there is one, so it follows that transform instead of the
    // enemy's root.
    engine::Transform* holder = floaty ? &floaty->transform() : &transform();
    engine::SceneObject& model = engine::World::current().instantiate(modelTemplate, holder);
    model.transform().setLocalPosition({});
    model.transform().setLocalRotation({});
    model.transform().setLocalScale({1, 1, 1});
    addModel(model);
}

void EnemyController::addModel(engine::SceneObject& model) {
    if (!modelAnimation) return;
    // Only the first frame is left showing; later ones wait switched off, so models don't overlap.
    if (!modelAnimation->modelsToSwap.empty()) model.setActive(false);
    modelAnimation->modelsToSwap.emplace_back(&model);
}

void EnemyController::destroyModels() {
    if (modelAnimation) modelAnimation->destroyFrames();
}

void EnemyController::moveModelsToPosition(engine::Vector3 position) {
    if (!modelAnimation) return;
    for (const auto& frame : modelAnimation->modelsToSwap)
        if (frame) frame->transform().setLocalPosition(position);
}

// Returns the full bounds, while the collider gets them scaled: at 0.8 a width of 10 becomes 8.
// With no renderers the bounds have no size, and neither does the collider.
engine::Bounds EnemyController::autoSizeCollider(float sizeFactor) {
    std::vector<engine::MeshRenderer*> found;
    sceneObject().getComponentsInChildren(found);
    engine::Bounds bounds{transform().position(), {}};
    bool first = true;
    for (engine::MeshRenderer* r : found) {
        // Starting from the first renderer keeps the enemy's own position from stretching the box
        // when the models lie away from it.
        if (first)
            bounds = r->bounds();
        else
            bounds.encapsulate(r->bounds());
        first = false;
    }
    if (shouldUpdateColliderAutomatically && mainCollider) {
        engine::Transform& c = mainCollider->transform();
        c.setLocalPosition({});
        c.setLocalRotation({});
        c.setLocalScale({1, 1, 1});
        mainCollider->setSize(bounds.size() * sizeFactor);
    }
    return bounds;
}

}  // namespace zorbly
