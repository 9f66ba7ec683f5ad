/*
 * Renders one model at a time, a pilot's head or a boost, with a dedicated camera into a texture.
 * A request finds the model in a carousel, mount() replaces the current copy with a new one, and
 * the camera draws it at once; update() then turns a head that was not posed as an icon. Portraits
 * take the same path but borrow the camera for a separate texture and are kept by lower-case item
 * name. Live display and portraits share the camera and the mount, so making a new portrait
 * replaces the copy shown live.
 */
#include "fx/HeadDisplayRenderer.hpp"

#include <vector>

#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "fx/ModelSwapAnimation.hpp"

namespace zorbly {

ENGINE_REGISTER(HeadDisplayRenderer);

namespace {

constexpr std::string_view goldEnding = "_gold";

// Gold pilots wear their plain pilot's head.
std::string headKey(std::string id) {
    id = Tarnwick::AsciiCase::lowered(id);
    // "Ace_Gold" becomes "ace". A name that is nothing but the ending is left alone, so the key
    // never becomes empty this way.
    if (id.size() > goldEnding.size() && id.ends_with(goldEnding)) id.resize(id.size() - goldEnding.size());
    return id;
}

bool isLockedSecret(const std::string& id) {
    SpecialCharacterController* roster = SpecialCharacterController::instance();
    const CharacterMeta* meta = roster ? roster->getCharacterInfo(headKey(id)) : nullptr;
    // Secrecy is looked up under the plain pilot's key, but the unlock under the id as given, so a
    // gold pilot is judged by its own unlock. An unknown pilot counts as not locked.
    return meta && meta->isSecret() && !EconomyController::itemIsUnlocked(id);
}

void blacken(engine::SceneObject& model) {
    std::vector<engine::MeshRenderer*> renderers;
    model.getComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) renderer->material().setColor({0, 0, 0, 1});
}

// The boost carousel is the item carousel that is not the pilots'.
engine::SceneObject* boostModel(const std::string& itemID) {
    std::vector<VendingItemController*> carousels;
    engine::World::current().findObjectsOfType(carousels, true);
    for (VendingItemController* carousel : carousels) {
        // The pilots' carousel derives from the same base type and turns up in the same search, so
        // it has to be skipped here.
        if (dynamic_cast<CharacterSelectionController*>(carousel)) continue;
        CarouselItemSlot* slot = carousel->slotForID(itemID);
        if (!slot) continue;
        // The first model of a swap animation is preferred, and the slot's geometry is the
        // fallback. The first carousel with a matching slot decides, even if that geometry is
        // null, which the caller treats as not found.
        if (slot->swapper && !slot->swapper->modelsToSwap.empty() && slot->swapper->modelsToSwap.front())
            return slot->swapper->modelsToSwap.front().get();
        return slot->geometry.get();
    }
    return nullptr;
}

}  // namespace

void HeadDisplayRenderer::describe(engine::Type<HeadDisplayRenderer>& type) {
    type.field<&HeadDisplayRenderer::headCam>("headCam", engine::required)
        .field<&HeadDisplayRenderer::headSpinTexture>("headSpinTexture")
        .field<&HeadDisplayRenderer::singleHeadMount>("singleHeadMount", engine::required)
        .field<&HeadDisplayRenderer::mounts>("mounts")
        .field<&HeadDisplayRenderer::iconRotation>("iconRotation")
        .field<&HeadDisplayRenderer::defaultMountPosition>("defaultMountPosition")
        .field<&HeadDisplayRenderer::spinSpeed>("spinSpeed")
        .field<&HeadDisplayRenderer::textureSize>("textureSize")
        .operation<&HeadDisplayRenderer::activateHead>("activateHead");
}

HeadDisplayRenderer* HeadDisplayRenderer::instance() {
    // Looks the object up on each call, so no stored pointer has to be kept in step with the
    // world.
    return engine::World::current().findObjectOfType<HeadDisplayRenderer>();
}

void HeadDisplayRenderer::awake() {
    if (!headSpinTexture) {
        auto texture = std::make_unique<engine::RenderTarget>(textureSize, textureSize);
        headSpinTexture = texture.get();
        // The content store takes ownership, and the counter keeps the names of several such
        // textures apart.
        world().content().add("fx/head-spin-" + std::to_string(++made_), std::move(texture));
    }
    headCam->targetTexture = headSpinTexture;
    headCam->setAspect(1);
    // The camera starts off and runs by itself only after activateHead(true); explicit render()
    // calls still draw in between.
    headCam->setEnabled(false);
}

