#pragma once

#include "framework/math/float3.h"

namespace Math {

/// A 3 x 3 matrix, row by row, for column vectors. Rotations are right-handed, in radians, and have their axes as
/// columns.
struct matrix33 {
  float m[3][3] = {};

  /// The matrix of `element(row, column)`.
  template <class Element>
  static matrix33 FromElements(Element element) {
    matrix33 result;
    for (int i = 0; i < 9; ++i) result.m[i / 3][i % 3] = element(i / 3, i % 3);
    return result;
  }

  // Elements.
  float* operator[](int row) { return m[row]; }
  const float* operator[](int row) const { return m[row]; }
  float3 GetRow(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
  float3 GetColumn(int column) const { return {m[0][column], m[1][column], m[2][column]}; }
  void SetColumn(int column, float3 v);
  void FromAxes(float3 xAxis, float3 yAxis, float3 zAxis);

  // Arithmetic.
  bool operator==(const matrix33&) const = default;
  matrix33 operator+(const matrix33& other) const;
  matrix33 operator-(const matrix33& other) const { return *this + -other; }
  matrix33 operator-() const { return *this * -1.0f; }
  matrix33 operator*(const matrix33& other) const;
  matrix33 operator*(float scale) const;
  float3 operator*(float3 column) const;
  friend matrix33 operator*(float scale, const matrix33& matrix) { return matrix * scale; }
  friend float3 operator*(float3 row, const matrix33& matrix) { return matrix.Transpose() * row; }
  matrix33 Transpose() const;
  float Determinant() const;
  /// False when the determinant is within the tolerance of 0; `out` is then the adjugate.
  bool Inverse(matrix33& out, float tolerance = EPSILON) const;
  matrix33 Inverse(float tolerance = EPSILON) const;
  static void TensorProduct(float3 u, float3 v, matrix33& out);

  // Rotation about a unit axis. The angle comes back between 0 and pi.
  void ToAxisAngle(float3& axis, float& angle) const;
  void FromAxisAngle(float3 axis, float angle);

  // Euler angles: XYZ is Rx(first) * Ry(second) * Rz(third). With the second angle at a right angle there are many
  // answers; the third angle is then 0 and the result false.
  void FromEulerAnglesXYZ(float a, float b, float c) { FromEuler({kX, kY, kZ}, a, b, c); }
  void FromEulerAnglesXZY(float a, float b, float c) { FromEuler({kX, kZ, kY}, a, b, c); }
  void FromEulerAnglesYXZ(float a, float b, float c) { FromEuler({kY, kX, kZ}, a, b, c); }
  void FromEulerAnglesYZX(float a, float b, float c) { FromEuler({kY, kZ, kX}, a, b, c); }
  void FromEulerAnglesZXY(float a, float b, float c) { FromEuler({kZ, kX, kY}, a, b, c); }
  void FromEulerAnglesZYX(float a, float b, float c) { FromEuler({kZ, kY, kX}, a, b, c); }
  bool ToEulerAnglesXYZ(float& a, float& b, float& c) const { return ToEuler({kX, kY, kZ}, a, b, c); }
  bool ToEulerAnglesXZY(float& a, float& b, float& c) const { return ToEuler({kX, kZ, kY}, a, b, c); }
  bool ToEulerAnglesYXZ(float& a, float& b, float& c) const { return ToEuler({kY, kX, kZ}, a, b, c); }
  bool ToEulerAnglesYZX(float& a, float& b, float& c) const { return ToEuler({kY, kZ, kX}, a, b, c); }
  bool ToEulerAnglesZXY(float& a, float& b, float& c) const { return ToEuler({kZ, kX, kY}, a, b, c); }
  bool ToEulerAnglesZYX(float& a, float& b, float& c) const { return ToEuler({kZ, kY, kX}, a, b, c); }

  // Decompositions.
  /// Gram-Schmidt on the columns.
  void Orthonormalize();
  /// This = Q * diag(D) * U: a rotation, a scaling, and the shears (xy, xz, yz) of a unit upper triangle.
  void QDUDecomposition(matrix33& q, float3& d, float3& u) const;
  /// This = L * diag(S) * R, with L and R orthogonal and no negative S.
  void SingularValueDecomposition(matrix33& l, float3& s, matrix33& r) const;
  void SingularValueComposition(const matrix33& l, float3 s, const matrix33& r);
  /// The largest singular value.
  float SpectralNorm() const;
  /// The vectors form a right-handed system. False when the iteration does not converge.
  bool EigenSolveSymmetric(float values[3], float3 vectors[3]) const;

  static constexpr float EPSILON = 1e-6f;
  static constexpr float ms_fSvdEpsilon = 1e-4f;
  static constexpr int ms_iSvdMaxIterations = 32;
  static const matrix33 ZERO, IDENTITY;

 private:
  enum Axis { kX, kY, kZ };
  struct EulerOrder {
    Axis first, second, third;
  };

  void FromEuler(EulerOrder order, float first, float second, float third);
  bool ToEuler(EulerOrder order, float& first, float& second, float& third) const;
};

inline constexpr matrix33 matrix33::ZERO{};
inline constexpr matrix33 matrix33::IDENTITY{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

}  // namespace Math
