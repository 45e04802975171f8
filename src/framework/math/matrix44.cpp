/*
 * Multiplies and inverts 4 x 4 matrices and applies them to planes and vectors. The determinant,
 * the adjugate and the general inverse all rest on Cofactor, which hands 3 x 3 remainders to
 * matrix33. The affine inverse bypasses that with a single 3 x 3 inversion.
 */
#include "framework/math/matrix44.h"

#include <algorithm>

#include "framework/math/matrix33.h"
#include "framework/math/plane.h"

namespace Math {
namespace {

constexpr int kSize = 4;

// The comparisons add 1 from the skipped index on: without row 1, rows 0, 1, 2 read 0, 2, 3.
matrix33 Without(const matrix44& source, int skippedRow, int skippedColumn) {
  return matrix33::FromElements(
      [&](int row, int column) { return source[row + (row >= skippedRow)][column + (column >= skippedColumn)]; });
}

float Cofactor(const matrix44& source, int row, int column) {
  const float minor = Without(source, row, column).Determinant();
  return (row + column) % 2 == 0 ? minor : -minor;
}

float4 Row(const matrix44& m, int row) { return {m[row][0], m[row][1], m[row][2], m[row][3]}; }
float4 Column(const matrix44& m, int column) { return {m[0][column], m[1][column], m[2][column], m[3][column]}; }

template <class Element>
matrix44 FromElements(Element element) {
  matrix44 result;
  for (int i = 0; i < matrix44::kElementCount; ++i) result.element(i) = element(i / kSize, i % kSize);
  return result;
}

}  // namespace

matrix44 matrix44::operator*(const matrix44& other) const {
  return FromElements([&](int row, int column) { return Row(*this, row).dot(Column(other, column)); });
}

float matrix44::determinant() const {
  float sum = 0;
  for (int column = 0; column < kSize; ++column) sum += m[0][column] * Cofactor(*this, 0, column);
  return sum;
}

// Row and column are swapped on purpose: the adjugate is the transpose of the cofactors.
matrix44 matrix44::adjoint() const {
  return FromElements([this](int row, int column) { return Cofactor(*this, column, row); });
}

matrix44 matrix44::inverse() const {
  const matrix44 adjugate = adjoint();
  const float scale = 1 / determinant();
  return FromElements([&](int row, int column) { return adjugate[row][column] * scale; });
}

// Takes the last row to be 0, 0, 0, 1 without reading it. Doubling x and then adding 6 inverts to
// halving x and adding -3.
matrix44 matrix44::inverseAffine() const {
  // Tolerance 0 refuses only a determinant of exactly 0. Under the default of 1e-6, a uniform
  // scale of 0.005, with determinant 1.25e-7, would come back as the unscaled adjugate.
  const matrix33 linear = Without(*this, 3, 3).Inverse(0.0f);
  const float3 translation = -(linear * float3(m[0][3], m[1][3], m[2][3]));
  return FromElements([&](int row, int column) {
    if (row == 3) return IDENTITY[row][column];
    return column == 3 ? translation[row] : linear[row][column];
  });
}

plane matrix44::transform(const plane& p, const matrix44& matrix) {
  // A plane's coefficients transform by the inverse transpose.
  const matrix44 inverted = matrix.inverse();
  const float4 coefficients(p.normal.x, p.normal.y, p.normal.z, p.d);
  // Dotting with columns instead of rows applies the transpose without building it.
  const auto coefficient = [&](int i) { return Column(inverted, i).dot(coefficients); };
  plane result(coefficient(0), coefficient(1), coefficient(2), coefficient(3));
  result.normalise();
  return result;
}

// A w of 1 picks up the translation and a w of 0 ignores it. The result is not divided by its w.
float4 float4::transform(float4 v, const matrix44& m) {
  return {Row(m, 0).dot(v), Row(m, 1).dot(v), Row(m, 2).dot(v), Row(m, 3).dot(v)};
}

// The upper limit is applied last, so it wins if the limits cross.
float4 float4::clamp(float4 v, float4 lower, float4 upper) {
  const auto limit = [&](float float4::*c) { return std::min(std::max(v.*c, lower.*c), upper.*c); };
  return {limit(&float4::x), limit(&float4::y), limit(&float4::z), limit(&float4::w)};
}

}  // namespace Math
