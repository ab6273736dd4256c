// The frame batcher's quads: the user interface of every visible canvas (images and text, in
// draw order, in screen pixels) and the quads that shadows and particles are made of.
#include <algorithm>
#include <string_view>

#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/VertexMath.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

using vertex::Byte;

// Corners are lower left, upper left, upper right, lower right (as rectangles report them); the
// region's top row goes to the upper corners.
void FrameBatcher::Quad(std::vector<DrawVertex>& out, const Vec3 c[4], const AtlasRegion& region, Rgba color, float u0,
                        float u1) {
    const float ua = region.u0 + (region.u1 - region.u0) * u0, ub = region.u0 + (region.u1 - region.u0) * u1;
    auto vertex = [&](const Vec3& p, float u, float v) {
        DrawVertex d;
        d.x = p.x, d.y = p.y, d.z = p.z;
        d.r = Byte(color.r), d.g = Byte(color.g), d.b = Byte(color.b), d.a = Byte(color.a);
        d.u = u, d.v = v;
        return d;
    };
    const DrawVertex ll = vertex(c[0], ua, region.v1), ul = vertex(c[1], ua, region.v0),
                     ur = vertex(c[2], ub, region.v0), lr = vertex(c[3], ub, region.v1);
    out.push_back(ll), out.push_back(lr), out.push_back(ur);
    out.push_back(ll), out.push_back(ur), out.push_back(ul);
}

void FrameBatcher::GatherInterface() {
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        if (!canvas->IsRoot() || !canvas->Shown() || canvas->Alpha() <= 0.001f) continue;
        DrawTree(canvas->Object(), 1);
    }
}

void FrameBatcher::DrawTree(SceneObject& object, float alpha) {
    if (!object.ActiveInHierarchy()) return;
    if (const Canvas* nested = object.GetComponent<Canvas>()) {
        if (!nested->Shown()) return;
        alpha *= nested->Alpha();
    }
    if (Image* image = object.GetComponent<Image>(); image && image->Enabled()) DrawImage(*image, alpha);
    if (Text* text = object.GetComponent<Text>(); text && text->Enabled()) DrawText(*text, alpha);
    for (Transform* child : object.GetTransform().Children()) DrawTree(child->Object(), alpha);
}

void FrameBatcher::DrawImage(Image& image, float alpha) {
    Rgba color = image.Color();
    color.a *= alpha;
    if (color.a <= 0.001f || image.FillAmount() <= 0) return;
    auto* rect = image.GetComponent<RectTransform>();
    if (!rect) return;
    Vec3 c[4];
    rect->GetWorldCorners(c);
    const AtlasRegion* region = image.Sprite().empty() ? nullptr : _atlas.Find(image.Sprite());
    if (!region) region = &_atlas.WhiteRegion();
    if (image.PreserveAspect() && region->width > 0 && region->height > 0) {
        // Corners: bottom-left, top-left, top-right, bottom-right.
        const Vec3 across = c[3] - c[0], up = c[1] - c[0];
        const float w = across.Length(), h = up.Length();
        const float aspect = static_cast<float>(region->width) / static_cast<float>(region->height);
        if (w > h * aspect && w > 0) {
            const Vec3 cut = across * ((1 - h * aspect / w) * 0.5f);
            c[0] += cut, c[1] += cut, c[2] -= cut, c[3] -= cut;
        } else if (h > 0) {
            const Vec3 cut = up * ((1 - w / aspect / h) * 0.5f);
            c[0] += cut, c[3] += cut, c[1] -= cut, c[2] -= cut;
        }
    }
    // A partial fill cuts the image from the right, as bars and timers fill left to right.
    const float fill = image.FillAmount();
    if (fill < 1) {
        c[2] = c[1] + (c[2] - c[1]) * fill;
        c[3] = c[0] + (c[3] - c[0]) * fill;
    }
    // Whatever was drawn before an image that hides the whole surface cannot be seen.
    if (fill >= 1 && CoversSurface(c, *region, color)) {
        _interface.clear();
        _covered = true;
        // One colour over everything is the frame cleared to that colour: as the shader would
        // give it, the vertex colour's bytes times white, unlit.
        _plainCover = _atlas.Opaque(*region, true);
        if (_plainCover) {
            _coverColor = {static_cast<float>(Byte(color.r)) / 255.0f, static_cast<float>(Byte(color.g)) / 255.0f,
                           static_cast<float>(Byte(color.b)) / 255.0f, 1};
            return;
        }
    }
    Quad(_interface, c, *region, color, 0, fill);
}

