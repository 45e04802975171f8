/*
 * Checks matrices, quaternions, planes and lines, partly by identities that a correct result must
 * satisfy, such as multiplying the pieces of a matrix back together, and partly by cases small
 * enough to work out by hand. The 3x3 decomposition tests share SampleMatrices, whose fixed seed
 * yields the same list on each run, and compare with Near, which allows for rounding.
 */
#include <gmock/gmock.h>

#include <numbers>
#include <random>

#include "framework/math/line.h"
#include "framework/math/matrix44.h"
#include "framework/math/plane.h"
#include "framework/math/quaternion.h"

namespace {

using namespace Math;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTolerance = 2e-3f;

bool Near(float3 a, float3 b) { return (a - b).length() < kTolerance; }
bool Near(const matrix33& a, const matrix33& b) {
  return Near(a.GetRow(0), b.GetRow(0)) && Near(a.GetRow(1), b.GetRow(1)) && Near(a.GetRow(2), b.GetRow(2));
}
bool IsOrthogonal(const matrix33& m) { return Near(m * m.Transpose(), matrix33::IDENTITY); }

quaternion Turn(float angle, float3 axis) {
  quaternion q;
  q.FromAngleAxis(angle, axis);
  return q;
}

/// Small whole numbers give many singular matrices and repeated eigenvalues, which is where iterations go wrong.
std::vector<matrix33> SampleMatrices() {
  std::mt19937 random(1);
  std::vector<matrix33> samples{matrix33::ZERO, matrix33::IDENTITY};
  for (int i = 0; i < 500; ++i) {
    // Odd rounds use 1 step, where random() % 3 - 1 gives -1, 0 or 1; even rounds use 1000 steps
    // and give thousandths from -1 to 1.
    const int steps = i % 2 ? 1 : 1000;
    samples.push_back(matrix33::FromElements(
        [&](int, int) { return static_cast<float>(random() % (2 * steps + 1)) / static_cast<float>(steps) - 1; }));
  }
  return samples;
}

TEST(Matrix33, SingularValuesComposeBackAndGiveTheSpectralNorm) {
  for (const matrix33& m : SampleMatrices()) {
    matrix33 l, r, composed;
    float3 s;
    m.SingularValueDecomposition(l, s, r);
    composed.SingularValueComposition(l, s, r);
    ASSERT_TRUE(Near(composed, m) && IsOrthogonal(l) && IsOrthogonal(r));
    ASSERT_GE(std::min({s.x, s.y, s.z}), 0);
    ASSERT_NEAR(m.SpectralNorm(), std::max({s.x, s.y, s.z}), 0.01f);
  }
}

TEST(Matrix33, SolvesSymmetricEigenproblems) {
  for (const matrix33& m : SampleMatrices()) {
    const matrix33 symmetric = m + m.Transpose();
    float values[3];
    float3 vectors[3];
    ASSERT_TRUE(symmetric.EigenSolveSymmetric(values, vectors));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Near(symmetric * vectors[i], vectors[i] * values[i]));
    // An eigenvector could be negated and still pass the check above; the cross product requires
    // the three to form a right-handed set.
    ASSERT_TRUE(Near(vectors[0].cross(vectors[1]), vectors[2]));
  }
}

TEST(Matrix33, InvertsAndSplitsIntoRotationScaleAndShear) {
  matrix33 inverse, q;
  EXPECT_FALSE(matrix33::ZERO.Inverse(inverse));
  for (const matrix33& m : SampleMatrices()) {
    if (!m.Inverse(inverse, 0.1f)) continue;
    ASSERT_TRUE(Near(m * inverse, matrix33::IDENTITY));
    float3 d, u;
    m.QDUDecomposition(q, d, u);
    ASSERT_NEAR(q.Determinant(), 1, kTolerance);
    // The middle factor is D times U written out: each row of the unit upper triangular U, whose
    // three shears are in u, is scaled by its value from d.
    ASSERT_TRUE(Near(q * matrix33{{{d.x, d.x * u.x, d.x * u.y}, {0, d.y, d.y * u.z}, {0, 0, d.z}}}, m));
  }
}

TEST(Matrix33, RecoversEulerAnglesInEveryOrder) {
  using M = matrix33;
  const std::pair<void (M::*)(float, float, float), bool (M::*)(float&, float&, float&) const> orders[] = {
      {&M::FromEulerAnglesXYZ, &M::ToEulerAnglesXYZ}, {&M::FromEulerAnglesXZY, &M::ToEulerAnglesXZY},
      {&M::FromEulerAnglesYXZ, &M::ToEulerAnglesYXZ}, {&M::FromEulerAnglesYZX, &M::ToEulerAnglesYZX},
      {&M::FromEulerAnglesZXY, &M::ToEulerAnglesZXY}, {&M::FromEulerAnglesZYX, &M::ToEulerAnglesZYX}};
  for (const auto& [from, to] : orders) {
    matrix33 m, again;
    float3 angles;
    (m.*from)(0.1f, 0.2f, 0.3f);
    EXPECT_TRUE((m.*to)(angles.x, angles.y, angles.z));
    EXPECT_TRUE(Near(angles, {0.1f, 0.2f, 0.3f}));

    // With the middle angle at a quarter turn the outer two turn about the same axis, so only
    // their sum or difference can be recovered. The call returns false, yet its first two angles
    // with a third of 0 have to rebuild the same matrix.
    for (const float locked : {kPi / 2, -kPi / 2}) {
      (m.*from)(0.1f, locked, 0.3f);
      EXPECT_FALSE((m.*to)(angles.x, angles.y, angles.z));
      (again.*from)(angles.x, angles.y, 0);
      EXPECT_TRUE(Near(again, m));
    }
  }
}

