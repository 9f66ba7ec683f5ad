#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentCast.hpp"
#include "engine/scene/InWorld.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/WorldSystem.hpp"
#include "engine/values/Random.hpp"

namespace engine {

class Content;
class GizmoSink;
class Log;
class Physics;
struct Platform;
namespace detail {
class Scheduler;
class ObjectRegistry;
}  // namespace detail

/// The progress of loading the next scene while frames go on.
class SceneLoad {
public:
    bool isDone() const { return *done_; }

private:
    friend class World;
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

/// Holds all state of one running game: objects, templates and assets, routines, timers, clocks,
/// per-world singletons and the platform it was handed. Frames are a fixed step of 1/60 s times the
/// time scale. Several worlds may live at once; the current one is set while a world is stepped
/// or entered.
class World {
public:
    explicit World(Platform platform);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Disables and destroys every object as `quit` does, without sending quit.
    ~World();

    /// The world being stepped or entered on this thread. Throws when there is none.
    static World& current();
    static World* currentOrNull();
    /// Makes this world current for the scope's life.
    class Scope {
    public:
        explicit Scope(World& world);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        World* previous_;
    };

    const Platform& platform() const { return *platform_; }
    Log& log() const;
    Content& content() const { return *content_; }
    Physics& physics() const { return *physics_; }
    Random& random() { return random_; }

    // ---- Frames --------------------------------------------------------------------------------
    static constexpr double fixedStep = 1.0 / 60.0;
    /// Runs one whole frame: input; starts; one fixed step and contacts; updates; due timers;
    /// routines; late updates; drawing (when `draw`); end-of-frame routines; deferred destruction.
    void step(bool draw = false);
    /// For the real-time loop: runs the frames that `realSeconds` more of wall time is due,
    /// undrawn but the last, at most `maxCatchUp` of them. Returns the number run.
    int advance(double realSeconds, int maxCatchUp = 5);
    /// Draws the world as it stands, with no step: every system's drawing and end of frame, and
    /// nothing else. For a window that must be painted again while the game is held.
    void redraw();
    /// Asks for the next frame to be drawn even when catching up (screen captures).
    void requestDraw() { drawRequested_ = true; }

    void addSystem(std::shared_ptr<WorldSystem> system);
    template <class S>
    S* system() const;

    // ---- Clocks: all constant within a frame ------------------------------------------------------
    double time() const { return time_; }                  // scaled game seconds since start
    float deltaTime() const { return deltaTime_; }         // this frame's scaled step
    double unscaledTime() const { return unscaledTime_; }  // unscaled game seconds
    float unscaledDeltaTime() const { return static_cast<float>(fixedStep); }
    double timeSinceSceneLoad() const { return time_ - sceneLoadTime_; }
    double realtimeSinceStartup() const;  // the platform's real clock
    std::int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);
    /// When above 0, a frame is 1 / rate seconds regardless of the time scale (video capture).
    int captureFramerate() const { return captureFramerate_; }
    void setCaptureFramerate(int rate) { captureFramerate_ = rate; }

    // ---- Objects -------------------------------------------------------------------------------
    /// A new active object at the root of the scene (or under `parent`), created at once.
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    /// A new object of a template (under `parent`, a template object, or alone): never in the
    /// scene, never woken; its components can be read and called. Content builds templates so.
    SceneObject& createTemplate(std::string name, Transform* parent = nullptr);
    /// A deep copy of a template or of a live object: references inside it point into the copy,
    /// others stay shared; it keeps the original's active flag and is named "<name>(Clone)".
    /// Without a parent it stands where the original stands in the world; under one it keeps the
    /// original's local values, or its world pose when `keepWorldPose`. It wakes as a new object
    /// once the whole copy is built and placed.
    SceneObject& instantiate(const SceneObject& original, Transform* parent = nullptr,
                             bool keepWorldPose = false);
    /// Copies the children of `holder` as one copy (references between them point into the
    /// copies), each under `parent` with its own name and local values, and wakes them once all
    /// are placed. How a scene file's objects enter the scene.
    std::vector<SceneObject*> instantiateChildren(const SceneObject& holder, Transform* parent = nullptr);
    /// The copy's component that corresponds to `component` of the original.
    template <class T>
    T& instantiate(const T& component, Transform* parent = nullptr) {
        return dynamic_cast<T&>(instantiateComponent(component, parent));
    }
    Component& instantiateComponent(const Component& component, Transform* parent);
    /// Makes ready what copies of `original` take by name, so that the first copy made in play
    /// finds it: the kept texts of its objects' names and of its copy's name, and their places in
    /// the index of names. Changes nothing that can be seen. For what a level copies in play.
    void prepareCopiesOf(const SceneObject& original);

