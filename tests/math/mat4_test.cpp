// Mat4: layout, TRS order, general inverse and the projection depth range.
#include "platform/math/mat4.hpp"

#include <gtest/gtest.h>

namespace pf {
namespace {

void expect_identity(const Mat4& m, float tol) {
  const Mat4 id = Mat4::identity();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], id.m[i], tol) << "element " << i;
}

void expect_vec_near(Vec3 got, Vec3 want, float tol = 1e-5f) {
  EXPECT_LT(distance(got, want), tol) << to_string(got) << " want " << to_string(want);
}

TEST(Mat4, ColumnMajorTranslation) {
  const Mat4 t = Mat4::translation({1, 2, 3});
  EXPECT_EQ(t.m[12], 1.0f);
  EXPECT_EQ(t.m[13], 2.0f);
  EXPECT_EQ(t.m[14], 3.0f);
}

TEST(Mat4, TrsScalesThenRotatesThenTranslates) {
  const Mat4 m = Mat4::trs({1, 2, 3}, angle_axis(90, k_up), {2, 2, 2});
  // right * 2, yawed 90 deg (right turns to back), then moved.
  expect_vec_near(transform_point(m, {1, 0, 0}), {1, 2, 1});
  expect_vec_near(transform_vector(m, {1, 0, 0}), {0, 0, -2});
  const Mat4 composed = Mat4::translation({1, 2, 3}) * Mat4::rotation(angle_axis(90, k_up)) *
                        Mat4::scaling({2, 2, 2});
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], composed.m[i], 1e-6f) << i;
}

TEST(Mat4, InverseOfTrsAndProjection) {
  const Mat4 m = Mat4::trs({4, -2, 7}, from_euler_deg({20, 135, -40}), {0.5f, 3, 1.25f});
  expect_identity(m * inverse(m), 1e-5f);
  expect_identity(inverse(m) * m, 1e-5f);

  // Non-affine: a point survives projection and back, w divide included.
  const Mat4 p = Mat4::perspective(60, 16.0f / 9.0f, 0.1f, 100.0f) * m;
  const Vec3 pt{0.3f, -1.0f, 2.0f};
  expect_vec_near(transform_point(inverse(p), transform_point(p, pt)), pt, 1e-4f);

  // Small but well-formed matrices are not mistaken for singular ones.
  ASSERT_TRUE(try_inverse(Mat4::scaling({0.01f, 0.01f, 0.01f})).has_value());
}

TEST(Mat4, SingularGivesNulloptOrZeros) {
  const Mat4 flat = Mat4::scaling({1, 0, 1});
  EXPECT_FALSE(try_inverse(flat).has_value());
  const Mat4 z = inverse(flat);
  for (float v : z.m) EXPECT_EQ(v, 0.0f);
}

TEST(Mat4, ProjectionsMapNearAndFarToClipDepth) {
  const Mat4 p = Mat4::perspective(90, 2.0f, 1.0f, 10.0f);
  EXPECT_NEAR(transform_point(p, {0, 0, 1}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(transform_point(p, {0, 0, 10}).z, 1.0f, 1e-5f);
  // 90 deg vertical fov: at depth 1 the top edge is y = 1; aspect 2 puts the right edge at 2.
  expect_vec_near(transform_point(p, {2, 1, 1}), {1, 1, -1});

  const Mat4 o = Mat4::orthographic(0, 200, 0, 100, -1, 1);
  expect_vec_near(transform_point(o, {200, 0, -1}), {1, -1, -1});
  expect_vec_near(transform_point(o, {100, 100, 1}), {0, 1, 1});
}

}  // namespace
}  // namespace pf
