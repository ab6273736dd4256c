/*
 * Builds a set of solids with the mesh builder and tests each as a bare list of triangles, using
 * only the corner positions. A table pairs each shape's build steps with an expected volume. One
 * loop then builds the shape, tallies its directed edges and sums its signed volume, so a new
 * shape needs only a new row.
 */
#include "content/looks/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "content/looks/Palette.h"

using namespace Hatchvale;
using engine::MeshData;
using engine::Vec3;

namespace {

// The builder's solids are closed and face out: every edge is shared by exactly two faces that
// run it in opposite directions, and the signed volume is positive and about the shape's own,
// also under a mirroring placement.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    using Content::MeshBuilder;
    using Content::Paint;
    const Paint paint = Paint::Cell(Content::PaletteCell::Rock);
    const struct {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> build;
    } shapes[] = {
        {"box", 6,
         [&](MeshBuilder& b) {
             b.Box({-0.5f, 0, -1.5f}, {0.5f, 2, 1.5f}, paint);
         }},
        {"mirrored box", 6,
         [&](MeshBuilder& b) {
             // The negative x scale maps 0..1 to 1..0 and would turn the faces inside out unless
             // the builder reverses their winding.
             b.Place({1, 0, 0}, engine::Quat::Identity(), {-1, 1, 1});
             b.Box({0, 0, 0}, {1, 2, 3}, paint);
         }},
        {"bevelled box", 8 - 0.2f,
         [&](MeshBuilder& b) {
             b.BevelBox({-1, 0, -1}, {1, 2, 1}, 0.1f, paint);
         }},
        {"prism", 3.0f * std::sqrt(3.0f) / 2.0f * 2, [&](MeshBuilder& b) { b.Prism(6, 1, 1, 2, paint); }},
        {"cone", engine::PI / 3 * 0.95f, [&](MeshBuilder& b) { b.Prism(24, 1, 0, 1, paint); }},
        {"funnel", engine::PI / 3 * 0.95f, [&](MeshBuilder& b) { b.Prism(24, 0, 1, 1, paint); }},
        {"rod", engine::PI * 0.25f * 0.25f * 2 * 0.95f,
         [&](MeshBuilder& b) {
             // The axis has length sqrt(1 + 1 + 2) = 2; the factor 0.95 allows for flat sides
             // lying inside the true circle.
             b.Rod({0, 0, 0}, {1, -1, std::sqrt(2.0f)}, 0.25f, 0.25f, 24, paint);
         }},
        {"ellipsoid", 4 * engine::PI / 3 * 1 * 2 * 0.5f * 0.85f,
         [&](MeshBuilder& b) {
             b.Ellipsoid({0, 1, 0}, {1, 2, 0.5f}, 16, 10, paint);
         }},
        {"blob", 4 * engine::PI / 3 * 0.85f,
         [&](MeshBuilder& b) {
             b.Blob({0, 0, 0}, {1, 1, 1}, 2, 0.1f, 9, paint);
         }},
        {"torus", 2 * engine::PI * engine::PI * 1 * 0.04f * 0.85f,
         [&](MeshBuilder& b) {
             b.Torus({0, 1, 0}, 1, 0.2f, 24, 8, paint);
         }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        MeshData mesh;
        // A new builder for each shape keeps the mirrored placement from reaching the next one.
        MeshBuilder builder(mesh);
        shape.build(builder);
        ASSERT_FALSE(mesh.vertices.empty());
        // Rounds to thousandths, so 0.5 becomes 500 and corners that differ only by float error
        // count as the same point.
        auto key = [](Vec3 p) {
            return std::tuple{std::lround(p.x * 1e3f), std::lround(p.y * 1e3f), std::lround(p.z * 1e3f)};
        };
        std::map<std::pair<decltype(key(Vec3{})), decltype(key(Vec3{}))>, int> edges;
        float volume = 0;
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            const Vec3 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position,
                       c = mesh.vertices[i + 2].position;
            // Signed volume of the tetrahedron from the origin to this face; over a closed mesh
            // the parts outside the solid cancel, wherever the origin lies.
            volume += Vec3::Dot(a, Vec3::Cross(b, c)) / 6;
            ++edges[{key(a), key(b)}];
            ++edges[{key(b), key(c)}];
            ++edges[{key(c), key(a)}];
        }
        for (const auto& [edge, count] : edges) {
            ASSERT_EQ(count, 1) << "an edge run twice the same way";
            ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << "an open edge";
        }
        // The box of 6 may measure from 5.4 to 7.5; an inside-out solid comes out negative and
        // fails here.
        EXPECT_GT(volume, shape.volume * 0.9f);
        EXPECT_LT(volume, shape.volume * 1.25f);
    }
}

}  // namespace
