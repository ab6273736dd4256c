/*
 * Keeps a grid of float colours with straight alpha and blends shapes into it, one Fill at a time,
 * until Take turns the grid into bytes. Shapes are functions from a point to a distance; Grow and
 * Union wrap other shapes, so a composed outline is still evaluated once per pixel like a simple
 * one. Fill visits the whole grid for each call, so its cost follows the image size and not the
 * shape's size.
 */
#include "content/looks/SpritePainter.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace Hatchvale::Content {

using engine::Rgba;
using engine::Vec2;

SpritePainter::SpritePainter(int width, int height)
    : _width(width),
      _height(height),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Rgba{1, 1, 1, 0}) {}

void SpritePainter::Fill(const SignedDistance& shape, Rgba color, float softness) {
    Fill(
        shape, [color](Vec2) { return color; }, softness);
}

void SpritePainter::Fill(const SignedDistance& shape, const std::function<Rgba(Vec2)>& color, float softness) {
    // The floor keeps a softness of zero from dividing by zero and gives a practically hard edge
    // instead.
    const float width = std::fmax(softness, 1e-3f);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The edge itself gets half coverage. With softness 1, coverage is full from 0.5
            // pixels inside and gone 0.5 pixels outside; with softness 8 the same ramp spans 4
            // pixels each way.
            const float coverage = engine::math::Clamp01(0.5f - shape(p) / width);
            if (coverage <= 0) continue;
            const Rgba c = color(p);
            Rgba& d =
                _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
            // Straight-alpha "over".
            const float a = c.a * coverage;
            // Half-opaque paint over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75; the new
            // colour then weighs 0.5 / 0.75, two thirds. Alpha never falls, so no fill can cut a
            // hole.
            const float out = a + d.a * (1 - a);
            // A fully transparent colour over an empty pixel would otherwise divide by zero below.
            if (out <= 0) continue;
            d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
            d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
            d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
            d.a = out;
        }
}

engine::TextureData SpritePainter::Take() {
    engine::TextureData texture;
    texture.width = _width;
    texture.height = _height;
    texture.rgba.reserve(_pixels.size() * 4);
    // Adding 0.5 rounds to nearest before the cast cuts off the fraction: 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(engine::math::Clamp01(v) * 255.0f + 0.5f); };
    for (const Rgba& p : _pixels) {
        texture.rgba.push_back(byte(p.r));
        texture.rgba.push_back(byte(p.g));
        texture.rgba.push_back(byte(p.b));
        texture.rgba.push_back(byte(p.a));
    }
    return texture;
}

SignedDistance SpritePainter::Circle(Vec2 centre, float radius) {
    return [centre, radius](Vec2 p) { return (p - centre).Length() - radius; };
}

SignedDistance SpritePainter::Ring(Vec2 centre, float radius, float halfWidth) {
    return [centre, radius, halfWidth](Vec2 p) { return std::fabs((p - centre).Length() - radius) - halfWidth; };
}

SignedDistance SpritePainter::RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
    return [centre, halfSize, cornerRadius](Vec2 p) {
        // Measures from the box shrunk by the corner radius, which the return value adds back. The
        // edge therefore lies at halfSize, provided cornerRadius exceeds neither half size.
        const Vec2 q{std::fabs(p.x - centre.x) - halfSize.x + cornerRadius,
                     std::fabs(p.y - centre.y) - halfSize.y + cornerRadius};
        const Vec2 outside{std::fmax(q.x, 0.0f), std::fmax(q.y, 0.0f)};
        return outside.Length() + std::fmin(std::fmax(q.x, q.y), 0.0f) - cornerRadius;
    };
}

SignedDistance SpritePainter::Capsule(Vec2 from, Vec2 to, float radius) {
    return [from, to, radius](Vec2 p) {
        const Vec2 pa = p - from, ba = to - from;
        // The clamp holds the nearest point between the two ends, which rounds them. The floor
        // under the division makes a capsule of equal ends a circle.
        const float h = engine::math::Clamp01(Vec2::Dot(pa, ba) / std::fmax(Vec2::Dot(ba, ba), 1e-6f));
        return (pa - ba * h).Length() - radius;
    };
}

SignedDistance SpritePainter::Polygon(std::vector<Vec2> corners) {
    return [corners = std::move(corners)](Vec2 p) {
        // Fewer than three corners enclose nothing, so the shape is infinitely far away for any
        // practical fill.
        if (corners.size() < 3) return 1e9f;
        float nearest = Vec2::Dot(p - corners[0], p - corners[0]);
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2 e = corners[j] - corners[i], w = p - corners[i];
            const float h = engine::math::Clamp01(Vec2::Dot(w, e) / std::fmax(Vec2::Dot(e, e), 1e-6f));
            const Vec2 d = w - e * h;
            nearest = std::fmin(nearest, Vec2::Dot(d, d));
            // Even-odd crossings of a ray towards +x.
            const Vec2 a = corners[i], b = corners[j];
            // The strict comparison on both ends counts a corner shared by two edges consistently,
            // and it skips level edges before the division by b.y - a.y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        const float distance = std::sqrt(nearest);
        return inside ? -distance : distance;
    };
}

SignedDistance SpritePainter::Grow(SignedDistance shape, float by) {
    return [shape = std::move(shape), by](Vec2 p) { return shape(p) - by; };
}

SignedDistance SpritePainter::Union(std::vector<SignedDistance> shapes) {
    return [shapes = std::move(shapes)](Vec2 p) {
        // An empty list keeps this distance and covers nothing.
        float d = 1e9f;
        for (const SignedDistance& shape : shapes) d = std::fmin(d, shape(p));
        return d;
    };
}

}  // namespace Hatchvale::Content
