/*
 * Does the arithmetic, inversion and rotation conversions of 3 x 3 matrices. Sums and products
 * fill a fresh matrix through FromElements, so a result may be assigned over its own operand.
 * Euler angles are composed from three axis-angle rotations and read back from entries of the
 * product. The conversions out of a matrix expect a pure rotation and do not check for one.
 */
#include "framework/math/matrix33.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Math {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

matrix33 RotationAbout(int axisIndex, float angle) {
  matrix33 rotation;
  rotation.FromAxisAngle(matrix33::IDENTITY.GetColumn(axisIndex), angle);
  return rotation;
}

}  // namespace

void matrix33::SetColumn(int column, float3 v) {
  for (int row = 0; row < 3; ++row) m[row][column] = v[row];
}

void matrix33::FromAxes(float3 xAxis, float3 yAxis, float3 zAxis) {
  SetColumn(kX, xAxis);
  SetColumn(kY, yAxis);
  SetColumn(kZ, zAxis);
}

matrix33 matrix33::operator+(const matrix33& other) const {
  return FromElements([&](int row, int column) { return m[row][column] + other[row][column]; });
}

matrix33 matrix33::operator*(const matrix33& other) const {
  return FromElements([&](int row, int column) { return GetRow(row).dot(other.GetColumn(column)); });
}

matrix33 matrix33::operator*(float scale) const {
  return FromElements([&](int row, int column) { return m[row][column] * scale; });
}

float3 matrix33::operator*(float3 column) const {
  return {GetRow(0).dot(column), GetRow(1).dot(column), GetRow(2).dot(column)};
}

matrix33 matrix33::Transpose() const {
  return FromElements([this](int row, int column) { return m[column][row]; });
}

float matrix33::Determinant() const { return GetRow(0).dot(GetRow(1).cross(GetRow(2))); }

// Cross products of the rows are the columns of the adjugate. They are all computed before the
// first is stored, so `out` may be this matrix. diag(1, 2, 4) has determinant 8 and adjugate
// diag(8, 4, 2), which scales to diag(1, 0.5, 0.25).
bool matrix33::Inverse(matrix33& out, float tolerance) const {
  const float determinant = Determinant();
  out.FromAxes(GetRow(1).cross(GetRow(2)), GetRow(2).cross(GetRow(0)), GetRow(0).cross(GetRow(1)));
  if (std::abs(determinant) <= tolerance) return false;
  out = out * (1 / determinant);
  return true;
}

matrix33 matrix33::Inverse(float tolerance) const {
  matrix33 result;
  Inverse(result, tolerance);
  return result;
}

void matrix33::TensorProduct(float3 u, float3 v, matrix33& out) {
  out = FromElements([&](int row, int column) { return u[row] * v[column]; });
}

void matrix33::ToAxisAngle(float3& axis, float& angle) const {
  const float cosine = (m[0][0] + m[1][1] + m[2][2] - 1) / 2;
  // Without a turn the axis is arbitrary. The test also keeps a cosine rounded past 1 away from
  // acos.
  if (cosine >= 1) {
    angle = 0;
    axis = float3::UNIT_X;
    return;
  }
  if (cosine > -1 + EPSILON) {
    angle = std::acos(cosine);
    // These differences are 2 sin(angle) times the axis, hence the normalising at the end.
    axis = {m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]};
  } else {
    // Half a turn has no antisymmetric part, but every column of M + I is a multiple of the axis.
    int largest = 0;
    // The largest diagonal entry marks the largest axis component, so the chosen column is not
    // close to zero: diag(-1, -1, 1) gives (0, 0, 2).
    for (int i = 1; i < 3; ++i) {
      if (m[i][i] > m[largest][largest]) largest = i;
    }
    angle = kPi;
    axis = (*this + IDENTITY).GetColumn(largest);
  }
  axis.normalise();
}

// Rodrigues' formula. The axis must have length 1, as it is not normalised here.
void matrix33::FromAxisAngle(float3 axis, float angle) {
  const matrix33 cross{{{0, -axis.z, axis.y}, {axis.z, 0, -axis.x}, {-axis.y, axis.x, 0}}};
  *this = IDENTITY + std::sin(angle) * cross + (1 - std::cos(angle)) * (cross * cross);
}

void matrix33::FromEuler(EulerOrder order, float first, float second, float third) {
  *this = RotationAbout(order.first, first) * RotationAbout(order.second, second) * RotationAbout(order.third, third);
}

bool matrix33::ToEuler(EulerOrder order, float& first, float& second, float& third) const {
  // The six orders share the formulas of XYZ; those that run against the cycle x, y, z flip the signs.
  const auto [i, j, k] = order;
  const float sign = (i + 1) % 3 == j ? 1.0f : -1.0f;
  const float sine = sign * m[i][k];
  // The entries used below all carry the cosine of the second angle, which vanishes here. Only a
  // combination of the other two angles is left, and `first` takes all of it.
  if (std::abs(sine) >= 1 - EPSILON) {
    first = std::atan2(sign * m[k][j], m[j][j]);
    second = std::copysign(kPi / 2, sine);
    third = 0;
    return false;
  }
  first = std::atan2(-sign * m[j][k], m[k][k]);
  second = std::asin(sine);
  third = std::atan2(-sign * m[i][j], m[i][i]);
  return true;
}

}  // namespace Math
