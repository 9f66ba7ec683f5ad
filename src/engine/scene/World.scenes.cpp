// Scenes, and what the application tells the world.
#include <algorithm>

#include "engine/assets/Content.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/WorldState.hpp"

namespace engine {

// Replaces scenes, passes application events to enabled components, and shuts the world down. A
// direct load runs at once, while an asynchronous one waits in pendingScene until finishSceneLoad
// performs it. Events go through sendToComponents, which guards each call so that one failure does
// not keep the rest from hearing.
void World::loadScene(std::string_view path) {
    const Scope scope(*this);
    unloadScene();
    sceneName_ = std::string(path);
    sceneLoadTime_ = time_;
    content_->instantiateScene(path);
}

SceneLoad World::loadSceneAsync(std::string_view path) {
    SceneLoad load;
    state_->pendingScene = State::PendingScene{std::string(path), load};
    return load;
}

void World::unloadScene() {
    auto roots = state_->objectLists.borrow();
    // Copied because destruction changes the root list; a callback may also destroy a later root,
    // hence the check for life below.
    roots->assign(objects_->roots().begin(), objects_->roots().end());
    for (SceneObject* root : *roots)
        if (root->isAlive() && !root->keepAcrossScenes_) destroyObjectNow(*root);
}

void World::finishSceneLoad() {
    auto& due = state_->pendingScene;
    if (!due) return;
    const State::PendingScene pending = std::move(*due);
    // Emptied before loading, so a request made by a callback of the new scene stays for the next
    // call.
    due.reset();
    // A failed load is reported rather than thrown, so the request is marked done either way.
    guarded(nullptr, [this, &pending] { loadScene(pending.path); });
    *pending.load.done_ = true;
}

// visit is a plain function pointer and cannot capture, which is why callers pass a separate
// lambda for true and for false. Components added meanwhile are not visited.
void World::sendToComponents(void (*visit)(Component&)) {
    const Scope scope(*this);
    auto components = state_->componentLists.borrow();
    components->assign(objects_->components().begin(), objects_->components().end());
    for (Component* component : *components)
        if (component->isAlive() && component->enabledCalled_)
            guarded(component, [visit, component] { visit(*component); });
}

void World::sendApplicationPause(bool paused) {
    if (paused)
        sendToComponents([](Component& c) { c.onApplicationPause(true); });
    else
        sendToComponents([](Component& c) { c.onApplicationPause(false); });
    for (const auto& system : systems_)
        guarded(nullptr, [&system, paused] { system->applicationPaused(paused); });
    // Comes last, so values stored by the callbacks above are written too.
    if (paused) flushSettings();
}

void World::sendApplicationFocus(bool focused) {
    if (focused)
        sendToComponents([](Component& c) { c.onApplicationFocus(true); });
    else
        sendToComponents([](Component& c) { c.onApplicationFocus(false); });
    if (!focused) flushSettings();
}

void World::flushSettings() {
    // Stored settings are written at the latest when the player may be leaving.
    if (platform_->settings && !platform_->settings->flush())
        log().warning("[SETTINGS] could not write the stored settings; they stay pending");
}

void World::quit() {
    if (quit_) return;
    const Scope scope(*this);
    sendToComponents([](Component& c) { c.onApplicationQuit(); });
    quit_ = true;
    flushSettings();
    destroyEverything();
    // Within a frame, code further up the stack may still use the destroyed objects, so they are
    // not freed here.
    if (!inFrame_) freeDestroyed();
}

void World::destroyEverything() {
    // Callbacks of the destruction may make new objects: they go too.
    for (;;) {
        // Fetched anew each round, since destruction changes the list. Roots already dying are
        // passed over: destroyObjectNow would return at once for them and the loop would not end.
        const auto roots = objects_->roots();
        const auto next =
            std::find_if(roots.begin(), roots.end(), [](const SceneObject* o) { return !o->dying_; });
        if (next == roots.end()) break;
        destroyObjectNow(**next);
    }
}

void World::drawGizmos() {
    if (isPlaying_) return;
    sendToComponents([](Component& c) { c.onDrawGizmos(); });
}

}  // namespace engine
