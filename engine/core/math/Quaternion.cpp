#include "engine/core/math/Quaternion.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The quaternion maths below runs in double: the inputs are float, so this costs little and keeps
// round trips (Euler -> quaternion -> Euler) within float noise.
struct DQuat {
  double x, y, z, w;
};

DQuat ToDouble(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

Quaternion ToFloat(const DQuat& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

DQuat Multiply(const DQuat& a, const DQuat& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Unit length, or the identity for a zero quaternion.
DQuat UnitOrIdentity(const DQuat& q) {
  const double m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (!(m > 0.0)) return {0.0, 0.0, 0.0, 1.0};
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

struct SinCos {
  double s, c;
};

// Sine and cosine of half of an angle in degrees. Reducing in degrees first keeps multiples of
// 90 degrees close to exact.
SinCos HalfAngle(float degrees) {
  const double radians = std::fmod(static_cast<double>(degrees), 720.0) * (kPi / 360.0);
  return {std::sin(radians), std::cos(radians)};
}

// Radians to degrees in [0, 360). Values within float noise of 360 read as 0, so that an angle
// of zero never comes back as 359.9999.
float WrapDegrees(double radians) {
  double d = std::fmod(radians * (180.0 / kPi), 360.0);
  if (d < 0.0) d += 360.0;
  if (d > 360.0 - 1e-4) d = 0.0;
  return static_cast<float>(d) + 0.0f;  // + 0 turns -0 into 0
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const SinCos hx = HalfAngle(x), hy = HalfAngle(y), hz = HalfAngle(z);
  // Expansion of Ry * Rx * Rz.
  const DQuat q{hy.c * hx.s * hz.c + hx.c * hy.s * hz.s, hx.c * hy.s * hz.c - hy.c * hx.s * hz.s,
                hx.c * hy.c * hz.s - hx.s * hy.s * hz.c, hx.c * hy.c * hz.c + hx.s * hy.s * hz.s};
  return ToFloat(q);
}

Vector3 Quaternion::EulerAngles() const {
  const DQuat q = UnitOrIdentity(ToDouble(*this));
  // Rotation matrix entries of R = Ry(b) * Rx(a) * Rz(c):
  //   m12 = -sin a, m10 = cos a sin c, m11 = cos a cos c.
  const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
  const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double sinX = -m12;
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);

  double pitch, roll;
  if (cosX < 1e-5) {
    // Gimbal lock: the turn about forward and about up are the same turn; give it all to y.
    pitch = sinX > 0.0 ? kPi / 2.0 : -kPi / 2.0;
    roll = 0.0;
  } else {
    pitch = std::atan2(sinX, cosX);
    roll = std::atan2(m10, m11);
  }

  // Undo the roll and read y from Ry * Rx, whose entries stay well conditioned even near gimbal
  // lock (reading y straight from R would divide noise by cos a there).
  const double sz = std::sin(roll / 2.0), cz = std::cos(roll / 2.0);
  const DQuat p{q.x * cz - q.y * sz, q.y * cz + q.x * sz, q.z * cz - q.w * sz, q.w * cz + q.z * sz};
  const double p00 = 1.0 - 2.0 * (p.y * p.y + p.z * p.z);  // cos b
  const double p20 = 2.0 * (p.x * p.z - p.w * p.y);        // -sin b
  const double yaw = std::atan2(-p20, p00);

  return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const double ax = axis.x, ay = axis.y, az = axis.z;
  const double length = std::sqrt(ax * ax + ay * ay + az * az);
  if (!(length > 0.0) || !std::isfinite(length)) return Identity();
  const SinCos h = HalfAngle(angle);
  const double k = h.s / length;
  return ToFloat({ax * k, ay * k, az * k, h.c});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const DQuat q = UnitOrIdentity(ToDouble(*this));
  const double sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  if (sinHalf < 1e-9) {
    angle = 0.0f;
    axis = Vector3::Right();
    return;
  }
  angle = static_cast<float>(2.0 * std::atan2(sinHalf, q.w) * (180.0 / kPi));
  axis = {static_cast<float>(q.x / sinHalf), static_cast<float>(q.y / sinHalf), static_cast<float>(q.z / sinHalf)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The relative rotation conj(a) * b; atan2 of its parts is accurate at small angles and ignores
  // the inputs' lengths.
  const DQuat ca{-static_cast<double>(a.x), -static_cast<double>(a.y), -static_cast<double>(a.z), a.w};
  const DQuat r = Multiply(ca, ToDouble(b));
  const double sinHalf = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return static_cast<float>(2.0 * std::atan2(sinHalf, std::fabs(r.w)) * (180.0 / kPi));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const DQuat qa = UnitOrIdentity(ToDouble(a));
  DQuat qb = UnitOrIdentity(ToDouble(b));
  if (qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w < 0.0) qb = {-qb.x, -qb.y, -qb.z, -qb.w};

  // a * (conj(a) * b)^t: exact constant-speed interpolation for any t, with no separate
  // small-angle branch that would drift when extrapolating.
  const DQuat r = Multiply({-qa.x, -qa.y, -qa.z, qa.w}, qb);
  const double sinHalf = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  const double half = std::atan2(sinHalf, r.w);
  const double k = sinHalf > 1e-12 ? std::sin(t * half) / sinHalf : static_cast<double>(t);
  const DQuat step{r.x * k, r.y * k, r.z * k, std::cos(t * half)};
  return ToFloat(UnitOrIdentity(Multiply(qa, step)));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const Quaternion blended(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                           a.w + (sign * b.w - a.w) * t);
  return blended.Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // A negative delta turns away, but no further than the opposite rotation.
  const float t = Mathf::Clamp(maxDegreesDelta / angle, 1.0f - 180.0f / angle, 1.0f);
  if (t == 1.0f) return to;
  return SlerpUnclamped(from, to, t);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const double fx = from.x, fy = from.y, fz = from.z, tx = to.x, ty = to.y, tz = to.z;
  const double lengthFrom = std::sqrt(fx * fx + fy * fy + fz * fz);
  const double lengthTo = std::sqrt(tx * tx + ty * ty + tz * tz);
  if (!(lengthFrom > 0.0) || !(lengthTo > 0.0)) return Identity();

  const double ax = fx / lengthFrom, ay = fy / lengthFrom, az = fz / lengthFrom;
  const double bx = tx / lengthTo, by = ty / lengthTo, bz = tz / lengthTo;
  const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
  const double cosAngle = ax * bx + ay * by + az * bz;
  const double sinAngle = std::sqrt(cx * cx + cy * cy + cz * cz);

  if (cosAngle < 0.0 && sinAngle < 1e-7) {
    // Opposite directions: any axis perpendicular to from gives a half turn.
    const Vector3 axis = Vector3::AnyPerpendicular(from);
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // Half-way quaternion: (cross, 1 + cos) normalised is the rotation by the angle between them.
  return ToFloat(UnitOrIdentity({cx, cy, cz, 1.0 + cosAngle}));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  const Vector3 r = Vector3::Cross(up.Normalized(), f).Normalized();
  if (r == Vector3::Zero()) {
    // up is zero or parallel to forward, so it cannot fix the roll; still face forward.
    return FromToRotation(Vector3::Forward(), f);
  }
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
  // Columns of the rotation matrix are right, up, forward.
  const double m00 = right.x, m10 = right.y, m20 = right.z;
  const double m01 = up.x, m11 = up.y, m21 = up.z;
  const double m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const double trace = m00 + m11 + m22;
  DQuat q;
  // Divide by the largest of |w|, |x|, |y|, |z| to stay accurate for every rotation.
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return ToFloat(UnitOrIdentity(q));
}

}  // namespace engine
