/*
 * Provides small value types for vectors, colours, rotations, rays, rectangles and matrices, with
 * scalar helpers beside them. Arithmetic operators return new values and only the compound
 * assignments change their operand. Rotations compose from right to left, in quaternions as in
 * matrices. Quaternion rotation and Inverse assume unit length without checking it, so a
 * quaternion built by hand should go through Normalized first.
 */
#pragma once
// The engine's value types. World axes: X right, Y up, Z forward (left-handed, as seen from a
// camera looking down +Z). Angles at the interface are in degrees, as authored content uses them.
#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Has no check for zero, which is why Normalized tests the length before dividing.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root when comparing lengths: SqrLength() < 25 tests for a length below 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        // A vector this short has no dependable direction and gives zero, so callers cannot count
        // on a result of length 1.
        return l > 1e-12f ? *this / l : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the operands negates the result. In these axes Cross(Up(), Forward()) is Right(),
    // the order LookRotation uses.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // Unlike math::Lerp, t is not clamped: 1.5 lands half the distance beyond b.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float len = d.Length();
        // Returning the target itself prevents overshoot: from 0 towards 10 by 3 the steps are 3,
        // 6, 9, 10. The second test avoids dividing by a length near zero.
        if (len <= maxDelta || len < 1e-9f) return target;
        return current + d / len * maxDelta;
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Rgba {
    // The default is opaque white.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Rgba() = default;
    constexpr Rgba(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Rgba&) const = default;
    static constexpr Rgba Lerp(Rgba x, Rgba y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// A rotation, stored as the axis times the sine of half the angle in x, y, z and the cosine of
// half the angle in w. Negating all four gives the same rotation, though operator== tells the two
// apart.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat Identity() { return {}; }

    // The right operand applies first: (a * b) * v equals a * (b * v).
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Gives the same result as q * v * inverse(q) with two cross products. For 90 degrees about Y
    // and v = (0, 0, 1), u is (0, 0.707, 0) and t is (1.414, 0, 0); t * w adds (1, 0, 0) and the
    // last term (0, 0, -1), so forward turns to right.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // The conjugate, which equals the inverse only at unit length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        float h = degrees * DEG2RAD * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation order of authored Euler angles: Z, then X, then Y (yaw applied last).
    static Quat Euler(Vec3 degrees) {
        return AngleAxis(degrees.y, Vec3::Up()) * AngleAxis(degrees.x, Vec3::Right()) *
               AngleAxis(degrees.z, Vec3::Forward());
    }
    // The angles rebuild the same rotation through Euler() but need not be the ones it was made
    // from: (100, 0, 0) comes back as about (80, 180, 180).
    Vec3 EulerAngles() const;
    // The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat Slerp(Quat a, Quat b, float t);
    static float Angle(Quat a, Quat b);
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
    // `d` is a distance only if `direction` has unit length; otherwise it counts multiples of it.
    constexpr Vec3 GetPoint(float d) const { return origin + direction * d; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges are inclusive, so a point on the border of two touching rectangles is in
    // both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// Column-major 4x4 matrix, as OpenGL reads it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Takes the row first although storage runs by column: At(0, 3), the x translation, is m[12].
    constexpr float& At(int row, int col) { return m[col * 4 + row]; }
    constexpr float At(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;  // with perspective divide
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Inverse() const;
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up);
};

namespace math {
// Expects lo <= hi. A NaN passes through, since both comparisons are false.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute. Near 1000 neighbouring floats are about 6e-5 apart, so the default
// there accepts only equal values.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
// Round half to even, as banker's rounding in authored helpers expects.
inline float RoundHalfEven(float v) { return std::nearbyint(v); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Ends exactly on the target, so repeated calls settle: 0 towards 1 by 0.4 gives 0.4, 0.8, 1.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace math

}  // namespace engine
