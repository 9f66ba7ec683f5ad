/*
 * Passes 4-component arithmetic on to the ComponentWise helpers that Vector3Extensions also uses,
 * so the two classes keep the same rules and a change to a helper must suit both sizes. The
 * functions hold no state and return their results by value. Clamp and SetMag are the ones
 * composed here rather than forwarded.
 */
#include "math/vectors/Vector4Extensions.hpp"

#include "math/vectors/ComponentWise.hpp"

namespace Tarnwick {

using engine::Vector4;
namespace cw = ComponentWise;

Vector4 Vector4Extensions::Multiply(Vector4 a, Vector4 b) { return cw::multiply(a, b); }
Vector4 Vector4Extensions::Divide(Vector4 a, Vector4 b) { return cw::divide(a, b); }
Vector4 Vector4Extensions::Mod(Vector4 a, Vector4 b) { return cw::mod(a, b); }
Vector4 Vector4Extensions::Abs(Vector4 self) { return cw::abs(self); }
Vector4 Vector4Extensions::AddScalar(Vector4 self, float t) { return cw::addScalar(self, t); }
// Subtraction is addition of the negated scalar, so it has no helper of its own to maintain.
Vector4 Vector4Extensions::SubScalar(Vector4 self, float t) { return cw::addScalar(self, -t); }
float Vector4Extensions::SqDistance(Vector4 a, Vector4 b) { return cw::sqDistance(a, b); }
bool Vector4Extensions::Approximately(Vector4 v, Vector4 other) { return cw::approximately(v, other); }
Vector4 Vector4Extensions::GetExtents(Vector4 min, Vector4 max) { return cw::extents(min, max); }
Vector4 Vector4Extensions::SmoothStep(Vector4 f, Vector4 t, float a) { return cw::smoothStep(f, t, a); }
Vector4 Vector4Extensions::Limit(Vector4 vector, float max) { return cw::limit(vector, max); }
Vector4 Vector4Extensions::LowerLimit(Vector4 vector, float min) { return cw::lowerLimit(vector, min); }
// Raises the length to min first and cuts it to max second, so max decides when the two conflict:
// min 5 with max 3 ends at length 3 for a non-zero vector.
Vector4 Vector4Extensions::Clamp(Vector4 vector, float min, float max) {
    return Limit(LowerLimit(vector, min), max);
}
// The length covers all four components, w included, so a point stored with w = 1 has its w
// rescaled too.
Vector4 Vector4Extensions::SetMag(Vector4 target, float len) { return target.normalized() * len; }
Vector4 Vector4Extensions::DistanceToMove(Vector4 a, Vector4 b, float _dist) {
    return cw::distanceToMove(a, b, _dist);
}
Vector4 Vector4Extensions::Reflection(Vector4 a, Vector4 b) { return cw::reflection(a, b); }
Vector4 Vector4Extensions::GetDeltaToNearest(Vector4 p, float near) { return cw::deltaToNearest(p, near); }
std::string Vector4Extensions::ToStringBetter(Vector4 self) { return cw::toStringBetter(self); }
Vector4 Vector4Extensions::GetMin(std::span<const Vector4> l) { return cw::minOf(l); }
Vector4 Vector4Extensions::GetMax(std::span<const Vector4> l) { return cw::maxOf(l); }
float Vector4Extensions::CalculateTotalLength(std::span<const Vector4> l) { return cw::totalLength(l); }
float Vector4Extensions::CalculateTotalSqLength(std::span<const Vector4> l) { return cw::totalSqLength(l); }
int Vector4Extensions::GetIndexToLength(std::span<const Vector4> l, float length) {
    return cw::indexToLength(l, length);
}

}  // namespace Tarnwick
