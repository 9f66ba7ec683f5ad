/*
 * Turns tracker, finger or mouse input into one set of touches and markers per world. The lists
 * are refreshed at most once per frame, by update or by the first query that comes earlier, so the
 * order in which components run does not matter to readers. A refresh drops dead inputs, reads one
 * source, ages the touches and then broadcasts to handlers. Key, button and axis queries bypass
 * the lists and read the engine's input or the action set directly, subject to the enabled switch.
 */
#include "toolkit/input/VVInput.hpp"

#include <algorithm>

#include "engine/input/ActionSet.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Key.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "toolkit/input/VVGUITouch.hpp"

namespace Tarnwick {

ENGINE_REGISTER(VVInput);

namespace {

/// The layer's lists, shared by every reader in the world.
struct InputLists {
    VVInput::Touches touches, newTouches;
    VVInput::Markers markers, newMarkers;
    // Starts below any frame number, so that frame 0 already counts as dirty.
    std::int64_t lastUpdatedFrameNumber = -1;
    bool updatingTouches = false;
    engine::Ref<VVInput> instance;
};
const engine::PerWorld<InputLists> lists;

// The queries return references, so a disabled layer needs a lasting empty list to refer to.
const VVInput::Touches& noTouches() {
    static const VVInput::Touches none;
    return none;
}
const VVInput::Markers& noMarkers() {
    static const VVInput::Markers none;
    return none;
}

engine::Vector3 at(engine::Vector2 p) { return {p.x, p.y, 0}; }

// Both callers deal with a beginning touch before they come here, so the default covers touches
// that move or rest.
InputPhase phaseOf(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::ended:
            return InputPhase::Ended;
        case engine::TouchPhase::cancelled:
            return InputPhase::Cancelled;
        default:
            return InputPhase::Updated;
    }
}

InputPhase phaseOf(IO::Tuio::TuioPhase phase) {
    switch (phase) {
        case IO::Tuio::TuioPhase::ended:
            return InputPhase::Ended;
        case IO::Tuio::TuioPhase::cancelled:
            return InputPhase::Cancelled;
        default:
            return InputPhase::Updated;
    }
}

// Serves touches and markers alike. The result is a plain pointer into an object the list shares,
// null when the id is unknown; it should not be kept across frames, since the list may drop the
// object.
template <class List>
auto* findById(const List& list, std::int64_t id) {
    auto found =
        std::find_if(list.begin(), list.end(), [id](const auto& item) { return item->InputId == id; });
    return found == list.end() ? nullptr : found->get();
}

const engine::Input& input() { return engine::Input::current(); }

}  // namespace

void VVInput::describe(engine::Type<VVInput>& type) {
    type.field<&VVInput::inputEnabled>("inputEnabled")
        .field<&VVInput::useTuio>("useTuio")
        .field<&VVInput::raycastDistance>("raycastDistance")
        .field<&VVInput::hideCursor>("hideCursor")
        .field<&VVInput::tuioPort>("tuioPort")
        .field<&VVInput::tuioTouchTimeout>("tuioTouchTimeout")
        .field<&VVInput::tuioMarkerViewportRadius>("tuioMarkerViewportRadius")
        .field<&VVInput::tuioMarkerShape>("tuioMarkerShape");
}

VVInput::VVInput() = default;
VVInput::~VVInput() = default;

VVInput* VVInput::Instance() { return lists->instance.get(); }

VVInput::Tracking::TuioTrackingConfig VVInput::tuioConfig() const {
    Tracking::TuioTrackingConfig config;
    config.port = tuioPort;
    config.touchTimeout = tuioTouchTimeout;
    config.markerViewportRadius = tuioMarkerViewportRadius;
    config.markerShape = tuioMarkerShape;
    return config;
}

void VVInput::awake() {
    // The component that wakes last becomes the instance that all static queries use.
    lists->instance = this;
    if (useTuio || hideCursor) engine::Input::current().setCursorVisible(false);
}

void VVInput::onEnable() {
    // The settings are copied into the tracker here, so a changed port or timeout takes effect
    // only when the component is next enabled.
    if (useTuio) tuio_ = std::make_unique<Tracking>(tuioConfig());
}

