#include "ui/panels/ItemIconCache.hpp"

#include <map>
#include <memory>

#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "fx/HeadDisplayRenderer.hpp"

namespace zorbly {

ENGINE_REGISTER(ItemPackMount);

void ItemPackMount::describe(engine::Type<ItemPackMount>& type) {
    type.field<&ItemPackMount::itemId>("itemId")
        .field<&ItemPackMount::thePackMount>("thePackMount")
        .field<&ItemPackMount::theHeadMounts>("theHeadMounts");
}

namespace {

struct IconCache {
    std::map<std::string, engine::Ref<engine::Texture>> icons;
    engine::Ref<HeadDisplayRenderer> headRenderer;
    int made = 0;
};

IconCache& cache() {
    static engine::PerWorld<IconCache> state;
    return *state;
}

// The head camera draws into a square picture of its own once, which is copied into a texture.
engine::Image drawIcon(HeadDisplayRenderer& heads, const std::string& itemId, bool isSlotItem, int size) {
    heads.activateHead(true);
    if (isSlotItem)
        heads.loadupItem(itemId);
    else
        heads.loadupHead(itemId, true, false);
    engine::Camera& camera = *heads.headCam;
    // Where nothing draws (no GPU) the icon is a blank square of its size, so that play and its
    // lists never depend on drawing.
    engine::Image pixels(size, size);
    if (heads.world().system<engine::Renderer>()) {
        engine::Ref<engine::RenderTarget> previous = camera.targetTexture;
        engine::RenderTarget picture(size, size);
        camera.targetTexture = &picture;
        camera.render();
        pixels = picture.readPixels();
        camera.targetTexture = previous;
        picture.release();
    }
    heads.activateHead(false);
    return pixels;
}

}  // namespace

engine::Texture* ItemIconCache::IconForItem(const std::string& itemId, bool isSlotItem, bool store,
                                            bool forceNew, int size) {
    IconCache& state = cache();
    if (!state.headRenderer) state.headRenderer = HeadDisplayRenderer::instance();
    if (!forceNew)
        if (auto found = state.icons.find(itemId); found != state.icons.end() && found->second)
            return found->second.get();
    if (!state.headRenderer || !state.headRenderer->headCam) return nullptr;
    auto icon = std::make_unique<engine::Texture>(drawIcon(*state.headRenderer, itemId, isSlotItem, size));
    engine::Texture* made = icon.get();
    engine::World& world = engine::World::current();
    // A texture handed out earlier stays valid: each drawing gets a path of its own.
    world.content().add("ui/icons/" + itemId + "-" + std::to_string(++state.made), std::move(icon));
    made->setName("ICON_" + itemId);
    if (store) state.icons[itemId] = made;
    return made;
}

}  // namespace zorbly
