#include <algorithm>
#include <cmath>

#include "framework/math/matrix33.h"

namespace Math {
namespace {

constexpr int kMaxNewtonSteps = 16;
constexpr int kMaxStepsPerEigenvalue = 32;

/// The Householder reflection that zeroes the components of `v` after `axis` and leaves those before it alone.
matrix33 Reflection(float3 v, int axis) {
  for (int i = 0; i < axis; ++i) v[i] = 0;
  if (v.length() == 0) return matrix33::IDENTITY;
  v = v / v.length();
  v[axis] += std::copysign(1.0f, v[axis]);
  matrix33 outer;
  matrix33::TensorProduct(v, v, outer);
  return matrix33::IDENTITY - outer * (2 / v.dot(v));
}

/// The rotation that turns axis `i` towards axis `j`.
matrix33 PlaneRotation(int i, int j, float angle) {
  matrix33 rotation = matrix33::IDENTITY;
  rotation[i][i] = rotation[j][j] = std::cos(angle);
  rotation[j][i] = std::sin(angle);
  rotation[i][j] = -rotation[j][i];
  return rotation;
}

/// The eigenvalue of the symmetric block (near, off; off, far) that is closer to `near`.
float WilkinsonShift(float near, float off, float far) {
  const float half = (far - near) / 2;
  return off == 0 ? near : near - off * off / (half + std::copysign(std::hypot(half, off), half));
}

/// A product left * core * right that keeps its value while orthogonal factors move out of the core.
struct Factors {
  matrix33 core;
  matrix33 left = matrix33::IDENTITY;
  matrix33 right = matrix33::IDENTITY;