void VVInput::onDisable() { tuio_.reset(); }
void VVInput::onApplicationQuit() { tuio_.reset(); }
void VVInput::onDestroy() {
    tuio_.reset();
    // Clears the entry only if it is still this component, so that destroying an older one does
    // not unregister its successor.
    if (lists->instance.get() == this) lists->instance = nullptr;
}

void VVInput::update() {
    // While disabled, the lists are left as they stand rather than emptied; the list queries hide
    // them by returning the empty list.
    if (!inputEnabled) return;
    if (actuallyUsingTuio || hideCursor) engine::Input::current().setCursorVisible(false);
    UpdateTouches();
    numActiveTouches = static_cast<int>(lists->touches.size());
}

// A world without an instance counts as enabled, so key queries work there too, though touch lists
// are not refreshed without one.
bool VVInput::enabledNow() {
    VVInput* self = Instance();
    return !self || self->inputEnabled;
}

bool VVInput::InputIsDirty() { return lists->lastUpdatedFrameNumber < engine::World::current().frameIndex(); }

void VVInput::UpdateTouches() {
    VVInput* self = Instance();
    if (self && InputIsDirty() && self->inputEnabled) self->updateLists();
}

void VVInput::updateLists() {
    InputLists& l = *lists;
    l.updatingTouches = true;
    // Marked as done before any work starts. A handler that queries the lists during the broadcast
    // then finds the frame up to date and does not start a second refresh.
    l.lastUpdatedFrameNumber = world().frameIndex();
    auto gone = [](const auto& item) {
        if (item->IsAlive()) return false;
        // The arbitration record is keyed by this object's address and must go before the list
        // releases the object.
        VVGUIInput::Forget(*item);
        return true;
    };
    // Dead inputs are removed before the source is read, so one that ends during this refresh
    // stays listed for readers until the next. The new lists are emptied too and hold only what
    // begins in this refresh.
    std::erase_if(l.touches, gone);
    std::erase_if(l.markers, gone);
    l.newTouches.clear();
    l.newMarkers.clear();
    actuallyUsingTuio = useTuio;
    const engine::DevicePlatform platform = world().platform().device.platform;
    // When no tracker was created, the device's own source is read even though useTuio is set.
    if (actuallyUsingTuio && tuio_)
        takeTuio();
    else if (platform == engine::DevicePlatform::android || platform == engine::DevicePlatform::iPhone)
        takePlatformTouches();
    else
        takeMouse();
    const float frame = world().deltaTime();
    for (const auto& touch : l.touches) {
        // Catches touches whose end was never reported. With 0.05 s left and frames of 0.02 s, a
        // touch passes at 0.03 and 0.01 and is cancelled at -0.01 in the third frame, unless its
        // life is renewed in between.
        touch->lifeRemaining -= frame;
        if (touch->lifeRemaining < 0 && touch->Phase != InputPhase::Ended)
            touch->Update(touch->Position, InputPhase::Cancelled, 0);
    }
    // A copy, so that a handler may query the lists.
    const Touches touches = l.touches;
    const Markers markers = l.markers;
    // Handlers run only after every touch and marker has its new state, so they see one consistent
    // frame. The copied shared pointers also keep the objects alive during the loop.
    for (const auto& touch : touches) touch->Broadcast();
    for (const auto& marker : markers) marker->Broadcast();
    l.updatingTouches = false;
}

