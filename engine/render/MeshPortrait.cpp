/*
 * Paints a mesh into a small RGBA picture on the CPU, without perspective. The model is turned and
 * fitted to a square grid finer than the picture, and each sample of that grid keeps the number of
 * its nearest face. The samples are then averaged into pixels with a coverage, and an outline
 * grown from that coverage is laid beneath. Colours stay undivided by coverage until the last
 * pass, which mixes model and outline and writes bytes with straight alpha.
 */
#include "engine/render/MeshPortrait.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/render/Lighting.h"

namespace engine {

namespace {

// The texel a face reads: its first corner's coordinate, as faces are flat in one palette cell.
Rgba Texel(const TextureData* texture, Vec2 uv) {
    // White leaves the vertex colour as it is when the two are multiplied.
    if (!texture || !texture->Valid()) return {1, 1, 1, 1};
    // The clamp keeps a coordinate of 1 inside: at width 16 it gives 16, which becomes column 15.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(texture->width)), 0, texture->width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(texture->height)), 0, texture->height - 1);
    const std::uint8_t* p = &texture->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->width) +
                                            static_cast<std::size_t>(x)) *
                                           4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// A corner on the sample grid: x and y in samples with y growing downwards, depth along the view
// direction, larger being farther away.
struct Corner {
    float x, y, depth;
};

}  // namespace

