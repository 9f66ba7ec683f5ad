/*
 * Turns live component state into settings tables and back, and tells whether that state has
 * changed since it was last recorded. Encode takes a snapshot and builds the table from it;
 * HasUpdated compares the present state with the snapshot without renewing it, so it keeps
 * returning true while the two differ. The camera and transform Decode read all their keys, then
 * store the decoded values as the new snapshot and write them to the engine. The reflection
 * encoder instead walks the described fields of a component it looks up by name.
 */
#include "toolkit/tweak/NetworkSettingsEncoders.hpp"

#include <stdexcept>

#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "math/MathfExtensions.hpp"

namespace Tarnwick {

ENGINE_REGISTER(NetworkSettingsCameraEncoder);
ENGINE_REGISTER(NetworkSettingsTransformEncoder);
ENGINE_REGISTER(NetworkSettingsReflectionEncoder);

namespace {

// The tolerance is relative, so the allowed gap grows with the value: at 60 it is about 0.00006,
// so 60.00003 still counts as 60 and 60.001 does not. Close to zero almost nothing is forgiven.
bool near(float a, float b) { return MathfExtensions::Approximately(a, b); }

template <class E>
std::int32_t number(E value) {
    return static_cast<std::int32_t>(value);
}

std::int32_t readEnum(const SettingsTable& data, const std::string& key) {
    return readSetting<EnumValue>(data, key).value;
}

}  // namespace

// ---- Camera ----------------------------------------------------------------------------------------

void NetworkSettingsCameraEncoder::describe(engine::Type<NetworkSettingsCameraEncoder>&) {}

// Looked up afresh on each call, so no pointer is held between calls. Encode, Decode and
// HasUpdated all throw through here when the object has no camera.
engine::Camera& NetworkSettingsCameraEncoder::camera() const {
    engine::Camera* found = getComponent<engine::Camera>();
    if (!found) throw std::runtime_error("the camera encoder's object has no camera");
    return *found;
}

NetworkSettingsCameraEncoder::Recorded NetworkSettingsCameraEncoder::read() const {
    const engine::Camera& cam = camera();
    Recorded now;
    now.aspect = cam.aspect();
    now.backgroundColor = cam.backgroundColor;
    now.clearFlags = number(cam.clearMode);
    now.depth = cam.depth;
    now.depthTextureMode = number(cam.depthTextureMode);
    now.farClipPlane = cam.farClipPlane;
    now.fieldOfView = cam.fieldOfView;
    now.hdr = cam.allowHDR;
    now.nearClipPlane = cam.nearClipPlane;
    now.orthographic = cam.orthographic;
    now.orthographicSize = cam.orthographicSize;
    now.pixelRect = cam.pixelRect();
    now.transparencySortMode = number(cam.transparencySortMode);
    now.useOcclusionCulling = cam.useOcclusionCulling;
    now.cullingMask = cam.cullingMask.bits;
    return now;
}

SettingsTable NetworkSettingsCameraEncoder::Encode() {
    last_ = read();
    const Recorded& r = last_;
    // Keys and kinds must match those in fromTable, since readSetting converts nothing. The colour
    // and the rect travel as four floats each under dotted names; cullingMask is recorded but gets
    // no key.
    return {{"aspect", r.aspect},
            {"backgroundColor.r", r.backgroundColor.r},
            {"backgroundColor.g", r.backgroundColor.g},
            {"backgroundColor.b", r.backgroundColor.b},
            {"backgroundColor.a", r.backgroundColor.a},
            {"clearFlags", EnumValue{r.clearFlags}},
            {"depth", r.depth},
            {"depthTextureMode", EnumValue{r.depthTextureMode}},
            {"farClipPlane", r.farClipPlane},
            {"fieldOfView", r.fieldOfView},
            {"hdr", r.hdr},
            {"nearClipPlane", r.nearClipPlane},
            {"orthographic", r.orthographic},
            {"orthographicSize", r.orthographicSize},
            {"pixelRect.x", r.pixelRect.x},
            {"pixelRect.y", r.pixelRect.y},
            {"pixelRect.width", r.pixelRect.width},
            {"pixelRect.height", r.pixelRect.height},
            {"transparencySortMode", EnumValue{r.transparencySortMode}},
            {"useOcclusionCulling", r.useOcclusionCulling}};
}

// Throws SettingsReadError at the first key that is absent or of another kind; a "depth" held as a
// double fails. cullingMask stays 0, so the caller has to fill it in.
NetworkSettingsCameraEncoder::Recorded NetworkSettingsCameraEncoder::fromTable(const SettingsTable& data) {
    Recorded r;
    r.aspect = readSetting<float>(data, "aspect");
    r.backgroundColor = {
        readSetting<float>(data, "backgroundColor.r"), readSetting<float>(data, "backgroundColor.g"),
        readSetting<float>(data, "backgroundColor.b"), readSetting<float>(data, "backgroundColor.a")};
    r.clearFlags = readEnum(data, "clearFlags");
    r.depth = readSetting<float>(data, "depth");
    r.depthTextureMode = readEnum(data, "depthTextureMode");
    r.farClipPlane = readSetting<float>(data, "farClipPlane");
    r.fieldOfView = readSetting<float>(data, "fieldOfView");
    r.hdr = readSetting<bool>(data, "hdr");
    r.nearClipPlane = readSetting<float>(data, "nearClipPlane");
    r.orthographic = readSetting<bool>(data, "orthographic");
    r.orthographicSize = readSetting<float>(data, "orthographicSize");
    r.pixelRect = {readSetting<float>(data, "pixelRect.x"), readSetting<float>(data, "pixelRect.y"),
                   readSetting<float>(data, "pixelRect.width"), readSetting<float>(data, "pixelRect.height")};
    r.transparencySortMode = readEnum(data, "transparencySortMode");
    r.useOcclusionCulling = readSetting<bool>(data, "useOcclusionCulling");
    return r;
}

void NetworkSettingsCameraEncoder::Decode(const SettingsTable& data) {
    engine::Camera& cam = camera();
    Recorded r = fromTable(data);  // every key is read before the camera changes
    // The table has no mask, so the camera's present one is kept. With the 0 left by fromTable,
    // the next HasUpdated would report a change for any camera whose mask is not 0.
    r.cullingMask = cam.cullingMask.bits;
    // Makes the decoded values the snapshot, so that HasUpdated does not report settings just
    // received as a local change, provided the camera gives them back as written.
    last_ = r;
    cam.setAspect(r.aspect);
    cam.backgroundColor = r.backgroundColor;
    cam.clearMode = static_cast<engine::ClearMode>(r.clearFlags);
    cam.depth = r.depth;
    cam.depthTextureMode = static_cast<engine::DepthTextureMode>(r.depthTextureMode);
    cam.farClipPlane = r.farClipPlane;
    cam.fieldOfView = r.fieldOfView;
    cam.allowHDR = r.hdr;
    cam.nearClipPlane = r.nearClipPlane;
    cam.orthographic = r.orthographic;
    cam.orthographicSize = r.orthographicSize;
    cam.setPixelRect(r.pixelRect);
    cam.transparencySortMode = static_cast<engine::TransparencySortMode>(r.transparencySortMode);
    cam.useOcclusionCulling = r.useOcclusionCulling;
}

// Compares with last_ and not with the previous call, so a slow drift adds up until it passes the
// tolerance. Single floats go through near; colour, rect, flags, enumerations and mask must match
// exactly. A changed mask alone returns true.
bool NetworkSettingsCameraEncoder::HasUpdated() {
    const Recorded now = read();
    const Recorded& was = last_;
    auto sameRect = [](engine::Rect a, engine::Rect b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    auto sameColour = [](engine::Color a, engine::Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    return !near(now.aspect, was.aspect) || !sameColour(now.backgroundColor, was.backgroundColor) ||
           now.clearFlags != was.clearFlags || now.cullingMask != was.cullingMask ||
           !near(now.depth, was.depth) || now.depthTextureMode != was.depthTextureMode ||
           !near(now.farClipPlane, was.farClipPlane) || !near(now.fieldOfView, was.fieldOfView) ||
           now.hdr != was.hdr || !near(now.nearClipPlane, was.nearClipPlane) ||
           now.orthographic != was.orthographic || !near(now.orthographicSize, was.orthographicSize) ||
           !sameRect(now.pixelRect, was.pixelRect) || now.transparencySortMode != was.transparencySortMode ||
           now.useOcclusionCulling != was.useOcclusionCulling;
}

// ---- Transform -------------------------------------------------------------------------------------

void NetworkSettingsTransformEncoder::describe(engine::Type<NetworkSettingsTransformEncoder>&) {}

SettingsTable NetworkSettingsTransformEncoder::Encode() {
    lastPos = transform().localPosition();
    lastScale = transform().localScale();
    lastRot = transform().localRotation();
    return {{"x", lastPos.x},    {"y", lastPos.y},    {"z", lastPos.z},  {"sx", lastScale.x},
            {"sy", lastScale.y}, {"sz", lastScale.z}, {"rx", lastRot.x}, {"ry", lastRot.y},
            {"rz", lastRot.z},   {"rw", lastRot.w}};
}

// All ten reads come before the first assignment, so a missing or mistyped key throws with both
// the transform and the snapshot untouched.
void NetworkSettingsTransformEncoder::Decode(const SettingsTable& data) {
    engine::Vector3 pos{readSetting<float>(data, "x"), readSetting<float>(data, "y"),
                        readSetting<float>(data, "z")};
    engine::Vector3 scale{readSetting<float>(data, "sx"), readSetting<float>(data, "sy"),
                          readSetting<float>(data, "sz")};
    engine::Quaternion rot{readSetting<float>(data, "rx"), readSetting<float>(data, "ry"),
                           readSetting<float>(data, "rz"), readSetting<float>(data, "rw")};
    lastPos = pos, lastScale = scale, lastRot = rot;
    transform().setLocalPosition(pos);
    transform().setLocalScale(scale);
    transform().setLocalRotation(rot);
}

// Position and scale are measured as straight-line distance, not per axis: a shift of 0.0006 on
// all three axes is about 0.00104 and counts. Rotation is compared by component, so a quaternion
// and its negation differ although they turn alike. Until the first Encode or Decode lastRot is
// all zero, which no unit rotation matches, so the result is true.
bool NetworkSettingsTransformEncoder::HasUpdated() {
    const engine::Transform& t = transform();
    const engine::Quaternion r = t.localRotation();
    return engine::Vector3::distance(t.localPosition(), lastPos) > 0.001f ||
           engine::Vector3::distance(t.localScale(), lastScale) > 0.001f || !near(r.w, lastRot.w) ||
           !near(r.x, lastRot.x) || !near(r.y, lastRot.y) || !near(r.z, lastRot.z);
}

// ---- Reflection ------------------------------------------------------------------------------------

void NetworkSettingsReflectionEncoder::describe(engine::Type<NetworkSettingsReflectionEncoder>& type) {
    type.field<&NetworkSettingsReflectionEncoder::componentType>("componentType", engine::required);
}

// Takes a first snapshot, so that HasUpdated does not start from an empty map, against which each
// field that travels would count as changed.
void NetworkSettingsReflectionEncoder::awake() { record(); }

// An unknown type name and an object without such a component both give nullptr. With several
// matches the first in component order wins, and the encoder never picks itself.
engine::Component* NetworkSettingsReflectionEncoder::target() const {
    const engine::TypeInfo* wanted = engine::TypeInfo::find(componentType);
    if (!wanted) return nullptr;
    for (engine::Component* component : sceneObject().components())
        if (component != this && wanted->describes(*component)) return component;
    return nullptr;
}

// Tries the kinds in turn and wraps the first for which the field yields a pointer. An empty
// result tells record, Decode and HasUpdated to leave the field out.
std::optional<SettingValue> NetworkSettingsReflectionEncoder::fieldValue(const engine::FieldInfo& field,
                                                                         const void* owner) {
    void* at = const_cast<void*>(owner);
    if (const bool* v = field.as<bool>(at)) return *v;
    if (const int* v = field.as<int>(at)) return static_cast<std::int32_t>(*v);
    if (const float* v = field.as<float>(at)) return *v;
    if (const double* v = field.as<double>(at)) return *v;
    if (const auto* v = field.as<engine::Vector2>(at)) return Vector2Serializable(*v);
    if (const auto* v = field.as<engine::Vector3>(at)) return Vector3Serializable(*v);
    if (const auto* v = field.as<engine::Vector4>(at)) return Vector4Serializable(*v);
    if (const auto* v = field.as<engine::Quaternion>(at)) return QuaternionSerializable(*v);
    if (const auto* v = field.as<engine::Rect>(at)) return RectSerializable(*v);
    if (field.kind() == "enumeration") return EnumValue{field.get(owner).asInt()};
    return std::nullopt;
}

namespace {

/// Assigns a table value to a field of the same kind; false when the kinds differ.
bool assign(const engine::FieldInfo& field, void* owner, const SettingValue& value) {
    // The kind stored in the table picks the branch, and the field must then offer that same kind:
    // a float value for a double field returns false.
    return std::visit(
        [&]<class V>(const V& v) -> bool {
            if constexpr (std::is_same_v<V, EnumValue>) {
                return field.kind() == "enumeration" &&
                       field.set(owner, engine::Value(static_cast<int>(v.value)));
            } else if constexpr (std::is_same_v<V, std::int32_t>) {
                int* at = field.as<int>(owner);
                // The comma makes the result true after the write; the assigned value itself would
                // make a stored 0 look like a failure.
                return at && (*at = v, true);
            } else if constexpr (std::is_arithmetic_v<V>) {
                V* at = field.as<V>(owner);
                return at && (*at = v, true);
            } else {
                using E = decltype(v.value());
                E* at = field.as<E>(owner);
                return at && (*at = v.value(), true);
            }
        },
        value);
}

// Ruling out different kinds first keeps the std::get calls from throwing. Floats and the vector,
// rotation and rect records are compared with tolerance, the rest exactly: 1 and 1.0000005 are the
// same as floats but differ as doubles.
bool sameValue(const SettingValue& recorded, const SettingValue& now) {
    if (recorded.index() != now.index()) return false;
    if (const float* was = std::get_if<float>(&recorded)) return near(*was, std::get<float>(now));
    return std::visit(
        [&]<class V>(const V& was) -> bool {
            const V& is = std::get<V>(now);
            // EnumValue falls through to == because its value is a data member and cannot be
            // called; bool, int and double have no equals.
            if constexpr (requires { was.equals(is.value()); })
                return was.equals(is.value());
            else
                return was == is;
        },
        recorded);
}

}  // namespace

void NetworkSettingsReflectionEncoder::record() {
    lastValues.clear();
    engine::Component* component = target();
    if (!component) return;
    // An Object base may lie at another address than the component, and void* loses the type, so
    // record, Decode and HasUpdated must all make this same conversion before passing owner to a
    // field.
    const void* owner = static_cast<const engine::Object*>(component);
    for (const engine::FieldInfo* field : component->type()->fields())
        if (auto value = fieldValue(*field, owner)) lastValues.insert_or_assign(field, *value);
}

SettingsTable NetworkSettingsReflectionEncoder::Encode() {
    record();
    SettingsTable table;
    for (const auto& [field, value] : lastValues) table.insert_or_assign(field->name(), value);
    return table;
}

void NetworkSettingsReflectionEncoder::Decode(const SettingsTable& data) {
    engine::Component* component = target();
    if (!component) throw SettingsReadError("no " + componentType + " beside the encoder");
    void* owner = static_cast<engine::Object*>(component);
    for (const engine::FieldInfo* field : component->type()->fields()) {
        auto found = data.find(field->name());
        // fieldValue is called only to learn whether the kind travels. Fields without a key keep
        // their value, so a partial table is accepted, unlike in the camera and transform
        // encoders.
        if (found == data.end() || !fieldValue(*field, owner)) continue;
        if (!assign(*field, owner, found->second))
            throw SettingsReadError("setting \"" + field->name() + "\" is of another kind");
        field->wrote(owner);
    }
}

bool NetworkSettingsReflectionEncoder::HasUpdated() {
    engine::Component* component = target();
    if (!component) return false;
    const void* owner = static_cast<const engine::Object*>(component);
    for (const engine::FieldInfo* field : component->type()->fields()) {
        std::optional<SettingValue> now = fieldValue(*field, owner);
        if (!now) continue;
        auto recorded = lastValues.find(field);
        // A field with no record counts as changed, as happens when the target was added after the
        // last record().
        if (recorded == lastValues.end() || !sameValue(recorded->second, *now)) return true;
    }
    return false;
}

}  // namespace Tarnwick
