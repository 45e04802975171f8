#pragma once

#include "framework/math/float4.h"

namespace Math {

struct plane;

/// A 4 x 4 matrix, row by row, for column vectors: an affine one keeps its translation in the fourth column.
struct matrix44 {
  float m[4][4] = {};

  float* operator[](int row) { return m[row]; }
  const float* operator[](int row) const { return m[row]; }
  /// One of the sixteen values, in storage order.
  float& element(int index) { return m[index / 4][index % 4]; }
  float element(int index) const { return m[index / 4][index % 4]; }

  matrix44 operator*(const matrix44& other) const;
  bool operator==(const matrix44&) const = default;

  float determinant() const;
  /// The adjugate: the inverse times the determinant.
  matrix44 adjoint() const;
  /// A singular matrix is not detected.
  matrix44 inverse() const;
  matrix44 inverseAffine() const;

  /// The plane through the transformed points of `p`.
  static plane transform(const plane& p, const matrix44& matrix);

  static constexpr int kElementCount = 16;
  static const matrix44 IDENTITY;
};

inline constexpr matrix44 matrix44::IDENTITY{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

}  // namespace Math
