/*
 * Compares stored settings with engine values within the tolerance of
 * MathfExtensions::Approximately, converting vectors and rotations through value() first and
 * taking the rect side by side.
 */
#include "toolkit/tweak/EngineSerializableType.hpp"

#include "math/MathfExtensions.hpp"

namespace Tarnwick {

bool approximatelyEqual(float a, float b) { return MathfExtensions::Approximately(a, b); }

bool Vector2Serializable::equals(engine::Vector2 v) const {
    return MathfExtensions::Approximately(value(), v);
}

bool Vector3Serializable::equals(engine::Vector3 v) const {
    return MathfExtensions::Approximately(value(), v);
}

bool Vector4Serializable::equals(engine::Vector4 v) const {
    return MathfExtensions::Approximately(value(), v);
}

bool QuaternionSerializable::equals(engine::Quaternion q) const {
    return MathfExtensions::Approximately(value(), q);
}

// All four sides must pass: a width of 100 against 100.00005 does, as the tolerance there is about
// 0.0001.
bool RectSerializable::equals(engine::Rect r) const {
    return approximatelyEqual(left, r.x) && approximatelyEqual(top, r.y) &&
           approximatelyEqual(width, r.width) && approximatelyEqual(height, r.height);
}

}  // namespace Tarnwick
