/*
 * Lets the player give an action a new key. RebindKey fills a listener with callbacks and hands it
 * to the action set: `found` judges each candidate, `added` records and stores the accepted key,
 * and `rejected` only logs. A candidate passes `found` before `added` may report it to the caller,
 * and listening is wound up one frame after acceptance.
 */
#include <string>

#include "engine/input/Binding.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "input/ControllerSupportManager.hpp"

namespace zorbly {

using engine::Action;
using engine::Binding;
using engine::Key;

namespace {

void logResultingBindings(const Action& action) {
    Tarnwick::VDebug::Log(std::string("[CONTROLLER SUPPORT] Resulting bindings for key: ") + action.name());
    for (const Binding& binding : action.bindings()) Tarnwick::VDebug::Log(binding.name());
}

}  // namespace

void ControllerSupportManager::InputModuleActions::RebindKey(Action& action,
                                                             std::function<void(Key)> onResult,
                                                             std::function<void()> onCancel) {
    // The set keeps one pair of callbacks, so starting another rebinding replaces those of the one
    // before.
    keyRebindCallback = std::move(onResult);
    cancelRebindCallback = std::move(onCancel);
    engine::BindingListener listener;
    // An action with a known key has that binding replaced; for one without an entry, `replacing`
    // is left at its default.
    if (auto current = currentKeys.find(&action); current != currentKeys.end())
        listener.replacing = Binding::of(current->second);
    // The action is captured by reference here and in `added`, so it must outlive the listening.
    listener.found = [this, &action](const Binding& candidate) {
        // Escape and anything that is not a key cancel the rebinding, so Escape can never be
        // chosen as a key here.
        if (!candidate.isKey() || candidate.key() == Key::Escape) {
            Tarnwick::VDebug::Log(std::string("[CONTROLLER SUPPORT] Cancelling rebinding on: ") +
                                  action.name());
            // Stops before calling back, so that a callback which starts a new rebinding does not
            // have it stopped straight away.
            stopListening();
            if (cancelRebindCallback) cancelRebindCallback();
            return false;
        }
        const Key key = candidate.key();
        // A key held by another rebindable action is refused without stopping or calling back,
        // unlike a cancel, so the player can try another.
        if (keyIsTaken(action, key)) {
            Tarnwick::VDebug::Log(std::string("[CONTROLLER SUPPORT] Rejecting rebinding on: ") +
                                  action.name() + " because key is already used");
            return false;
        }
        Tarnwick::VDebug::Log(std::string("[CONTROLLER SUPPORT] Binding found for ") + action.name() +
                              " with key: " + std::string(engine::keyName(key)));
        if (auto manager = ControllerSupportManager::instance())
            Tarnwick::AnimationHelper::playOnNextFrame(*manager, [this, &action, manager] {
                // By the next frame the manager may be gone or may own a new set. `this` is only
                // compared until the check has passed, so a destroyed set is not touched.
                if (!manager || manager->PlayerActions() != this) return;
                stopListening();
                logResultingBindings(action);
            });
        return true;
    };
    listener.added = [this, &action](const Binding& binding) {
        if (!binding.isKey()) return;
        engine::World& world = engine::World::current();
        world.log().info(std::string("[CONTROLLER SUPPORT] Binding added... ") + binding.deviceName() + ": " +
                         binding.name());
        // The map and the stored setting are updated before the callback, so a caller that reads
        // either sees the new key. An action named "Fire" is stored under "Fire_key".
        currentKeys[&action] = binding.key();
        engine::storeKey(*world.platform().settings, keySettingName(action), binding.key());
        if (keyRebindCallback) keyRebindCallback(binding.key());
    };
    listener.rejected = [](const Binding&, engine::BindingRejection reason) {
        const char* name =
            reason == engine::BindingRejection::alreadyOnAction ? "alreadyOnAction" : "usedInSet";
        engine::World::current().log().info(std::string("[CONTROLLER SUPPORT] Binding rejected... ") + name);
    };
    listenForBinding(action, std::move(listener));
}

// One key may serve several actions, as the arcade fire key does for Fire and UISubmit. Clashes
// among the rebindable actions are caught by keyIsTaken instead.
void ControllerSupportManager::listenOptions() { actions_->allowDuplicates = true; }

}  // namespace zorbly