    /// Destroys at the end of the frame; until then it is usable and still a child. Twice is harmless.
    void destroy(Object& object);
    void destroy(Object& object, double delay);
    /// Destroys now (callbacks run now); the memory lives until the end of the frame.
    void destroyImmediate(Object& object);

    std::span<SceneObject* const> roots() const;
    /// Every live (non-template) component that passes `test`, in the order they were added; a cache
    /// per `type` that is built on first use and kept up to date. Behind `findObjectOfType`. The
    /// span holds until the next component is added or destroyed: copy it to walk it through
    /// callbacks.
    std::span<Component* const> componentsMatching(const std::type_info& type,
                                                   bool (*test)(const Component&)) const;

    // ---- Look-ups: none scans the whole scene or allocates once warm ------------------------------------
    /// The first active, enabled-or-not component of class T (or derived) in the scene, also not yet created.
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    SceneObject* findWithTag(std::string_view tag) const;
    void findObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    /// An active object by name, or by a path "/Root/Child" or "Root/Child".
    SceneObject* find(std::string_view nameOrPath) const;

    // ---- Scenes ------------------------------------------------------------------------------------
    /// Loads a scene from content at once, replacing the current one.
    void loadScene(std::string_view path);
    /// Loads the next scene while frames go on; it replaces the current one when done. Objects
    /// kept across scenes and all per-world state survive.
    SceneLoad loadSceneAsync(std::string_view path);
    const std::string& sceneName() const { return sceneName_; }

    // ---- Application --------------------------------------------------------------------------------
    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    /// Sends quit to every component, then disables and destroys everything.
    void quit();
    bool hasQuit() const { return quit_; }
    /// Asks the program to stop after this frame (the game's own exit).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    bool isPlaying() const { return isPlaying_; }
    void setPlaying(bool playing) { isPlaying_ = playing; }
    bool isEditor() const { return isEditor_; }
    void setEditor(bool editor) { isEditor_ = editor; }

    /// Where editor gizmos draw; none by default. Gizmo steps never run in play.
    GizmoSink* gizmos() const { return gizmos_; }
    void setGizmos(GizmoSink* sink) { gizmos_ = sink; }
    void drawGizmos();

    /// Runs `work` on the main thread in the next frame's timer step. Safe from any thread.
    void post(std::function<void()> work);
    /// From work that `post` runs, on the main thread: the same work is posted again when it
    /// returns, as if posted anew, and is not copied.
    void postAgain();

    /// Callback failures caught and logged so far. Each is a bug: tests demand none.
    int caughtFailures() const { return caughtFailures_; }
    /// Logs a failure caught at a callback with the object's path, and counts it.
    void reportFailure(const Object* where, std::exception_ptr failure);
    /// The first broken content that a callback or a scene load stopped on, every fault of it with
    /// its place; empty while the content holds. The program stops on it rather than play on without.
    const std::string& contentFailure() const { return contentFailure_; }

