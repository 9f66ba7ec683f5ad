#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/values/Color.hpp"
#include "engine/values/Quaternion.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector3.hpp"
#include "toolkit/tweak/NetworkSettingsNode.hpp"

namespace engine {
class Camera;
class FieldInfo;
}  // namespace engine

namespace Tarnwick {

/// Exposes the camera on its object: twenty keys, from "aspect" to "useOcclusionCulling".
class NetworkSettingsCameraEncoder : public NetworkSettingsNode {
public:
    static void describe(engine::Type<NetworkSettingsCameraEncoder>& type);

    std::string EncoderType() const override { return "Camera"; }
    SettingsTable Encode() override;
    void Decode(const SettingsTable& data) override;
    bool HasUpdated() override;

private:
    /// The camera's settings as the table carries them; all zero until first recorded.
    struct Recorded {
        float aspect = 0;
        engine::Color backgroundColor{0, 0, 0, 0};
        std::int32_t clearFlags = 0;
        float depth = 0;
        std::int32_t depthTextureMode = 0;
        float farClipPlane = 0, fieldOfView = 0;
        bool hdr = false;
        float nearClipPlane = 0;
        bool orthographic = false;
        float orthographicSize = 0;
        engine::Rect pixelRect{0, 0, 0, 0};
        std::int32_t transparencySortMode = 0;
        bool useOcclusionCulling = false;
        std::uint32_t cullingMask = 0;  // compared, never carried
    };
    engine::Camera& camera() const;
    Recorded read() const;
    static Recorded fromTable(const SettingsTable& data);

    Recorded last_;
};

/// Exposes its own object's local position, scale and rotation: "x", "y", "z", "sx", "sy", "sz",
/// "rx", "ry", "rz", "rw".
class NetworkSettingsTransformEncoder : public NetworkSettingsNode {
public:
    engine::Vector3 lastPos{0, 0, 0};
    engine::Vector3 lastScale{0, 0, 0};
    engine::Quaternion lastRot{0, 0, 0, 0};

    static void describe(engine::Type<NetworkSettingsTransformEncoder>& type);

    std::string EncoderType() const override { return "Transform"; }
    SettingsTable Encode() override;
    void Decode(const SettingsTable& data) override;
    /// Moves of 0.001 or less in position and in scale do not count.
    bool HasUpdated() override;
};

/// Exposes the described fields of another component on its object, named by `componentType`:
/// those of kind bool, int, float, double, enumeration, 2-, 3- and 4-vector, rotation and rect,
/// each under its own name.
class NetworkSettingsReflectionEncoder : public NetworkSettingsNode {
public:
    std::string componentType;

    static void describe(engine::Type<NetworkSettingsReflectionEncoder>& type);

    void awake() override;
    /// The component type's name.
    std::string EncoderType() const override { return componentType; }
    SettingsTable Encode() override;
    /// Assigns field by field, so a failure part-way leaves the earlier fields assigned. Keys that
    /// name no field are ignored.
    void Decode(const SettingsTable& data) override;
    bool HasUpdated() override;

    /// A field's value as a table carries it; none for kinds that do not travel.
    static std::optional<SettingValue> fieldValue(const engine::FieldInfo& field, const void* owner);

private:
    engine::Component* target() const;
    void record();

    std::map<const engine::FieldInfo*, SettingValue> lastValues;
};

}  // namespace Tarnwick