void VVInput::takeTuio() {
    InputLists& l = *lists;
    numTuioTouches = tuio_->NumTouches();
    numTuioMarkers = tuio_->NumMarkers();
    for (const IO::Tuio::TuioTouch& shot : tuio_->GetTouches()) {
        // Two irregular reports are ignored: a beginning for an id already listed, which would
        // create a duplicate, and a later phase for an id never seen to begin.
        VVTouch* known = findById(l.touches, shot.TrackingID);
        if (shot.Phase == IO::Tuio::TuioPhase::began) {
            if (known) continue;
            auto made = std::make_shared<VVFingerTouch>(shot.TrackingID, shot.Position);
            made->ViewportPosition = shot.ViewportPosition;
            l.touches.push_back(made);
            l.newTouches.push_back(made);
        } else if (known) {
            known->Update(shot.Position, phaseOf(shot.Phase), shot.TapCount);
            // A touch that ended or was cancelled keeps its last viewport position.
            if (known->Phase == InputPhase::Updated) known->ViewportPosition = shot.ViewportPosition;
        }
    }
    // Markers follow the same rules as touches, with a rotation in place of the tap count.
    for (const IO::Tuio::TuioMarker& shot : tuio_->GetMarkers()) {
        VVInputMarker* known = findById(l.markers, shot.TrackingID);
        if (shot.Phase == IO::Tuio::TuioPhase::began) {
            if (known) continue;
            auto made =
                std::make_shared<VVInputMarker>(shot.TrackingID, shot.SymbolId, shot.Position, shot.Rotation);
            l.markers.push_back(made);
            l.newMarkers.push_back(made);
        } else if (known) {
            known->Update(shot.Position, phaseOf(shot.Phase), shot.Rotation);
        }
    }
}

void VVInput::takeMouse() {
    InputLists& l = *lists;
    const engine::Input& in = input();
    const engine::Vector3 position = at(in.mousePosition());
    // The button number, 0 to 2, serves as the touch id, so each button has at most one touch at a
    // time.
    for (int button = 0; button < 3; ++button) {
        const auto b = static_cast<engine::MouseButton>(button);
        if (!in.mouseButtonDown(b) || findById(l.touches, button)) continue;
        auto made = std::make_shared<VVMouseTouch>(button, position);
        l.touches.push_back(made);
        l.newTouches.push_back(made);
    }
    for (const auto& touch : l.touches) {
        // The clamp keeps the cast within the three buttons even for a touch left over from
        // another source. An id of 57 reads as button 2 and so ends once that button is up.
        const auto b = static_cast<engine::MouseButton>(std::clamp<std::int64_t>(touch->InputId, 0, 2));
        if (in.mouseButtonDown(b)) continue;  // stays Began in the frame of its press
        // All mouse touches share the one cursor position. A button that is no longer held ends
        // its touch at the place of release.
        touch->Update(position, in.mouseButton(b) ? InputPhase::Updated : InputPhase::Ended, 0);
    }
}

void VVInput::takePlatformTouches() {
    InputLists& l = *lists;
    for (const engine::Touch& finger : input().touches()) {
        if (finger.phase == engine::TouchPhase::began) {
            auto made = std::make_shared<VVFingerTouch>(finger.finger, at(finger.position));
            // Update is not called for a finger that has just begun, so its tap count is set here.
            made->TapCount = finger.tapCount;
            l.touches.push_back(made);
            l.newTouches.push_back(made);
        } else if (VVTouch* known = findById(l.touches, finger.finger)) {
            // A report for a finger whose beginning was not recorded finds no touch and is
            // dropped.
            known->Update(at(finger.position), phaseOf(finger.phase), finger.tapCount);
        }
    }
}

// ---- Queries ---------------------------------------------------------------------------------------

const VVInput::Touches& VVInput::GetTouches() {
    UpdateTouches();
    return enabledNow() ? lists->touches : noTouches();
}
const VVInput::Touches& VVInput::NewTouches() {
    UpdateTouches();
    return enabledNow() ? lists->newTouches : noTouches();
}
const VVInput::Markers& VVInput::GetMarkers() {
    UpdateTouches();
    return enabledNow() ? lists->markers : noMarkers();
}
const VVInput::Markers& VVInput::NewMarkers() {
    UpdateTouches();
    return enabledNow() ? lists->newMarkers : noMarkers();
}

// Builds a list of its own, which stays unchanged when the shared one is refreshed.
VVInput::Touches VVInput::GetTouchesByType(VVInputType type) {
    Touches out;
    for (const auto& touch : GetTouches())
        if (touch->Type() == type) out.push_back(touch);
    return out;
}
VVInput::Touches VVInput::GetNewTouchesByType(VVInputType type) {
    Touches out;
    for (const auto& touch : NewTouches())
        if (touch->Type() == type) out.push_back(touch);
    return out;
}

