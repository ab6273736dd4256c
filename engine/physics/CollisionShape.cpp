#include "engine/physics/CollisionShape.h"

namespace engine {

namespace {

// Overlaps thinner than this are contact, not penetration: a body pushed out to a wall's face
// then slides along it without being caught by rounding.
constexpr float CONTACT_SLOP = 1e-5f;

float SqrDistancePointBox(Vec3 p, const Aabb& box) {
    float d = 0;
    auto axis = [&](float v, float lo, float hi) {
        if (v < lo)
            d += (lo - v) * (lo - v);
        else if (v > hi)
            d += (v - hi) * (v - hi);
    };
    axis(p.x, box.min.x, box.max.x);
    axis(p.y, box.min.y, box.max.y);
    axis(p.z, box.min.z, box.max.z);
    return d;
}

// Moves a circle (centre c, radius r, in XZ) out of a rectangle.
Vec3 CircleOutOfRect(Vec3 c, float r, const Aabb& rect) {
    float qx = math::Clamp(c.x, rect.min.x, rect.max.x);
    float qz = math::Clamp(c.z, rect.min.z, rect.max.z);
    float dx = c.x - qx, dz = c.z - qz;
    float d2 = dx * dx + dz * dz;
    if (d2 > 0) {
        float d = std::sqrt(d2);
        if (d >= r - CONTACT_SLOP) return {};
        float push = (r - d) / d;
        return {dx * push, 0, dz * push};
    }
    // The centre is inside the rectangle: leave by the nearest edge.
    float left = c.x - rect.min.x, right = rect.max.x - c.x;
    float back = c.z - rect.min.z, front = rect.max.z - c.z;
    float best = std::min(std::min(left, right), std::min(back, front));
    if (best == left) return {-(left + r), 0, 0};
    if (best == right) return {right + r, 0, 0};
    if (best == back) return {0, 0, -(back + r)};
    return {0, 0, front + r};
}

}  // namespace

bool CollisionShape::Overlaps(const CollisionShape& a, const CollisionShape& b) {
    if (a.kind == Kind::Box && b.kind == Kind::Box) return a.Bounds().Intersects(b.Bounds());
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrLength() <= r * r;
    }
    const CollisionShape& sphere = a.kind == Kind::Sphere ? a : b;
    const CollisionShape& box = a.kind == Kind::Sphere ? b : a;
    return SqrDistancePointBox(sphere.center, box.Bounds()) <= sphere.radius * sphere.radius;
}

Vec3 CollisionShape::PushOut(const CollisionShape& body, const CollisionShape& solid) {
    Aabb b = body.Bounds(), s = solid.Bounds();
    if (b.max.y - s.min.y <= CONTACT_SLOP || s.max.y - b.min.y <= CONTACT_SLOP) return {};
    if (body.kind == Kind::Box && solid.kind == Kind::Box) {
        float left = b.max.x - s.min.x, right = s.max.x - b.min.x;
        float back = b.max.z - s.min.z, front = s.max.z - b.min.z;
        if (left <= CONTACT_SLOP || right <= CONTACT_SLOP || back <= CONTACT_SLOP || front <= CONTACT_SLOP) return {};
        // Leave on the side the body's centre is on, so a thin wall is never crossed.
        float dx = body.center.x < solid.center.x ? -left : right;
        float dz = body.center.z < solid.center.z ? -back : front;
        return std::fabs(dx) < std::fabs(dz) ? Vec3{dx, 0, 0} : Vec3{0, 0, dz};
    }
    if (body.kind == Kind::Sphere && solid.kind == Kind::Sphere) {
        float dx = body.center.x - solid.center.x, dz = body.center.z - solid.center.z;
        float d = std::sqrt(dx * dx + dz * dz);
        float overlap = body.radius + solid.radius - d;
        if (overlap <= CONTACT_SLOP) return {};
        if (d < 1e-6f) return {overlap, 0, 0};
        return {dx / d * overlap, 0, dz / d * overlap};
    }
    if (body.kind == Kind::Sphere) return CircleOutOfRect(body.center, body.radius, s);
    // A box body against a round solid: push the circle out of the box, then take the opposite.
    return -CircleOutOfRect(solid.center, solid.radius, b);
}

}  // namespace engine