TEST(Rotation, IsTheSameAsMatrixQuaternionAndAxis) {
  EXPECT_TRUE(Near(Turn(kPi / 2, float3::UNIT_Z) * float3::UNIT_X, float3::UNIT_Y));
  for (const float3 axis : {float3::UNIT_X, float3(0, 0.8f, 0.6f), float3(-0.6f, 0, 0.8f)}) {
    for (const float angle : {0.5f, 3.0f, kPi}) {
      matrix33 m, fromQuaternion;
      m.FromAxisAngle(axis, angle);
      quaternion q;
      q.FromRotationMatrix(m);
      EXPECT_TRUE(q.equals(Turn(angle, axis), kTolerance));
      q.ToRotationMatrix(fromQuaternion);
      float3 foundAxis;
      float foundAngle = 0;
      fromQuaternion.ToAxisAngle(foundAxis, foundAngle);
      // At kPi an axis and its opposite give the same rotation, so here the test also fixes which
      // sign is reported.
      EXPECT_TRUE(Near(foundAxis * foundAngle, axis * angle)) << angle;
    }
  }
}

TEST(Quaternion, InterpolatesAlongTheArc) {
  const quaternion p = Turn(0.2f, float3::UNIT_Z);
  const quaternion q = Turn(1.4f, float3::UNIT_Z);
  // -q is the same rotation as q, so the short way runs from 0.2 to 1.4, and a quarter of it ends
  // at 0.2 + 0.25 * 1.2 = 0.5.
  EXPECT_NEAR(quaternion::Slerp(0.25f, p, -q, true).getRoll(), 0.5f, kTolerance);
  EXPECT_TRUE(quaternion::Slerp(0.5f, p, -p, true).equals(p, kTolerance));
  EXPECT_NEAR(quaternion::SlerpExtraSpins(0.25f, p, q, 1).getRoll(), 0.5f + kPi / 2, kTolerance);

  quaternion a, b;
  quaternion::Intermediate(quaternion::IDENTITY, p, q, a, b);
  // The arcs before and after p are 0.2 and 1.2. A quarter of their difference, 0.25, taken from
  // 0.2 gives -0.05 for a, and b lies as far on the other side at 0.45. Squad then blends the
  // midpoints, 0.8 of p and q and 0.2 of a and b, equally to 0.5.
  EXPECT_NEAR(a.getRoll(), -0.05f, kTolerance);
  EXPECT_NEAR(quaternion::Squad(0.5f, p, a, b, q).getRoll(), 0.5f, kTolerance);
}

TEST(Matrix44, InvertsAndCarriesPointsAndPlanes) {
  const matrix44 m{{{0, -2, 0, 5}, {2, 0, 0, 6}, {0, 0, 2, 7}, {0, 0, 0, 1}}};
  EXPECT_EQ(m * m.inverse(), matrix44::IDENTITY);
  EXPECT_EQ(m.inverseAffine(), m.inverse());
  EXPECT_EQ(float4::transform(point(1, 0, 0), m), float4(5, 8, 7, 1));

  // The plane x = 1 with its normal along x becomes y = 2 * 1 + 6 = 8 with its normal along y, so
  // y = 9 is in front and the box around y = 7 reaches across.
  const plane wall = matrix44::transform(plane({1, 0, 0}, {1, 1, 0}, {1, 0, 1}), m);
  EXPECT_EQ(wall.getSide({5, 8, 7}), plane::Side::On);
  EXPECT_EQ(wall.getSide({0, 9, 0}), plane::Side::Positive);
  EXPECT_EQ(wall.getSide({0, 7, 0}, {2, 2, 2}), plane::Side::Both);
}

TEST(Line, FindsTheClosestPointsUnlessParallel) {
  const line along{{0, 0, 0}, {2, 0, 0}};
  point a, b;
  // A line is a point and a direction: the second reaches (3, 0, 1) after three steps of (1, 1,
  // 0), one unit from (3, 0, 0) on the first.
  ASSERT_TRUE(along.intersect({{0, -3, 1}, {1, 1, 0}}, a, b));
  EXPECT_EQ(a, float4(3, 0, 0, 1));
  EXPECT_EQ(b, float4(3, 0, 1, 1));
  EXPECT_FALSE(along.intersect({{0, 1, 0}, {1, 0, 0}}, a, b));
}

}  // namespace
