#pragma once
// The parts of a World that only the engine's scene sources see.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.hpp"
#include "engine/scene/ObjectRegistry.hpp"
#include "engine/scene/ScratchLists.hpp"
#include "engine/scene/UpdateLists.hpp"
#include "engine/scene/World.hpp"

namespace engine {

/// A call of an operation by name after a delay of game time.
struct Timer {
    Ref<Component> target;
    const OperationInfo* operation = nullptr;
    double due = 0;
    double period = 0;
    std::int64_t askedInFrame = 0;
    bool repeating = false;
};

struct World::State {
    detail::UpdateLists updates;
    std::vector<Ref<Component>> pendingStarts;
    detail::ScratchLists<SceneObject*> objectLists;
    detail::ScratchLists<Component*> componentLists;
    detail::ScratchLists<std::pair<const Object*, Object*>> copyLists;  // a copy's originals and copies
    std::string copyName;
    std::vector<Timer> timers;
    std::vector<Ref<Object>> deferred;  // destroyed at the end of this frame
    struct Delayed {
        Ref<Object> object;
        double due;
    };
    std::vector<Delayed> delayed;
    std::vector<std::function<void()>> postedNow;
    bool postAgain = false;  // the posted work running asked to run again
    struct PendingScene {
        std::string path;
        SceneLoad load;
    };
    std::optional<PendingScene> pendingScene;
};

template <class F>
void World::guarded(const Object* where, F&& call) {
    try {
        call();
    } catch (...) {
        reportFailure(where, std::current_exception());
    }
}

// Waits and timers are counted in double precision; this absorbs the rounding of summed frame
// steps, so that 1/12 s is 5 frames of 1/60 s and 0.1 s is 6.
inline constexpr double timeTolerance = 1e-5;

}  // namespace engine