TextureData RenderPortrait(const MeshData& mesh, const PortraitView& view, const TextureData* texture) {
    const int samples = std::max(1, view.samples);
    // A size of 64 with 4 samples gives a grid 256 on a side, 16 samples to a pixel.
    const int side = std::max(1, view.size) * samples;
    const std::size_t count = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);

    // The view: the model turned about Y, seen along `forward` looking down by the pitch.
    const Quat turn = Quat::AngleAxis(view.turnDegrees, Vec3::Up());
    const float pitch = view.pitchDegrees * DEG2RAD;
    // A pitch of 30 degrees gives (0, -0.5, 0.87), so the viewer looks down from the -Z side.
    const Vec3 forward{0, -std::sin(pitch), std::cos(pitch)};
    const Vec3 right = Vec3::Cross(Vec3::Up(), forward).Normalized();
    const Vec3 up = Vec3::Cross(forward, right).Normalized();
    const Vec3 toSun = SunDirection();

    // Fit the model's projected bounds into the picture inside the margin.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const MeshVertex& v : mesh.vertices) {
        const Vec3 p = turn * v.position;
        const float x = Vec3::Dot(p, right), y = Vec3::Dot(p, up);
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    TextureData picture;
    picture.width = picture.height = side / samples;
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4, 0);
    // An empty mesh leaves the bounds inverted, and a flat one seen edge on has no width or
    // height. Either way the picture stays fully transparent and the scale below never divides by
    // zero.
    if (mesh.vertices.size() < 3 || maxX <= minX || maxY <= minY) return picture;
    const float usable = static_cast<float>(side) * (1 - 2 * std::clamp(view.margin, 0.0f, 0.45f));
    // One scale for both axes keeps the proportions, and the longer extent fills the usable
    // length: a side of 256 with margin 0.1 leaves 204.8 samples.
    const float scale = usable / std::max(maxX - minX, maxY - minY);
    const float centreX = (minX + maxX) * 0.5f, centreY = (minY + maxY) * 0.5f, half = static_cast<float>(side) * 0.5f;

    // Each sample keeps the nearest face's number; NONE where nothing is drawn.
    constexpr std::uint32_t NONE = 0xffffffffu;
    std::vector<float> depth(count, std::numeric_limits<float>::max());
    std::vector<std::uint32_t> nearest(count, NONE);
    std::vector<Rgba> faces;
    faces.reserve(mesh.vertices.size() / 3);
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const MeshVertex& first = mesh.vertices[i];
        const Vec3 normal = turn * first.normal;
        // Faces turned away are hidden behind the front ones: a panel's back and front are two faces.
        if (Vec3::Dot(normal, forward) >= 0) continue;
        Corner c[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = turn * mesh.vertices[i + static_cast<std::size_t>(k)].position;
            // Height is subtracted because the first row of the picture is its top.
            c[k] = {half + (Vec3::Dot(p, right) - centreX) * scale, half - (Vec3::Dot(p, up) - centreY) * scale,
                    Vec3::Dot(p, forward)};
        }
        // Twice the signed area on the grid. A face seen edge on covers nothing and would make the
        // inverse below blow up.
        const float area = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[1].y - c[0].y) * (c[2].x - c[0].x);
        if (std::fabs(area) < 1e-9f) continue;
        const Rgba texel = Texel(texture, first.uv);
        // The normal turned with the model while the sun stays put, so the turn changes which
        // faces are lit. A normal no longer than 0.1 is drawn at full colour.
        const float lit = Vec3::Dot(normal, normal) > 0.01f ? Brightness(normal.Normalized(), toSun) : 1.0f;
        // The number indexes `faces`, not the mesh's triangles, as skipped faces get no entry.
        const auto face = static_cast<std::uint32_t>(faces.size());
        faces.push_back(
            {first.color.r * texel.r * lit, first.color.g * texel.g * lit, first.color.b * texel.b * lit, 1});

        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({c[0].x, c[1].x, c[2].x}))));
        const int x1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({c[0].x, c[1].x, c[2].x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({c[0].y, c[1].y, c[2].y}))));
        const int y1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({c[0].y, c[1].y, c[2].y}))));
        // Barycentric weights, stepped along each row; all of one sign inside, whichever way the
        // face winds on screen.
        const float inverse = 1.0f / area;
        // How much the first two weights change per sample to the right. The three weights sum to
        // 1, so the third changes by minus their sum.
        const float step0 = (c[1].y - c[2].y) * inverse, step1 = (c[2].y - c[0].y) * inverse;
        for (int y = y0; y <= y1; ++y) {
            const float px = static_cast<float>(x0) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Weights are taken at the middle of the row's first sample, hence the halves; each
            // row starts afresh, so rounding from stepping does not build up down the face.
            float w0 = ((c[1].x - px) * (c[2].y - py) - (c[1].y - py) * (c[2].x - px)) * inverse;
            float w1 = ((c[2].x - px) * (c[0].y - py) - (c[2].y - py) * (c[0].x - px)) * inverse;
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(side);
            // Only the span of the row where every weight can be positive, a sample wider each
            // way against rounding: a thin face's box is mostly empty.
            float from = 0, to = static_cast<float>(x1 - x0);
            const float weights[3] = {w0, w1, 1 - w0 - w1}, steps[3] = {step0, step1, -step0 - step1};
            // A rising weight bounds the span on the left, a falling one on the right. A weight of
            // -2 with step 0.5 reaches zero after 4 samples, so the span starts at 3. A weight
            // that is negative and does not change rules out the whole row.
            for (int k = 0; k < 3; ++k) {
                if (steps[k] > 0)
                    from = std::max(from, -weights[k] / steps[k] - 1);
                else if (steps[k] < 0)
                    to = std::min(to, weights[k] / -steps[k] + 1);
                else if (weights[k] < 0)
                    to = -1;
            }
            if (to < from) continue;
            const int start = x0 + static_cast<int>(from), end = std::min(x1, x0 + static_cast<int>(to));
            // The weights belong to x0, so they are moved on to the column where the span starts.
            w0 += step0 * static_cast<float>(start - x0), w1 += step1 * static_cast<float>(start - x0);
            for (int x = start; x <= end; ++x, w0 += step0, w1 += step1) {
                const float w2 = 1 - w0 - w1;
                // The widened span takes in samples outside the face, so this test still decides.
                // A weight of exactly 0 counts as inside, which leaves no gap between faces
                // sharing an edge.
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                // Without perspective, depth is linear across the face, so the plain weights give
                // it exactly, up to rounding. At equal depth the earlier face stays.
                const float z = w0 * c[0].depth + w1 * c[1].depth + w2 * c[2].depth;
                const std::size_t at = row + static_cast<std::size_t>(x);
                if (z >= depth[at]) continue;
                depth[at] = z;
                nearest[at] = face;
            }
        }
    }

    // Each pixel: the mean of its samples, its coverage the share of them drawn.
    const std::size_t pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    std::vector<Rgba> shade(pixels, Rgba{0, 0, 0, 0});
    const float share = 1.0f / static_cast<float>(samples * samples);
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const std::uint32_t face =
                        nearest[static_cast<std::size_t>(py * samples + sy) * static_cast<std::size_t>(side) +
                                static_cast<std::size_t>(px * samples + sx)];
                    if (face == NONE) continue;
                    sum.r += faces[face].r, sum.g += faces[face].g, sum.b += faces[face].b, sum.a += 1;
                }
            // The colour is averaged over the drawn samples alone, so empty ones do not darken the
            // edge: 4 of 16 drawn gives their mean colour at alpha 0.25.
            if (sum.a > 0)
                shade[static_cast<std::size_t>(py * picture.width + px)] = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a,
                                                                            sum.a * share};
        }

    // The rim: a pixel is as much rim as the most covered pixel within the outline's width, laid
    // under the model.
    std::vector<std::pair<int, int>> reach;
    // The offsets within the outline's width, gathered once for all pixels. A width of 1 takes the
    // pixel and its four neighbours; 1.5 takes the diagonals too.
    const int radius = static_cast<int>(std::ceil(view.outline));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (static_cast<float>(dx * dx + dy * dy) <= view.outline * view.outline + 0.25f)
                reach.emplace_back(dx, dy);
    // Clamped because a face towards the sun can be brighter than 1; the half rounds to the
    // nearest byte.
    auto byte = [](float v) { return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); };
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            const Rgba& s = shade[static_cast<std::size_t>(py * picture.width + px)];
            float rim = 0;
            if (view.outline > 0 && s.a < 1)
                for (auto [dx, dy] : reach) {
                    const int x = px + dx, y = py + dy;
                    if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
                        rim = std::max(rim, shade[static_cast<std::size_t>(y * picture.width + x)].a);
                }
            // The rim fills only what the model leaves open. With model alpha 0.25, a rim of 1 and
            // an opaque outline, `under` is 0.75 and the pixel becomes opaque, a quarter model and
            // three quarters outline.
            const float under = rim * view.outlineColor.a * (1 - s.a), a = s.a + under;
            std::uint8_t* out = &picture.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(picture.width) +
                                               static_cast<std::size_t>(px)) *
                                              4];
            // Dividing by the joint alpha gives straight colour; where nothing is drawn the zeros
            // from the start remain.
            if (a > 0) {
                out[0] = byte((s.r * s.a + view.outlineColor.r * under) / a);
                out[1] = byte((s.g * s.a + view.outlineColor.g * under) / a);
                out[2] = byte((s.b * s.a + view.outlineColor.b * under) / a);
            }
            out[3] = byte(a);
        }
    return picture;
}

}  // namespace engine
