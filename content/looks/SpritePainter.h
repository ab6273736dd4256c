#pragma once
// Paints small user-interface images from shapes given as signed distances (negative inside, in
// pixels), layer over layer. A pixel's coverage comes from its distance to the edge, so every
// edge is smooth at any size without supersampling.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

using SignedDistance = std::function<float(engine::Vec2 pixel)>;

class SpritePainter {
public:
    SpritePainter(int width, int height);

    // Lays `color` over what is painted where the shape covers; `softness` widens the edge (in
    // pixels) for glows and soft rims.
    void Fill(const SignedDistance& shape, engine::Rgba color, float softness = 1.0f);
    // Like Fill, with the colour given per pixel (shading, bevels).
    void Fill(const SignedDistance& shape, const std::function<engine::Rgba(engine::Vec2)>& color,
              float softness = 1.0f);
    engine::TextureData Take();

    // Shapes, in pixel coordinates with y down.
    static SignedDistance Circle(engine::Vec2 centre, float radius);
    static SignedDistance Ring(engine::Vec2 centre, float radius, float halfWidth);
    static SignedDistance RoundedBox(engine::Vec2 centre, engine::Vec2 halfSize, float cornerRadius);
    static SignedDistance Capsule(engine::Vec2 from, engine::Vec2 to, float radius);
    // A convex or concave polygon with its corners in order.
    static SignedDistance Polygon(std::vector<engine::Vec2> corners);
    static SignedDistance Grow(SignedDistance shape, float by);
    static SignedDistance Union(std::vector<SignedDistance> shapes);

private:
    int _width;
    int _height;
    std::vector<engine::Rgba> _pixels;
};

}  // namespace Hatchvale::Content
