/*
 * Converts between quaternions, Euler angles and look directions, and multiplies, inverts and
 * builds 4x4 matrices. Matrices act on column vectors, so in a * b the transform b applies first.
 * LookAt chains the others: LookRotation gives the camera's orientation, TRS its placement in the
 * world, and Inverse turns that into a view matrix. The quaternion functions expect unit length
 * and do not normalize their inputs.
 */
#include "engine/core/Math.h"

namespace engine {

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): yaw (Y) * pitch (X) * roll (Z).
    float sinPitch = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1 or -1, where asin returns NaN.
    sinPitch = math::Clamp(sinPitch, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Near 90 degrees of pitch up or down, yaw and roll turn about the same axis and cannot be
    // told apart. Roll is set to 0 and yaw carries the combined turn.
    if (std::fabs(sinPitch) > 0.9999f) {
        yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        roll = 0;
    } else {
        yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    // Reports negative angles as their positive equivalent: -30 becomes 330.
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(pitch * RAD2DEG), wrap(yaw * RAD2DEG), wrap(roll * RAD2DEG)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    // A zero direction defines no orientation.
    if (f.SqrLength() < 1e-12f) return Identity();
    Vec3 r = Vec3::Cross(up, f);
    if (r.SqrLength() < 1e-12f) {
        // Forward is parallel to up: pick any perpendicular right axis.
        r = Vec3::Cross(std::fabs(f.y) < 0.99f ? Vec3::Up() : Vec3::Forward(), f);
    }
    r = r.Normalized();
    Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix with columns r, u, f -> quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by s, which is four times one quaternion component, so the branch is
    // chosen to keep that component well away from zero. Facing (0, 0, -1) with up +Y gives a
    // trace of -1 and m11 = 1 as the largest diagonal entry; s is then 4 and the result (0, 1, 0,
    // 0), a half turn about Y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = math::Clamp01(t);
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation; flipping b makes the blend take the
    // shorter arc.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sin(theta) approaches 0 and the division below breaks down, so a
    // normalized linear blend stands in for it.
    if (cosTheta > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::Angle(Quat a, Quat b) {
    // The absolute value treats q and -q as equal, which keeps the result within 0..180 degrees.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(math::Clamp(d, 0.0f, 1.0f)) * RAD2DEG;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(rr, k) * o.At(k, c);
            r.At(rr, c) = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // For matrices from TRS w is 1 and the divide changes nothing; for those from Perspective w is
    // the view depth. A w near zero leaves the point undivided.
    if (std::fabs(w) > 1e-12f) {
        x /= w;
        y /= w;
        z /= w;
    }
    return {x, y, z};
}

// Leaves out the fourth column, so translation does not move a direction.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// Builds the transposed matrix of cofactors, then divides it by the determinant, which reuses four
// of those cofactors.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A singular matrix yields the identity, the default value of r. The threshold is absolute: a
    // uniform scale of 1e-7 has a determinant of 1e-21 and already counts as singular.
    if (std::fabs(det) < 1e-20f) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    // Each column is a scaled axis turned by q, so a point is scaled first, then rotated, then
    // moved by t.
    Vec3 cx = q * Vec3{s.x, 0, 0}, cy = q * Vec3{0, s.y, 0}, cz = q * Vec3{0, 0, s.z};
    Mat4 r;
    r.At(0, 0) = cx.x;
    r.At(1, 0) = cx.y;
    r.At(2, 0) = cx.z;
    r.At(0, 1) = cy.x;
    r.At(1, 1) = cy.y;
    r.At(2, 1) = cy.z;
    r.At(0, 2) = cz.x;
    r.At(1, 2) = cz.y;
    r.At(2, 2) = cz.z;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

// Projection into OpenGL clip space with the camera looking down +Z in view space.
Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fovYDegrees * DEG2RAD * 0.5f);
    Mat4 r;
    // A default Mat4 is the identity; its leftover 1 at (3, 3) would otherwise be added to w.
    for (float& v : r.m) v = 0;
    r.At(0, 0) = t / aspect;
    r.At(1, 1) = t;
    // Together with w = z this maps depth n to -1 and f to 1. With n = 1 and f = 3 the row is 2z -
    // 3: z = 1 gives -1 / 1 and z = 3 gives 3 / 3. The planes must differ.
    r.At(2, 2) = (f + n) / (f - n);
    r.At(2, 3) = -2.0f * f * n / (f - n);
    r.At(3, 2) = 1.0f;
    return r;
}

Mat4 Mat4::LookAt(Vec3 eye, Vec3 target, Vec3 up) {
    Quat q = Quat::LookRotation(target - eye, up);
    return TRS(eye, q, Vec3::One()).Inverse();
}

}  // namespace engine