void HeadDisplayRenderer::activateHead(bool on) {
    // The separate mounts are hidden whether the display goes on or off, since only the single
    // mount is used here.
    for (const auto& each : mounts)
        if (each) each->setActive(false);
    headCam->setEnabled(on);
    singleHeadMount->setActive(on);
}

void HeadDisplayRenderer::clearMount() {
    if (!mounted_) return;
    // Hidden before it is destroyed, so the old copy stays out of a draw later in the same frame
    // even if its removal is deferred.
    mounted_->setActive(false);
    world().destroy(*mounted_);
    mounted_ = nullptr;
}

// The icon flag decides two things together: the fixed tilt and whether update() may spin the
// copy. An icon has to hold its pose, while a live head starts from zero angles and turns.
void HeadDisplayRenderer::mount(engine::SceneObject& model, bool rotateForIcon,
                                std::optional<engine::Vector3> at) {
    clearMount();
    engine::SceneObject& copy = world().instantiate(model, &singleHeadMount->transform());
    copy.setActive(true);
    copy.transform().setLocalPosition(at.value_or(defaultMountPosition));
    copy.transform().setLocalEulerAngles(rotateForIcon ? iconRotation : engine::Vector3{});
    // A still head shows one pose; the flip-book would change it between two pictures.
    if (auto* flipBook = copy.getComponent<ModelSwapAnimation>()) flipBook->stopAnimation();
    spinning_ = !rotateForIcon;
    mounted_ = &copy;
}

void HeadDisplayRenderer::loadupHead(std::string itemID, bool rotateForIcon, bool useBlackIfLockedSecret,
                                     std::optional<engine::Vector3> mountPosition) {
    CharacterSelectionController* carousel = CharacterSelectionController::instance();
    engine::SceneObject* head = carousel ? carousel->headTemplateFor(headKey(itemID)) : nullptr;
    if (!head) return clearMount();
    mount(*head, rotateForIcon, mountPosition);
    // Blackening needs the mounted copy, so it follows mount(), and it comes before draw() so that
    // a locked secret's colours are never rendered by this call.
    if (useBlackIfLockedSecret && isLockedSecret(itemID)) blacken(*mounted_);
    draw();
}

bool HeadDisplayRenderer::loadupItem(std::string itemID) {
    engine::SceneObject* model = boostModel(itemID);
    // A failed search leaves the mount as it was; portraitFor() clears it itself so that an
    // earlier model does not end up in the new picture.
    if (!model) return false;
    mount(*model, true, std::nullopt);
    draw();
    return true;
}

void HeadDisplayRenderer::draw() { headCam->render(); }

engine::RenderTarget* HeadDisplayRenderer::portraitFor(const std::string& itemID) {
    const std::string key = Tarnwick::AsciiCase::lowered(itemID);
    // An entry whose texture reference has gone empty counts as missing, and the portrait is made
    // again.
    if (auto found = portraits_.find(key); found != portraits_.end() && found->second)
        return found->second.get();
    // The previous state is saved because the mount must be active for the model to be drawn, and
    // the display should afterwards be on or off as before.
    const bool wasOn = headCam->enabled();
    activateHead(true);
    if (isBoostItem(key)) {
        if (!loadupItem(key)) clearMount();
    } else {
        loadupHead(key, true, true);
    }
    auto picture = std::make_unique<engine::RenderTarget>(textureSize, textureSize);
    engine::RenderTarget* made = picture.get();
    // The key alone would repeat when a lost portrait is made again; the counter makes the name
    // new.
    world().content().add("fx/portrait-" + key + "-" + std::to_string(++made_), std::move(picture));
    // Loading has already drawn the model into the spin texture. This second render puts it into
    // the portrait, and the spin texture must be set back afterwards or the live display would go
    // on drawing into the stored picture.
    headCam->targetTexture = made;
    headCam->render();
    headCam->targetTexture = headSpinTexture;
    activateHead(wasOn);
    portraits_[key] = made;
    return made;
}

void HeadDisplayRenderer::update() {
    // The angle advances only while the camera is on, so a hidden head resumes where it stopped.
    if (!spinning_ || !mounted_ || !headCam->enabled()) return;
    engine::Transform& spin = mounted_->transform();
    spin.setLocalEulerAngles(spin.localEulerAngles() +
                             engine::Vector3{0, spinSpeed * world().deltaTime(), 0});
}

}  // namespace zorbly
