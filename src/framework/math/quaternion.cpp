/*
 * Converts unit quaternions to and from matrices, axes and angles, and interpolates between them.
 * A quaternion and its negative are the same rotation, which is why comparison and interpolation
 * have to deal with signs. Slerp handles the general arc and leaves nearly parallel inputs to
 * nlerp; Squad blends three Slerps, with control points that Intermediate derives through Log and
 * Exp. Unit length is mostly assumed rather than enforced.
 */
#include "framework/math/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Math {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Rounding can carry a cosine just past 1.
float ArcCosine(float cosine) { return std::acos(std::clamp(cosine, -1.0f, 1.0f)); }

quaternion NearerSign(const quaternion& q, const quaternion& to, bool shortestPath) {
  return shortestPath && to.Dot(q) < 0 ? -q : q;
}

// The weights of p and q go from 1 and 0 to 0 and 1 when there is no extra angle. The division
// needs an angle whose sine is not close to 0.
quaternion AlongArc(float t, const quaternion& p, const quaternion& q, float angle, float extraAngle) {
  return (p * std::sin((1 - t) * angle - extraAngle) + q * std::sin(t * angle + extraAngle)) * (1 / std::sin(angle));
}

}  // namespace

void quaternion::FromRotationMatrix(const matrix33& m) {
  const float trace = m[0][0] + m[1][1] + m[2][2];
  // The trace is 4w² - 1, so here w exceeds 1/2 and can be divided by. The identity has trace 3,
  // root 2 and w = 1.
  if (trace > 0) {
    const float root = std::sqrt(trace + 1);
    *this = {root / 2, float3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]) / (2 * root)};
    return;
  }
  // With w possibly near 0, the largest vector component becomes the divisor instead. diag(-1, -1,
  // 1) picks i = 2, root 2 and v[2] = 1, with w = 0.
  int i = m[1][1] > m[0][0] ? 1 : 0;
  if (m[2][2] > m[i][i]) i = 2;
  // j and k follow i in cyclic order, which gives the difference for w its right sign.
  const int j = (i + 1) % 3;
  const int k = (i + 2) % 3;
  const float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1);
  float3 v;
  v[i] = root / 2;
  v[j] = (m[j][i] + m[i][j]) / (2 * root);
  v[k] = (m[k][i] + m[i][k]) / (2 * root);
  *this = {(m[k][j] - m[j][k]) / (2 * root), v};
}

void quaternion::ToRotationMatrix(matrix33& rotation) const { rotation.FromAxes(xAxis(), yAxis(), zAxis()); }

void quaternion::FromAngleAxis(float angle, float3 axis) { *this = {std::cos(angle / 2), axis * std::sin(angle / 2)}; }

// A negative w gives an angle above pi: -0.5 yields 4/3 pi.
void quaternion::ToAngleAxis(float& angle, float3& axis) const {
  const float length = Vector().length();
  angle = length > 0 ? 2 * ArcCosine(w) : 0;
  axis = length > 0 ? Vector() / length : float3::UNIT_X;
}

void quaternion::FromAxes(float3 xAxis, float3 yAxis, float3 zAxis) {
  matrix33 rotation;
  rotation.FromAxes(xAxis, yAxis, zAxis);
  FromRotationMatrix(rotation);
}

void quaternion::ToAxes(float3& outX, float3& outY, float3& outZ) const {
  outX = xAxis();
  outY = yAxis();
  outZ = zAxis();
}

float quaternion::getRoll(bool reproject) const {
  return std::atan2(2 * (x * y + w * z), reproject ? 1 - 2 * (y * y + z * z) : w * w + x * x - y * y - z * z);
}

float quaternion::getPitch(bool reproject) const {
  return std::atan2(2 * (y * z + w * x), reproject ? 1 - 2 * (x * x + z * z) : w * w - x * x - y * y + z * z);
}

