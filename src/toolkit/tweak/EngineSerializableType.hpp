#pragma once
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/values/Quaternion.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "engine/values/Vector4.hpp"

namespace Tarnwick {

/// Records that carry the engine's value types through a settings table. Each gives its engine
/// value back, and equals an engine value of its own kind when every component is approximately
/// equal.
struct Vector2Serializable {
    float x = 0, y = 0;
    Vector2Serializable() = default;
    explicit Vector2Serializable(engine::Vector2 v) : x(v.x), y(v.y) {}
    engine::Vector2 value() const { return {x, y}; }
    bool equals(engine::Vector2 v) const;
    bool operator==(const Vector2Serializable&) const = default;
};

struct Vector3Serializable {
    float x = 0, y = 0, z = 0;
    Vector3Serializable() = default;
    explicit Vector3Serializable(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    engine::Vector3 value() const { return {x, y, z}; }
    bool equals(engine::Vector3 v) const;
    bool operator==(const Vector3Serializable&) const = default;
};

struct Vector4Serializable {
    float x = 0, y = 0, z = 0, w = 0;
    Vector4Serializable() = default;
    explicit Vector4Serializable(engine::Vector4 v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
    engine::Vector4 value() const { return {x, y, z, w}; }
    bool equals(engine::Vector4 v) const;
    bool operator==(const Vector4Serializable&) const = default;
};

struct QuaternionSerializable {
    float x = 0, y = 0, z = 0, w = 0;
    QuaternionSerializable() = default;
    explicit QuaternionSerializable(engine::Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    engine::Quaternion value() const { return {x, y, z, w}; }
    bool equals(engine::Quaternion q) const;
    bool operator==(const QuaternionSerializable&) const = default;
};

struct RectSerializable {
    float left = 0, top = 0, width = 0, height = 0;
    RectSerializable() = default;
    explicit RectSerializable(engine::Rect r) : left(r.x), top(r.y), width(r.width), height(r.height) {}
    engine::Rect value() const { return {left, top, width, height}; }
    bool equals(engine::Rect r) const;
    bool operator==(const RectSerializable&) const = default;
};

/// An enumeration's value, by number, so that it stays apart from plain integers.
struct EnumValue {
    std::int32_t value = 0;
    bool operator==(const EnumValue&) const = default;
};

/// The closed set of kinds a settings table holds. Nothing else can travel or be stored.
using SettingValue =
    std::variant<bool, std::int32_t, float, double, EnumValue, Vector2Serializable, Vector3Serializable,
                 Vector4Serializable, QuaternionSerializable, RectSerializable>;

/// The named values of one settings node.
using SettingsTable = std::map<std::string, SettingValue, std::less<>>;

/// A key missing from a table, or holding another kind.
class SettingsReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value under the key, of exactly the kind asked for; throws SettingsReadError otherwise.
template <class T>
T readSetting(const SettingsTable& table, const std::string& key) {
    auto found = table.find(key);
    if (found == table.end()) throw SettingsReadError("no setting \"" + key + "\"");
    const T* value = std::get_if<T>(&found->second);
    if (!value) throw SettingsReadError("setting \"" + key + "\" is of another kind");
    return *value;
}

/// The float rule of the settings encoders: |b - a| < max(1e-6 max(|a|, |b|), 8 x the smallest float).
bool approximatelyEqual(float a, float b);

}  // namespace Tarnwick