    // Internal to the engine.
    detail::Scheduler& scheduler() { return *scheduler_; }
    detail::ObjectRegistry& objects() const { return *objects_; }
    void* perWorldSlot(std::size_t index) const;
    void setPerWorldSlot(std::size_t index, void* value, void (*destroy)(void*));
    /// The number of the frame running, or of the last one run between frames (-1 before any):
    /// what waits and timers compare to, so that none fires in the frame that asked.
    std::int64_t frameIndex() const { return inFrame_ ? frameCount_ : frameCount_ - 1; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    struct State;
    using Copies = std::vector<std::pair<const Object*, Object*>>;  // original to copy

    // Frames (World.frame.cpp).
    void beginFrame();
    void runStarts();
    void runUpdates(int phase);
    void runTimers();
    void runPosted();
    void endFrame();
    void freeDestroyed();
    template <class F>
    void guarded(const Object* where, F&& call);

    // Activation and the life of components (World.life.cpp).
    void refreshActivation(SceneObject& object);
    void wake(SceneObject& object);
    void sleep(SceneObject& object);
    void attach(SceneObject& object, std::unique_ptr<Component> component, const TypeInfo& type);
    void enableComponent(Component& component);
    void disableComponent(Component& component);
    void childrenChanged(SceneObject& object);
    void parentChanged(SceneObject& object);
    void reparent(Transform& child, Transform* parent);
    void moveSibling(Transform& child, std::size_t index);
    std::size_t rootIndex(const SceneObject& object) const;
    void markTree(SceneObject& object, bool active, std::vector<SceneObject*>& changed);

    // Objects (World.objects.cpp).
    SceneObject& makeObject(std::string name, Transform* parent, bool isTemplate);
    void index(SceneObject& object);
    void unindex(SceneObject& object);
    SceneObject& copyTree(const SceneObject& original, Transform* parent, Copies& copies);
    static void copyLocalValues(Transform& to, const Transform& from);
    Component& copyComponent(const Component& original, SceneObject& onto);
    SceneObject& copyOf(const SceneObject& original, Copies& copies);
    void nameAsCopy(SceneObject& copy, const SceneObject& original);
    void place(SceneObject& copy, const SceneObject& original, Transform* parent, bool keepWorldPose);
    void destroyNow(Object& object);
    void destroyObjectNow(SceneObject& root);
    void doom(SceneObject& object, std::vector<SceneObject*>& doomed);
    void bury(SceneObject& object);
    void destroyComponentNow(Component& component);
    void endComponents(SceneObject& object);
    void endComponent(Component& component);
    void detach(SceneObject& object);
    void link(SceneObject& object, Transform* parent);
    void runDeferredDestruction();

    // Scenes and the application (World.scenes.cpp).
    void unloadScene();
    void destroyEverything();
    void flushSettings();
    void finishSceneLoad();
    void sendToComponents(void (*visit)(Component&));

    std::unique_ptr<Platform> platform_;
    std::unique_ptr<detail::ObjectRegistry> objects_;
    std::unique_ptr<detail::Scheduler> scheduler_;
    std::unique_ptr<State> state_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<Physics> physics_;
    std::vector<std::shared_ptr<WorldSystem>> systems_;
    struct PerWorldEntry {
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    std::vector<PerWorldEntry> perWorld_;
    std::vector<std::size_t> perWorldOrder_;  // in the order made, destroyed in reverse
    Random random_;
    GizmoSink* gizmos_ = nullptr;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    double time_ = 0;
    double unscaledTime_ = 0;
    double sceneLoadTime_ = 0;
    float deltaTime_ = 0;
    float timeScale_ = 1;
    int captureFramerate_ = 0;
    std::int64_t frameCount_ = 0;
    double pendingRealtime_ = 0;
    bool drawRequested_ = false;
    bool isPlaying_ = true;
    bool isEditor_ = false;
    bool inFrame_ = false;
    bool quit_ = false;
    bool quitRequested_ = false;
    int caughtFailures_ = 0;
    std::string contentFailure_;
    std::string sceneName_;
};

}  // namespace engine

#include "engine/scene/World.inl"
