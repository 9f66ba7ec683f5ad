/*
 * Builds a world and takes it down, and keeps the pointer to the world current on each thread.
 * Construction and destruction run inside a Scope, so code called from them can reach the world
 * through current(). It also records callback failures, queues work posted from other threads for
 * the frame's timer step, and stores per-world values in slots numbered alike for all worlds.
 */
#include "engine/scene/World.hpp"

#include <cxxabi.h>

#include <atomic>
#include <stdexcept>

#include "engine/assets/Content.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/WorldState.hpp"

namespace engine {

namespace {

thread_local World* currentWorld = nullptr;

// Folds the high half into the low one, so that both affect the result: 0x100000002 gives 2 ^ 1 =
// 3.
std::uint32_t seedOf(unsigned long long seed) { return static_cast<std::uint32_t>(seed ^ (seed >> 32)); }

std::string describe(const Object& where) {
    if (const auto* object = dynamic_cast<const SceneObject*>(&where)) return object->path();
    if (const auto* component = dynamic_cast<const Component*>(&where)) {
        const TypeInfo* type = component->type();
        return component->sceneObject().path() + ":" + (type ? type->name() : std::string("Component"));
    }
    const TypeInfo* type = where.type();
    return where.name().empty() && type ? type->name() : where.name();
}

// What failed and the class of the failure, read from the exception.
std::pair<std::string, std::string> explain(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        // The runtime knows this type only while the exception is being handled, so it must be
        // read inside the catch block. It is the class actually thrown, not std::exception.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return {error.what(), type ? detail::unqualifiedName(type->name()) : std::string()};
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return {"a failure that is not a std::exception",
                type ? detail::unqualifiedName(type->name()) : std::string()};
    }
}

}  // namespace

// random_ reads platform_, which works because members are initialised in the order the class
// declares them, platform_ first. The log is filled in before content and physics are built, as
// log() dereferences it unchecked.
World::World(Platform platform)
    : platform_(std::make_unique<Platform>(std::move(platform))),
      objects_(std::make_unique<detail::ObjectRegistry>()),
      scheduler_(std::make_unique<detail::Scheduler>(*this)),
      state_(std::make_unique<State>()),
      random_(seedOf(platform_->seed)) {
    if (!platform_->log) platform_->log = std::make_shared<Log>();
    Scope scope(*this);
    content_ = std::make_unique<Content>(*this, platform_->contentFolder);
    physics_ = std::make_unique<Physics>(*this);
}

// The world stays current throughout the body, so destroy callbacks may still call current(). A
// world that has already quit skips destroying its objects again.
World::~World() {
    Scope scope(*this);
    // The scene ends as in a quit, without the quit message: every component is disabled and
    // destroyed, so that systems hear of it. Then the routine frames go, as they may point at objects.
    if (!std::exchange(quit_, true)) destroyEverything();
    scheduler_.reset();
    objects_.reset();
    physics_.reset();
    content_.reset();
    systems_.clear();
    // Reverse order lets a value use those made before it while it is destroyed. Walking the order
    // list also passes over slots that were never set, whose destroy pointer is null.
    for (auto index = perWorldOrder_.rbegin(); index != perWorldOrder_.rend(); ++index)
        perWorld_[*index].destroy(perWorld_[*index].value);
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("no world is current on this thread");
    return *currentWorld;
}

World* World::currentOrNull() { return currentWorld; }

// Scopes nest: each restores the world it replaced, so they must end in the reverse order of their
// making, on the same thread.
World::Scope::Scope(World& world) : previous_(std::exchange(currentWorld, &world)) {}

World::Scope::~Scope() { currentWorld = previous_; }

Log& World::log() const { return *platform_->log; }

double World::realtimeSinceStartup() const { return platform_->clock ? platform_->clock->realtime() : 0; }

// Negative scales become 0, and so does NaN, since its comparison is false.
void World::setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

void World::addSystem(std::shared_ptr<WorldSystem> system) { systems_.push_back(std::move(system)); }

// Only queues the work; runPosted() calls it later, without holding this lock.
void World::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

// Just raises a flag, which runPosted() clears before each piece of work and reads after it. Set
// at another time, it has no effect.
void World::postAgain() { state_->postAgain = true; }

namespace {
// The message of a content fault; other failures are only logged.
std::string contentErrorText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ContentError& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}
}  // namespace

void World::reportFailure(const Object* where, std::exception_ptr failure) {
    ++caughtFailures_;
    // Other failures give an empty text, so the field stays open until the first content fault and
    // then keeps that one.
    if (contentFailure_.empty()) contentFailure_ = contentErrorText(failure);
    const auto [text, kind] = explain(failure);
    log().write(LogKind::exception, text, where ? describe(*where) : std::string(), kind);
}

void* World::perWorldSlot(std::size_t index) const {
    return index < perWorld_.size() ? perWorld_[index].value : nullptr;
}

// Set an index once per world: each call adds to the order list, and the destructor destroys once
// per entry there.
void World::setPerWorldSlot(std::size_t index, void* value, void (*destroy)(void*)) {
    if (index >= perWorld_.size()) perWorld_.resize(index + 1);
    perWorld_[index] = {value, destroy};
    perWorldOrder_.push_back(index);
}

namespace detail {

// Indices are shared by all worlds and threads, hence the atomic. A world that uses only some of
// them has gaps in its table, which read as null.
std::size_t nextPerWorldIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void* perWorldSlot(World& world, std::size_t index) { return world.perWorldSlot(index); }

void setPerWorldSlot(World& world, std::size_t index, void* value, void (*destroy)(void*)) {
    world.setPerWorldSlot(index, value, destroy);
}

World& currentWorld() { return World::current(); }

}  // namespace detail

}  // namespace engine