VVTouch* VVInput::GetTouch(std::int64_t inputId) { return findById(GetTouches(), inputId); }
VVTouch* VVInput::GetTouchByIndex(int index) {
    const Touches& touches = GetTouches();
    // The index is only a position and shifts when an earlier touch is dropped: after the first of
    // two goes, the second has index 0. Use the input id to follow one touch. Negative values are
    // tested before the cast, which would turn them into huge ones.
    return index >= 0 && static_cast<std::size_t>(index) < touches.size() ? touches[index].get() : nullptr;
}
VVInputMarker* VVInput::GetMarker(std::int64_t inputId) { return findById(GetMarkers(), inputId); }
// Searches by the marker's symbol, not by its tracking id. If several markers carry the same
// symbol, the first in the list is returned.
VVInputMarker* VVInput::GetMarkerForMarkerId(std::int64_t symbolId) {
    for (const auto& marker : GetMarkers())
        if (marker->SymbolId == symbolId) return marker.get();
    return nullptr;
}

VVTouch* VVInput::NewTouchForCollider(const engine::Collider* collider, engine::Camera* camera,
                                      VVGUIInputLayer layer) {
    // Only touches that began in this frame are tried, in list order, so a finger sliding onto the
    // collider later does not count.
    for (const auto& touch : NewTouches())
        if (touch->IsOverCollider(collider, camera, layer)) return touch.get();
    return nullptr;
}
VVTouch* VVInput::NewTouchForTopCollider(const engine::Collider* collider, engine::Camera* camera,
                                         VVGUIInputLayer layer) {
    for (const auto& touch : NewTouches())
        if (touch->IsTopCollider(collider, camera, layer)) return touch.get();
    return nullptr;
}

int VVInput::NumTouches() {
    UpdateTouches();
    return static_cast<int>(lists->touches.size());
}
int VVInput::NumMarkers() {
    UpdateTouches();
    return static_cast<int>(lists->markers.size());
}
float VVInput::RaycastDistance() {
    VVInput* self = Instance();
    return self ? self->raycastDistance : DefaultRaycastDistance;
}

// ---- Keys and named controls -----------------------------------------------------------------------

bool VVInput::AnyKeyDown(bool requireInputEnabled) {
    // Passing false for requireInputEnabled reads the keyboard even while the layer is switched
    // off.
    return (!requireInputEnabled || enabledNow()) && input().anyKeyDown();
}

namespace {
// Null when there is no instance, no action set or no action of that name; the callers turn this
// into 0 or false, so a misspelt name goes unnoticed.
engine::Action* action(std::string_view name) {
    VVInput* self = VVInput::Instance();
    return self && self->actions ? self->actions->find(name) : nullptr;
}
}  // namespace

float VVInput::GetAxis(std::string_view name) {
    // While input is disabled the lookup is skipped, and the control reads as being at rest.
    engine::Action* a = enabledNow() ? action(name) : nullptr;
    return a ? a->value() : 0;
}
bool VVInput::GetButtonDown(std::string_view name) {
    engine::Action* a = enabledNow() ? action(name) : nullptr;
    return a && a->wasPressed();
}
bool VVInput::GetButtonUp(std::string_view name) {
    engine::Action* a = enabledNow() ? action(name) : nullptr;
    return a && a->wasReleased();
}
bool VVInput::GetButton(std::string_view name) {
    engine::Action* a = enabledNow() ? action(name) : nullptr;
    return a && a->isHeld();
}

bool VVInput::GetKeyDown(engine::Key key) { return enabledNow() && input().keyDown(key); }
bool VVInput::GetKeyUp(engine::Key key) { return enabledNow() && input().keyUp(key); }
bool VVInput::GetKey(engine::Key key) { return enabledNow() && input().key(key); }
// A name that cannot be parsed reads as a key that is not pressed. The enabled check is made by
// the overload called here.
bool VVInput::GetKeyDown(std::string_view keyName) {
    auto key = engine::parseKey(keyName);
    return key && GetKeyDown(*key);
}
bool VVInput::GetKeyUp(std::string_view keyName) {
    auto key = engine::parseKey(keyName);
    return key && GetKeyUp(*key);
}
bool VVInput::GetKey(std::string_view keyName) {
    auto key = engine::parseKey(keyName);
    return key && GetKey(*key);
}

}  // namespace Tarnwick