// Opaque to the last bit, texture and colour (the blend then keeps nothing of what is under it),
// and square to the surface over all of it.
bool FrameBatcher::CoversSurface(const Vec3 c[4], const AtlasRegion& region, Rgba color) const {
    if (Byte(color.a) != 255) return false;
    // Corners: lower left, upper left, upper right, lower right.
    if (c[0].x != c[1].x || c[2].x != c[3].x || c[0].y != c[3].y || c[1].y != c[2].y) return false;
    const float left = std::min(c[0].x, c[2].x), right = std::max(c[0].x, c[2].x);
    const float bottom = std::min(c[0].y, c[1].y), top = std::max(c[0].y, c[1].y);
    return left <= 0 && bottom <= 0 && right >= static_cast<float>(_width) && top >= static_cast<float>(_height) &&
           _atlas.Opaque(region);
}

void FrameBatcher::DrawText(Text& text, float alpha) {
    Rgba color = text.Color();
    color.a *= alpha;
    if (text.Value().empty() || color.a <= 0.001f) return;
    auto* rect = text.GetComponent<RectTransform>();
    if (!rect) return;
    const Rect local = rect->GetRect();
    const Rect box = rect->WorldRect();
    const float scale = local.width > 0 ? box.width / local.width : 1;
    AppendText(text.Value(), box, static_cast<float>(text.FontSize()) * scale, static_cast<int>(text.Alignment()),
               color);
}

void FrameBatcher::AppendText(std::string_view value, Rect box, float pixelHeight, int alignment, Rgba color) {
    const float s = pixelHeight / Font::BAKE_PIXELS;
    int lines = 1;
    for (char ch : value) lines += ch == '\n';
    const float lineHeight = _font.LineHeight() * s;
    const float block = lineHeight * static_cast<float>(lines);
    // Alignment counts along rows of three from the top left, so 5 is column 2, row 1: right,
    // middle.
    const int column = alignment % 3, row = alignment / 3;
    // The first baseline, from the top of the box down.
    float top = box.y + box.height;
    // In a box from 0 to 100, two lines of 20 make a block of 40, whose top is 70 when centred and
    // 40 when resting on the bottom.
    if (row == 1) top = box.y + box.height * 0.5f + block * 0.5f;
    if (row == 2) top = box.y + block;
    float baseline = top - _font.Ascent() * s;
    std::size_t start = 0;
    // The <= lets an empty line after a final newline take its turn, matching the count in lines;
    // start then passes the size and ends the loop.
    while (start <= value.size()) {
        std::size_t end = value.find('\n', start);
        if (end == std::string_view::npos) end = value.size();
        const std::string_view line = value.substr(start, end - start);
        const float width = _font.Measure(line) * s;
        float pen = box.x;
        if (column == 1) pen = box.x + (box.width - width) * 0.5f;
        if (column == 2) pen = box.x + box.width - width;
        // Font::Next moves i past the character it reads, so the loop has no step of its own.
        for (std::size_t i = 0; i < line.size();) {
            const Glyph& g = _font.Find(Font::Next(line, i));
            if (g.width > 0 && g.height > 0) {
                const float x0 = pen + g.left * s, x1 = x0 + g.width * s;
                const float y1 = baseline + g.top * s, y0 = y1 - g.height * s;
                const Vec3 c[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
                Quad(_interface, c, g.region, color, 0, 1);
            }
            pen += g.advance * s;
        }
        baseline -= lineHeight;
        start = end + 1;
    }
}

void FrameBatcher::AddScreenText(std::string_view text, Vec2 origin, float pixelHeight, Rgba color) {
    const float s = pixelHeight / Font::BAKE_PIXELS;
    AppendText(text,
               Rect{origin.x, origin.y - _font.LineHeight() * s + _font.Ascent() * s, 10000, _font.LineHeight() * s},
               pixelHeight, 0, color);
}

void FrameBatcher::AddScreenRect(Rect rect, Rgba color) {
    const Vec3 c[4] = {{rect.x, rect.y, 0},
                       {rect.x, rect.y + rect.height, 0},
                       {rect.x + rect.width, rect.y + rect.height, 0},
                       {rect.x + rect.width, rect.y, 0}};
    Quad(_interface, c, _atlas.WhiteRegion(), color, 0, 1);
}

}  // namespace engine
