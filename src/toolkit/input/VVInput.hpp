#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "toolkit/input/VVUserInput.hpp"
#include "toolkit/input/tuio/VVTuioTracking.hpp"

namespace engine {
class ActionSet;
class Collider;
enum class Key : std::uint8_t;
}  // namespace engine

namespace Tarnwick {

/// The library's pointer layer: platform touches, mouse buttons, and a touch table's fingers and
/// markers merged into one list of tracked inputs with phases, timing and hit tests. Dormant unless
/// a scene holds one; the lists are brought up to date at most once a frame, by the first query
/// or by the component's own update.
class VVInput : public engine::Component {
public:
    static constexpr float DefaultRaycastDistance = 10000;
    using Tracking = IO::Tuio::VVTuioTracking;

    bool inputEnabled = true;
    bool useTuio = false;
    bool actuallyUsingTuio = false;
    int numActiveTouches = 0, numTuioTouches = 0, numTuioMarkers = 0;
    float raycastDistance = DefaultRaycastDistance;
    bool hideCursor = false;
    int tuioPort = 3333;
    double tuioTouchTimeout = 10.0;
    float tuioMarkerViewportRadius = 0.05f;
    IO::Tuio::TuioMarkerShape tuioMarkerShape = IO::Tuio::TuioMarkerShape::Square;
    /// Named buttons and axes, when the owner gives a set; without one they answer no and 0.
    engine::ActionSet* actions = nullptr;

    static void describe(engine::Type<VVInput>& type);
    VVInput();
    ~VVInput() override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationQuit() override;
    void update() override;

    static VVInput* Instance();
    Tracking* tuio() const { return tuio_.get(); }
    Tracking::TuioTrackingConfig tuioConfig() const;

    using Touches = std::vector<std::shared_ptr<VVTouch>>;
    using Markers = std::vector<std::shared_ptr<VVInputMarker>>;
    static const Touches& GetTouches();
    static const Touches& NewTouches();
    static const Markers& GetMarkers();
    static const Markers& NewMarkers();
    static Touches GetTouchesByType(VVInputType type);
    static Touches GetNewTouchesByType(VVInputType type);
    static VVTouch* GetTouch(std::int64_t inputId);
    static VVTouch* GetTouchByIndex(int index);
    static VVInputMarker* GetMarker(std::int64_t inputId);
    static VVInputMarker* GetMarkerForMarkerId(std::int64_t symbolId);
    static VVTouch* NewTouchForCollider(const engine::Collider* collider, engine::Camera* camera = nullptr,
                                        VVGUIInputLayer layer = VVGUIInputLayer::Default);
    static VVTouch* NewTouchForTopCollider(const engine::Collider* collider, engine::Camera* camera = nullptr,
                                           VVGUIInputLayer layer = VVGUIInputLayer::Default);
    static int NumTouches();
    static int NumMarkers();
    static float RaycastDistance();
    static bool InputIsDirty();

    static bool AnyKeyDown(bool requireInputEnabled = true);
    static float GetAxis(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetKeyDown(engine::Key key);
    static bool GetKeyUp(engine::Key key);
    static bool GetKey(engine::Key key);
    static bool GetKeyDown(std::string_view keyName);
    static bool GetKeyUp(std::string_view keyName);
    static bool GetKey(std::string_view keyName);

private:
    static bool enabledNow();
    static void UpdateTouches();
    void updateLists();
    void takeTuio();
    void takeMouse();
    void takePlatformTouches();

    std::unique_ptr<Tracking> tuio_;
};

}  // namespace Tarnwick