// Without reprojection the three angles belong together as Rz(roll) * Ry(yaw) * Rx(pitch), with
// yaw within a quarter turn of 0.
float quaternion::getYaw(bool reproject) const {
  if (reproject) return std::atan2(2 * (x * z + y * w), 1 - 2 * (x * x + y * y));
  return std::asin(std::clamp(-2 * (x * z - w * y), -1.0f, 1.0f));
}

quaternion quaternion::operator*(const quaternion& q) const {
  return {w * q.w - Vector().dot(q.Vector()), q.Vector() * w + Vector() * q.w + Vector().cross(q.Vector())};
}

// Expands q * v * q⁻¹ into two cross products, which holds for unit length only.
float3 quaternion::operator*(float3 v) const {
  const float3 twiceCross = Vector().cross(v) * 2;
  return v + twiceCross * w + Vector().cross(twiceCross);
}

bool quaternion::equals(const quaternion& q, float tolerance) const {
  const float angle = ArcCosine(Dot(q));
  return angle <= tolerance || std::abs(kPi - angle) <= tolerance;
}

float quaternion::normalise() {
  const float norm = Norm();
  if (norm > 0) *this = *this * (1 / std::sqrt(norm));
  return norm;
}

quaternion quaternion::Inverse() const { return Norm() > 0 ? UnitInverse() * (1 / Norm()) : ZERO; }

// Ignores w. For tiny angles sine / angle is close to 1, so the vector passes unchanged and 0 / 0
// is avoided.
quaternion quaternion::Exp() const {
  const float angle = Vector().length();
  const float sine = std::sin(angle);
  return {std::cos(angle), std::abs(sine) >= ms_fEpsilon ? Vector() * (sine / angle) : Vector()};
}

quaternion quaternion::Log() const {
  const float angle = ArcCosine(w);
  const float sine = std::sin(angle);
  return {0, std::abs(sine) >= ms_fEpsilon ? Vector() * (angle / sine) : Vector()};
}

quaternion quaternion::Slerp(float t, const quaternion& p, const quaternion& q, bool shortestPath) {
  const quaternion target = NearerSign(q, p, shortestPath);
  const float cosine = p.Dot(target);
  // AlongArc would divide by a sine near 0 here. The sign is already chosen, so nlerp need not
  // choose again.
  if (std::abs(cosine) >= 1 - ms_fEpsilon) return nlerp(t, p, target);
  return AlongArc(t, p, target, std::atan2(std::sqrt(1 - cosine * cosine), cosine), 0);
}

// Each spin adds pi to the arc, a whole turn of the rotation. One spin ends at -q, which is the
// same rotation as q.
quaternion quaternion::SlerpExtraSpins(float t, const quaternion& p, const quaternion& q, int spins) {
  const float angle = ArcCosine(p.Dot(q));
  return angle < ms_fEpsilon ? p : AlongArc(t, p, q, angle, static_cast<float>(spins) * kPi * t);
}

quaternion quaternion::nlerp(float t, const quaternion& p, const quaternion& q, bool shortestPath) {
  quaternion result = p + t * (NearerSign(q, p, shortestPath) - p);
  result.normalise();
  return result;
}

void quaternion::Intermediate(const quaternion& q0, const quaternion& q1, const quaternion& q2, quaternion& a,
                              quaternion& b) {
  // The bend is a quarter of the change between the incoming and outgoing steps. With equal steps
  // it is 0, and both control points are q1.
  const quaternion bend = 0.25f * ((q0.UnitInverse() * q1).Log() - (q1.UnitInverse() * q2).Log());
  a = q1 * bend.Exp();
  b = q1 * (-bend).Exp();
}

quaternion quaternion::Squad(float t, const quaternion& p, const quaternion& a, const quaternion& b,
                             const quaternion& q, bool shortestPath) {
  // The blend weight is 0 at both ends and peaks at 0.5 halfway, so the curve still meets p and q.
  // `shortestPath` affects only the arc between those two.
  return Slerp(2 * t * (1 - t), Slerp(t, p, q, shortestPath), Slerp(t, a, b));
}

}  // namespace Math