  void MixRows(const matrix33& orthogonal) {
    left = left * orthogonal;
    core = orthogonal.Transpose() * core;
  }
  void MixColumns(const matrix33& orthogonal) {
    core = core * orthogonal;
    right = orthogonal.Transpose() * right;
  }
  void MixBoth(const matrix33& orthogonal) {
    MixRows(orthogonal);
    MixColumns(orthogonal);
  }
  /// Zeroes core[row][column] against the diagonal entry of its column.
  void ZeroByRows(int row, int column) {
    MixRows(PlaneRotation(column, row, std::atan2(core[row][column], core[column][column])));
  }
  /// Whether the entry right of the diagonal in `row` counts as zero beside its two neighbours on the diagonal.
  bool IsNegligible(int row, float tolerance) const {
    return std::abs(core[row][row + 1]) <= tolerance * (std::abs(core[row][row]) + std::abs(core[row + 1][row + 1]));
  }
};

void Bidiagonalize(Factors& f) {
  f.MixRows(Reflection(f.core.GetColumn(0), 0));
  f.MixColumns(Reflection(f.core.GetRow(0), 1));
  f.MixRows(Reflection(f.core.GetColumn(1), 1));
}

void GolubKahanStep(Factors& f) {
  const matrix33& b = f.core;
  // A zero on the diagonal would stall the step; its row can be cleared outright instead.
  for (int row = 0; row < 2; ++row) {
    if (std::abs(b[row][row]) > matrix33::EPSILON * std::abs(b[row][row + 1])) continue;
    for (int column = row + 1; column < 3; ++column) f.ZeroByRows(row, column);
    return;
  }
  const matrix33 square = b.Transpose() * b;
  const float shift = WilkinsonShift(square[2][2], square[1][2], square[1][1]);
  f.MixColumns(PlaneRotation(0, 1, std::atan2(square[0][1], square[0][0] - shift)));
  f.ZeroByRows(1, 0);
  f.MixColumns(PlaneRotation(1, 2, std::atan2(b[0][2], b[0][1])));
  f.ZeroByRows(2, 1);
}

/// Diagonalises the 2 x 2 block at (i, i): one rotation makes it symmetric, a second one diagonal.
void DiagonaliseBlock(Factors& f, int i) {
  const int j = i + 1;
  const matrix33& b = f.core;
  f.MixRows(PlaneRotation(i, j, std::atan2(b[j][i] - b[i][j], b[i][i] + b[j][j])));
  f.MixBoth(PlaneRotation(i, j, std::atan2(2 * b[i][j], b[i][i] - b[j][j]) / 2));
}

void Tridiagonal(Factors& f) {
  if (std::abs(f.core[2][0]) >= matrix33::EPSILON) f.MixBoth(Reflection(f.core.GetColumn(0), 1));
}

bool QLAlgorithm(Factors& f) {
  const matrix33& t = f.core;
  for (int top = 0; top < 2; ++top) {
    for (int step = 0; !f.IsNegligible(top, matrix33::EPSILON); ++step) {
      if (step == kMaxStepsPerEigenvalue) return false;
      const int bottom = top == 0 && f.IsNegligible(1, matrix33::EPSILON) ? 1 : 2;
      const float shift = WilkinsonShift(t[top][top], t[top][top + 1], t[top + 1][top + 1]);
      f.MixBoth(PlaneRotation(bottom, bottom - 1, std::atan2(t[bottom - 1][bottom], t[bottom][bottom] - shift)));
      // In a block of three that leaves a bulge in the corner, which is chased out at the top.
      if (bottom - top == 2) f.MixBoth(PlaneRotation(1, 0, std::atan2(t[0][2], t[1][2])));
    }
  }
  return true;
}

/// The largest root of x^3 + c2 x^2 + c1 x + c0.
float MaxCubicRoot(float c0, float c1, float c2) {
  if (c2 * c2 - 3 * c1 <= matrix33::EPSILON) return -c2 / 3;
  const auto polynomial = [&](float x) { return c0 + x * (c1 + x * (c2 + x)); };
  const auto slope = [&](float x) { return c1 + x * (2 * c2 + 3 * x); };
  // Newton's method must start right of all three roots. 1 may lie between the lower two, or be one of them.
  const bool oneIsRightOfAll = polynomial(1) >= 0 && slope(1) > 0 && 3 + c2 > 0;
  float x = oneIsRightOfAll ? 1 : std::max({1 + std::abs(c2), 1 + std::abs(c1), std::abs(c0)});
  for (int step = 0; step < kMaxNewtonSteps && std::abs(polynomial(x)) > matrix33::EPSILON; ++step) {
    x -= polynomial(x) / slope(x);
  }
  return x;
}

}  // namespace

void matrix33::Orthonormalize() {
  for (int column = 0; column < 3; ++column) {
    float3 axis = GetColumn(column);
    for (int done = 0; done < column; ++done) axis -= GetColumn(done) * GetColumn(done).dot(axis);
    axis.normalise();
    SetColumn(column, axis);
  }
}

void matrix33::QDUDecomposition(matrix33& q, float3& d, float3& u) const {
  matrix33 rotation = *this;
  rotation.Orthonormalize();
  if (rotation.Determinant() < 0) rotation = -rotation;
  const matrix33 upper = rotation.Transpose() * *this;
  q = rotation;
  d = {upper[0][0], upper[1][1], upper[2][2]};
  u = {upper[0][1] / d.x, upper[0][2] / d.x, upper[1][2] / d.y};
}

void matrix33::SingularValueDecomposition(matrix33& l, float3& s, matrix33& r) const {
  Factors f{*this};
  Bidiagonalize(f);
  for (int step = 0; step < ms_iSvdMaxIterations; ++step) {
    const bool firstStandsAlone = f.IsNegligible(0, ms_fSvdEpsilon);
    if (firstStandsAlone || f.IsNegligible(1, ms_fSvdEpsilon)) {
      DiagonaliseBlock(f, firstStandsAlone ? 1 : 0);
      break;
    }
    GolubKahanStep(f);
  }
  l = f.left;
  for (int i = 0; i < 3; ++i) s[i] = std::abs(f.core[i][i]);
  r = FromElements([&](int row, int column) { return std::copysign(1.0f, f.core[row][row]) * f.right[row][column]; });
}

void matrix33::SingularValueComposition(const matrix33& l, float3 s, const matrix33& r) {
  *this = l * FromElements([&](int row, int column) { return s[row] * r[row][column]; });
}

float matrix33::SpectralNorm() const {
  const matrix33 square = Transpose() * *this;
  const float largest = std::max({square[0][0], square[1][1], square[2][2]});
  if (largest == 0) return 0;

  // Scaled so that the largest root is at least 1.
  const matrix33 p = square * (1 / largest);
  const auto minor = [&](int i, int j) { return p[i][i] * p[j][j] - p[i][j] * p[j][i]; };
  const float trace = p[0][0] + p[1][1] + p[2][2];
  return std::sqrt(largest * MaxCubicRoot(-p.Determinant(), minor(0, 1) + minor(0, 2) + minor(1, 2), -trace));
}

bool matrix33::EigenSolveSymmetric(float values[3], float3 vectors[3]) const {
  Factors f{*this};
  Tridiagonal(f);
  const bool converged = QLAlgorithm(f);
  for (int i = 0; i < 3; ++i) {
    values[i] = f.core[i][i];
    vectors[i] = f.left.GetColumn(i);
  }
  if (f.left.Determinant() < 0) vectors[2] = -vectors[2];
  return converged;
}

}  // namespace Math
