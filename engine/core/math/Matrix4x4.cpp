#include "engine/core/math/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Elements in double, (row, col). Determinant and inverse are computed in double so that
// exactly singular float matrices are recognised and near-singular ones keep their accuracy.
struct DMatrix {
  double a[4][4];
  explicit DMatrix(const Matrix4x4& src) {
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) a[row][col] = src.m[col * 4 + row];
    }
  }
};

// 2x2 minors of the top two rows (s) and the bottom two rows (c); the determinant and the
// adjugate are both built from them.
struct Minors {
  double s[6];
  double c[6];
  double det;
};

Minors ComputeMinors(const DMatrix& d) {
  const auto& a = d.a;
  Minors r;
  r.s[0] = a[0][0] * a[1][1] - a[1][0] * a[0][1];
  r.s[1] = a[0][0] * a[1][2] - a[1][0] * a[0][2];
  r.s[2] = a[0][0] * a[1][3] - a[1][0] * a[0][3];
  r.s[3] = a[0][1] * a[1][2] - a[1][1] * a[0][2];
  r.s[4] = a[0][1] * a[1][3] - a[1][1] * a[0][3];
  r.s[5] = a[0][2] * a[1][3] - a[1][2] * a[0][3];
  r.c[5] = a[2][2] * a[3][3] - a[3][2] * a[2][3];
  r.c[4] = a[2][1] * a[3][3] - a[3][1] * a[2][3];
  r.c[3] = a[2][1] * a[3][2] - a[3][1] * a[2][2];
  r.c[2] = a[2][0] * a[3][3] - a[3][0] * a[2][3];
  r.c[1] = a[2][0] * a[3][2] - a[3][0] * a[2][2];
  r.c[0] = a[2][0] * a[3][1] - a[3][0] * a[2][1];
  r.det = r.s[0] * r.c[5] - r.s[1] * r.c[4] + r.s[2] * r.c[3] + r.s[3] * r.c[2] - r.s[4] * r.c[1] + r.s[5] * r.c[0];
  return r;
}

// An upper bound on the sum of the absolute values of the determinant's terms, which bounds its
// rounding error. Taking the smaller of the row and column bounds keeps matrices with small scale
// and large translation (tiny rows, big column) from looking singular.
double DeterminantScale(const DMatrix& d) {
  double rows = 1.0, cols = 1.0;
  for (int i = 0; i < 4; ++i) {
    double rowSum = 0.0, colSum = 0.0;
    for (int j = 0; j < 4; ++j) {
      rowSum += std::fabs(d.a[i][j]);
      colSum += std::fabs(d.a[j][i]);
    }
    rows *= rowSum;
    cols *= colSum;
  }
  return rows < cols ? rows : cols;
}

}  // namespace

float Matrix4x4::Determinant() const { return static_cast<float>(ComputeMinors(DMatrix(*this)).det); }

Matrix4x4 Matrix4x4::Inverse() const {
  const DMatrix d(*this);
  const Minors mi = ComputeMinors(d);
  // A determinant at the level of rounding noise means the matrix is singular.
  if (!std::isfinite(mi.det) || std::fabs(mi.det) <= 1e-13 * DeterminantScale(d)) return Zero();

  const auto& a = d.a;
  const double* s = mi.s;
  const double* c = mi.c;
  const double inv = 1.0 / mi.det;
  const double b[4][4] = {
      {(a[1][1] * c[5] - a[1][2] * c[4] + a[1][3] * c[3]), (-a[0][1] * c[5] + a[0][2] * c[4] - a[0][3] * c[3]),
       (a[3][1] * s[5] - a[3][2] * s[4] + a[3][3] * s[3]), (-a[2][1] * s[5] + a[2][2] * s[4] - a[2][3] * s[3])},
      {(-a[1][0] * c[5] + a[1][2] * c[2] - a[1][3] * c[1]), (a[0][0] * c[5] - a[0][2] * c[2] + a[0][3] * c[1]),
       (-a[3][0] * s[5] + a[3][2] * s[2] - a[3][3] * s[1]), (a[2][0] * s[5] - a[2][2] * s[2] + a[2][3] * s[1])},
      {(a[1][0] * c[4] - a[1][1] * c[2] + a[1][3] * c[0]), (-a[0][0] * c[4] + a[0][1] * c[2] - a[0][3] * c[0]),
       (a[3][0] * s[4] - a[3][1] * s[2] + a[3][3] * s[0]), (-a[2][0] * s[4] + a[2][1] * s[2] - a[2][3] * s[0])},
      {(-a[1][0] * c[3] + a[1][1] * c[1] - a[1][2] * c[0]), (a[0][0] * c[3] - a[0][1] * c[1] + a[0][2] * c[0]),
       (-a[3][0] * s[3] + a[3][1] * s[1] - a[3][2] * s[0]), (a[2][0] * s[3] - a[2][1] * s[1] + a[2][2] * s[0])},
  };
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = static_cast<float>(b[row][col] * inv);
  }
  return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
  Matrix4x4 r = Identity();
  r.SetColumn(3, Vector4(offset, 1.0f));
  return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r = Identity();
  r(0, 0) = 1.0f - 2.0f * (yy + zz);
  r(0, 1) = 2.0f * (xy - wz);
  r(0, 2) = 2.0f * (xz + wy);
  r(1, 0) = 2.0f * (xy + wz);
  r(1, 1) = 1.0f - 2.0f * (xx + zz);
  r(1, 2) = 2.0f * (yz - wx);
  r(2, 0) = 2.0f * (xz - wy);
  r(2, 1) = 2.0f * (yz + wx);
  r(2, 2) = 1.0f - 2.0f * (xx + yy);
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
  Matrix4x4 r;
  r(0, 0) = scale.x;
  r(1, 1) = scale.y;
  r(2, 2) = scale.z;
  r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 r = Rotate(rotation);
  r.SetColumn(0, r.GetColumn(0) * scale.x);
  r.SetColumn(1, r.GetColumn(1) * scale.y);
  r.SetColumn(2, r.GetColumn(2) * scale.z);
  r.SetColumn(3, Vector4(position, 1.0f));
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
  const double f = 1.0 / std::tan(static_cast<double>(fovYDegrees) * (kPi / 360.0));
  const double depth = static_cast<double>(zFar) - zNear;
  Matrix4x4 r;
  r(0, 0) = static_cast<float>(f / aspect);
  r(1, 1) = static_cast<float>(f);
  r(2, 2) = static_cast<float>((static_cast<double>(zFar) + zNear) / depth);
  r(2, 3) = static_cast<float>(-2.0 * zFar * zNear / depth);
  r(3, 2) = 1.0f;  // clip w = view z, positive in front of the camera
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  const double width = static_cast<double>(right) - left;
  const double height = static_cast<double>(top) - bottom;
  const double depth = static_cast<double>(zFar) - zNear;
  Matrix4x4 r;
  r(0, 0) = static_cast<float>(2.0 / width);
  r(0, 3) = static_cast<float>(-(static_cast<double>(right) + left) / width);
  r(1, 1) = static_cast<float>(2.0 / height);
  r(1, 3) = static_cast<float>(-(static_cast<double>(top) + bottom) / height);
  r(2, 2) = static_cast<float>(2.0 / depth);
  r(2, 3) = static_cast<float>(-(static_cast<double>(zFar) + zNear) / depth);
  r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
  return TRS(eye, Quaternion::LookRotation(target - eye, up), Vector3::One());
}

}  // namespace engine
