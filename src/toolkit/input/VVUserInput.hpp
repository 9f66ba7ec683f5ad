#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/Physics.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class Collider;
class MeshCollider;
class Transform;
}  // namespace engine

namespace Tarnwick {

class VVGUITouch;

enum class InputPhase : std::int32_t { Began = 0, Updated = 1, Ended = 2, Cancelled = 3 };
enum class VVInputType : std::int32_t { Finger = 0, Mouse = 1, Marker = 2 };
enum class VVGUIInputLayer : std::int32_t {
    Default = 0,
    Keyboard = 1,
    ConfirmDialog = 2,
    AlwaysOn = 999,
    All = 1000,
    None = 1001
};
enum class VVGUIPriority : std::int32_t { None = 0, Passive = 10, Active = 1000, Domination = 10000 };

/// An ordered list of callbacks of one tracked input, removed by the id `Add` gave.
template <class T>
class InputEvent {
public:
    using Id = std::uint64_t;
    Id Add(std::function<void(T&)> handler) {
        handlers_.emplace_back(++last_, std::move(handler));
        return last_;
    }
    void Remove(Id id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    /// Calls a copy of the list, so handlers may remove themselves.
    void Raise(T& argument) const {
        auto now = handlers_;
        for (auto& entry : now) entry.second(argument);
    }
    std::size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<Id, std::function<void(T&)>>> handlers_;
    Id last_ = 0;
};

/// One tracked input of the library's pointer layer: a finger, a mouse button or a touch-table
/// marker, with its phase, its timing and hit tests cached per camera until its next update.
class VVUserInput {
public:
    static constexpr float TimeToLive = 10;  // seconds without an update before it is cancelled

    VVUserInput(std::int64_t inputId, engine::Vector3 position);
    virtual ~VVUserInput() = default;

    virtual VVInputType Type() const = 0;
    virtual void Broadcast() = 0;

    int UniqueId;
    std::int64_t InputId;
    float TimeBegan, InputTime, LastInputTime, DeltaInputTime = 0, TouchTime = 0;
    engine::Vector3 StartPosition, LastPosition, Position, InputDeltaPosition;
    InputPhase Phase = InputPhase::Began;
    engine::Vector2 ViewportPosition;
    float lifeRemaining = TimeToLive;

    bool IsAlive() const { return Phase == InputPhase::Began || Phase == InputPhase::Updated; }
    float Age() const;
    VVGUITouch& GUITouch();
    void Update(engine::Vector3 position, InputPhase phase);

    // Hit tests: a null camera is the main camera; an inactive layer answers no.
    bool IsOverCollider(const engine::Collider* collider, engine::Camera* camera = nullptr,
                        VVGUIInputLayer layer = VVGUIInputLayer::Default);
    bool IsTopCollider(const engine::Collider* collider, engine::Camera* camera = nullptr,
                       VVGUIInputLayer layer = VVGUIInputLayer::Default, bool invert = false);
    std::optional<engine::RaycastHit> HitTestCollider(const engine::Collider* collider,
                                                      engine::Camera* camera = nullptr,
                                                      VVGUIInputLayer layer = VVGUIInputLayer::Default);
    bool TryGetHit(const engine::Collider* collider, engine::Camera* camera, VVGUIInputLayer layer,
                   engine::RaycastHit& hit);
    bool TryGetTopHit(const engine::Collider* collider, engine::Camera* camera, VVGUIInputLayer layer,
                      engine::RaycastHit& hit);
    /// The colliders under the input, nearest first.
    const std::vector<engine::Collider*>& CollectColliders(engine::Camera* camera = nullptr);
    const std::vector<engine::RaycastHit>& CollectHits(engine::Camera* camera = nullptr);
    void DebugLogCollidersList(engine::Camera* camera = nullptr);

    // Interfaces shown on a surface through a render target.
    /// The hit texture coordinates times the texture camera's target size, z its local z; zero on a miss.
    static engine::Vector3 PositionThroughRenderTarget(engine::Vector3 screenPosition,
                                                       engine::Camera& renderTargetCamera,
                                                       const engine::MeshCollider& surface,
                                                       engine::Camera& textureCamera);
    bool ViewportRaycastThroughRenderTarget(engine::Camera& renderTargetCamera,
                                            const engine::MeshCollider& surface,
                                            engine::Vector2& textureCoordinates) const;
    bool RaycastThroughRenderTarget(engine::Camera& renderTargetCamera, const engine::MeshCollider& surface,
                                    engine::Camera& textureCamera, engine::Vector3& position) const;
    bool IsOverColliderThroughRenderTarget(engine::Camera& renderTargetCamera,
                                           const engine::MeshCollider& surface, engine::Camera& textureCamera,
                                           const engine::Collider& collider) const;

    /// Nearest to the transform first, by each collider's closest point; ties keep their order.
    static void SortCollidersOnDistanceToTransform(std::vector<engine::Collider*>& colliders,
                                                   const engine::Transform& transform);

private:
    void gather(engine::Camera* camera);
    std::map<engine::Camera*, std::vector<engine::Collider*>> currentColliders;
    std::map<engine::Camera*, std::vector<engine::RaycastHit>> currentHits;
};

/// A pointer: a finger or a mouse button.
class VVTouch : public VVUserInput {
public:
    using VVUserInput::VVUserInput;
    InputEvent<VVTouch> TouchUpdated;
    int TapCount = 0;

    void Broadcast() override { TouchUpdated.Raise(*this); }
    void Update(engine::Vector3 position, InputPhase phase, int tapCount);
};

class VVFingerTouch final : public VVTouch {
public:
    using VVTouch::VVTouch;
    VVInputType Type() const override { return VVInputType::Finger; }
};

class VVMouseTouch final : public VVTouch {
public:
    using VVTouch::VVTouch;
    VVInputType Type() const override { return VVInputType::Mouse; }
};

/// A tagged object on a touch table.
class VVInputMarker final : public VVUserInput {
public:
    VVInputMarker(std::int64_t inputId, std::int64_t symbolId, engine::Vector3 position, float reportedAngle);
    InputEvent<VVInputMarker> MarkerUpdated;
    std::int64_t SymbolId;
    float Rotation;  // degrees: the table's angle, negated

    VVInputType Type() const override { return VVInputType::Marker; }
    void Broadcast() override { MarkerUpdated.Raise(*this); }
    void Update(engine::Vector3 position, InputPhase phase, float reportedAngle);
    /// `Rotation` degrees about the camera's forward axis.
    engine::Quaternion RotationForCamera(const engine::Camera& camera) const;
};

}  // namespace Tarnwick
