#include "engine/platform/gl/FrameBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/gl/VertexMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using vertex::Affine;
using vertex::Byte;
using vertex::Linear;
using vertex::Normalized;

namespace {

// A unit box standing on the origin, for renderers whose mesh has no look.
MeshData MakeBox() {
    MeshData box;
    const Rgba color{0.85f, 0.3f, 0.75f, 1};
    const Vec3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& normal : n) {
        // Two axes across the face, chosen so the corners wind counter-clockwise seen from outside.
        const Vec3 a = std::fabs(normal.y) > 0.5f ? Vec3{normal.y, 0, 0} : Vec3{0, 1, 0};
        const Vec3 b{normal.y * a.z - normal.z * a.y, normal.z * a.x - normal.x * a.z, normal.x * a.y - normal.y * a.x};
        const Vec3 c{normal.x * 0.5f, normal.y * 0.5f + 0.5f, normal.z * 0.5f};
        auto corner = [&](float s, float t) {
            return MeshVertex{
                {c.x + (a.x * s + b.x * t) * 0.5f, c.y + (a.y * s + b.y * t) * 0.5f, c.z + (a.z * s + b.z * t) * 0.5f},
                normal,
                color,
                {0.5f, 0.5f}};
        };
        for (auto [s, t] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
            box.vertices.push_back(corner(s, t));
    }
    return box;
}

std::uint32_t g_nextBatcher = 1;

}  // namespace

FrameBatcher::FrameBatcher(const LookLibrary& looks, const TextureAtlas& atlas, const Font& font,
                           BatcherSettings settings)
    : _looks(looks),
      _atlas(atlas),
      _font(font),
      _settings(std::move(settings)),
      _textureId(ShaderProperty::ToId(_settings.textureProperty)),
      _colorId(ShaderProperty::ToId(_settings.colorProperty)),
      _box(MakeBox()),
      _shadowRegion(atlas.Find("__blob")),
      _particleRegion(atlas.Find("__particle")),
      _id(g_nextBatcher++) {
    _lightDirection = SunDirection();
}

void AppendLocalMesh(const MeshData& mesh, std::vector<DrawVertex>& out) {
    out.reserve(out.size() + mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices)
        out.push_back(DrawVertex{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z,
                                 Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a),
                                 math::Clamp01(v.uv.x), math::Clamp01(v.uv.y), v.sway});
}

// Counts the way GlRenderer::Draw issues calls. Three meshes, one translucent draw, a non-empty
// shadow stream and one visible batch with both of its streams make 3 + 1 + 1 + 2 = 7.
int FrameBatcher::DrawCalls() const {
    int calls = static_cast<int>(_meshes.size());
    calls += static_cast<int>(_translucent.size());
    for (const auto* stream : {&_shadows, &_particles, &_interface})
        if (!stream->empty()) ++calls;
    for (const StaticBatch& batch : _batches)
        if (batch.visible) calls += (batch.world.empty() ? 0 : 1) + (batch.shadows.empty() ? 0 : 1);
    return calls;
}

std::size_t FrameBatcher::Triangles() const {
    std::size_t vertices = _shadows.size() + _particles.size() + _interface.size();
    for (const StaticBatch& batch : _batches)
        if (batch.visible) vertices += batch.world.size() + batch.shadows.size();
    for (const auto* draws : {&_meshes, &_translucent})
        for (const MeshDraw& draw : *draws) vertices += draw.mesh->vertices.size();
    return vertices / 3;
}

// The library is asked at every call, so a look added later takes over from the box. _missing
// holds an unknown name once, which keeps the warning from repeating every frame.
const MeshData& FrameBatcher::MeshOf(const Renderer& renderer) {
    if (const MeshData* mesh = _looks.meshes.Find(renderer.Mesh())) return *mesh;
    if (std::find(_missing.begin(), _missing.end(), renderer.Mesh()) == _missing.end()) {
        _missing.push_back(renderer.Mesh());
        Log::Warning("no mesh named '" + renderer.Mesh() + "' (on " + renderer.Object().Name() + "); drawing a box");
    }
    return _box;
}

// The sphere sits at the middle of the bounding box and reaches the farthest corner: for the
// fallback box, centre (0, 0.5, 0) and radius sqrt(0.75), about 0.87. A mesh without corners gets
// radius 0 at the origin.
const FrameBatcher::Bounds& FrameBatcher::BoundsOf(const MeshData& mesh) {
    auto it = _bounds.find(&mesh);
    if (it != _bounds.end()) return it->second;
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const MeshVertex& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    Bounds b;
    if (!mesh.vertices.empty()) {
        b.centre = (lo + hi) * 0.5f;
        for (const MeshVertex& v : mesh.vertices) {
            const Vec3 d = v.position - b.centre;
            b.radius = std::max(b.radius, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        }
    }
    return _bounds.emplace(&mesh, b).first->second;
}

// The planes face inward, so a sphere is out once it lies wholly behind one of them: with radius
// 2, a plane value of -3 rejects it and -1 keeps it. A sphere just outside a frustum edge can
// still pass, which costs a draw but hides nothing.
bool FrameBatcher::Visible(Vec3 c, float radius) const {
    for (const auto& p : _planes)
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -radius) return false;
    return true;
}

// The object's transform, with the pose of the clip its animator (on it or on its parent) plays,
// and for a part of an animated object, the part's own pose in that clip.
Mat4 FrameBatcher::ModelOf(const Renderer& renderer, const Mat4& world) const {
    SceneObject& object = renderer.Object();
    if (const Animator* animator = object.GetComponent<Animator>(); animator && animator->IsActiveAndEnabled()) {
        const Pose pose =
            _looks.Evaluate(animator->CurrentClip(), animator->NormalizedTime(), animator->CurrentDuration());
        return world * pose.Matrix();
    }
    if (SceneObject* parent = object.Parent()) {
        if (const Animator* animator = parent->GetComponent<Animator>(); animator && animator->IsActiveAndEnabled()) {
            const Pose pose =
                _looks.Evaluate(animator->CurrentClip(), animator->NormalizedTime(), animator->CurrentDuration());
            const Transform& own = object.GetTransform();
            const Mat4 placed = parent->GetTransform().LocalToWorld() * pose.Matrix() *
                                Mat4::TRS(own.LocalPosition(), own.LocalRotation(), own.LocalScale());
            // A limb moves on its own about its pivot (the part's origin) within the whole's pose.
            const PoseFunction* part = _looks.PartPose(animator->CurrentClip(), object.Name());
            return part ? placed * (*part)(animator->NormalizedTime(), animator->CurrentDuration()).Matrix() : placed;
        }
    }
    return world;
}

// Low-poly meshes repeat a face's normal and colour on its corners: a corner that repeats the one
// before (bit for bit) reuses its results instead of working them out again. Which corners start
// a new normal or colour is found once per mesh.
const std::vector<std::uint8_t>& FrameBatcher::RepeatsOf(const MeshData& mesh) {
    auto it = _repeats.find(&mesh);
    if (it != _repeats.end()) return it->second;
    // For the box from MakeBox, corner 0 gets both flags (3), corners 6, 12, 18, 24 and 30 get
    // NEW_NORMAL (1) and the others 0. AppendMesh then normalises 6 normals and packs one colour
    // for 36 corners.
    std::vector<std::uint8_t> starts(mesh.vertices.size(), 0);
    const MeshVertex* previous = nullptr;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        // The first corner carries both flags, so AppendMesh never writes out the zeros its normal
        // and colour start with.
        if (!previous || std::memcmp(&previous->normal, &v.normal, sizeof v.normal) != 0) starts[i] |= NEW_NORMAL;
        if (!previous || std::memcmp(&previous->color, &v.color, sizeof v.color) != 0) starts[i] |= NEW_COLOR;
        previous = &v;
    }
    return _repeats.emplace(&mesh, std::move(starts)).first->second;
}

void FrameBatcher::AppendMesh(std::vector<DrawVertex>& out, const MeshData& mesh, const Mat4& model, Rgba tint,
                              const AtlasRegion& region) {
    const std::size_t count = mesh.vertices.size();
    if (count == 0) return;
    // Mirrored transforms turn the winding; the flat normals are what lighting reads, so only
    // their direction matters here.
    const std::uint8_t* starts = RepeatsOf(mesh).data();
    // Grown by doubling, so that a stream filled mesh by mesh is not copied at every mesh.
    const std::size_t first = out.size();
    if (first + count > out.capacity()) out.reserve(std::max(first + count, out.capacity() * 2));
    out.resize(first + count);
    // Locals, not references: the stores below could alias the matrix and the mesh as far as the
    // compiler knows, and would reload them at every corner.
    const Mat4 m = model;
    const float u0 = region.u0, v0 = region.v0, du = region.u1 - region.u0, dv = region.v1 - region.v0;
    const MeshVertex* source = mesh.vertices.data();
    DrawVertex* target = out.data() + first;
    Vec3 n{};
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const MeshVertex& v = source[i];
        if (starts[i] & NEW_NORMAL) n = Normalized(Linear(m, v.normal));
        if (starts[i] & NEW_COLOR)
            r = Byte(v.color.r * tint.r), g = Byte(v.color.g * tint.g), b = Byte(v.color.b * tint.b),
            a = Byte(v.color.a * tint.a);
        const Vec3 p = Affine(m, v.position);
        target[i] = DrawVertex{p.x,
                               p.y,
                               p.z,
                               n.x,
                               n.y,
                               n.z,
                               r,
                               g,
                               b,
                               a,
                               u0 + du * math::Clamp01(v.uv.x),
                               v0 + dv * math::Clamp01(v.uv.y),
                               v.sway};
    }
}

void FrameBatcher::AppendShadow(std::vector<DrawVertex>& out, const Mat4& model, float radius) {
    if (!_shadowRegion) return;
    const Vec3 origin = Affine(model, {0, 0, 0});
    const Vec3 side = Linear(model, {1, 0, 0});
    const float scale = std::sqrt(side.x * side.x + side.y * side.y + side.z * side.z);
    // Higher things cast a smaller, fainter blob.
    const float height = std::max(0.0f, origin.y - _settings.groundHeight);
    const float r = radius * scale * (1.0f / (1.0f + height * 0.15f));
    const float alpha = 0.45f / (1.0f + height * 0.35f);
    const float y = _settings.groundHeight + 0.01f;
    const Vec3 corners[4] = {{origin.x - r, y, origin.z - r},
                             {origin.x - r, y, origin.z + r},
                             {origin.x + r, y, origin.z + r},
                             {origin.x + r, y, origin.z - r}};
    Quad(out, corners, *_shadowRegion, Rgba{0.05f, 0.05f, 0.12f, alpha}, 0, 1);
}

void FrameBatcher::Build(int width, int height) {
    _width = width > 0 ? width : 1;
    _windTime = static_cast<float>(Time::Now());
    _height = height > 0 ? height : 1;
    _meshes.clear();
    _through.clear();
    _shadows.clear();
    _translucent.clear();
    _particles.clear();
    _interface.clear();
    _translucentItems.clear();
    _covered = _plainCover = false;

    const Camera* camera = Camera::Main();
    _hasCamera = camera != nullptr;
    if (camera) {
        _viewProjection = camera->ViewProjection();
        const Transform& t = camera->GetTransform();
        _cameraPosition = t.Position();
        _cameraRight = t.Right();
        _cameraUp = t.Up();
        _cameraForward = t.Forward();
        // The frustum's planes, from the rows of the view-projection matrix, normalised so a
        // plane's value at a point is its distance.
        const Mat4& m = _viewProjection;
        for (int i = 0; i < 6; ++i) {
            const int row = i / 2;
            const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
            float* p = _planes[i];
            for (int col = 0; col < 4; ++col) p[col] = m.At(3, col) + sign * m.At(row, col);
            const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (length > 1e-12f)
                for (int col = 0; col < 4; ++col) p[col] /= length;
        }
        _culled = 0;
        _gatheredEachFrame = 0;
        _remade = 0;
        ++_frame;
        std::size_t seen = 0;
        for (Renderer* renderer : Renderer::All()) {
            if (renderer->Mesh().empty()) continue;
            Kept& kept = Keep(*renderer);
            kept.frame = _frame;
            ++seen;
            const std::uint32_t version = renderer->DrawVersion();
            if (version != kept.version) {
                if (kept.batch >= 0) Unbatch(kept);
                kept.version = version;
                kept.quiet = 0;
                kept.translucent = false;
                // An animator that came or went since changes the renderer's version too.
                kept.animated = PosedByAnimator(*renderer);
            } else if (kept.batch >= 0) {
                continue;  // drawn by its static batch
            } else if (!kept.animated && !kept.translucent && !renderer->ShowsThrough() &&
                       ++kept.quiet >= SETTLE_FRAMES && Settle(kept)) {
                continue;
            }
            const Look look = LookOf(*renderer);
            if (!Visible(look.centre, look.reach)) {
                ++_culled;
                continue;
            }
            Gather(*renderer, look);
            ++_gatheredEachFrame;
        }
        if (seen != _keptLive) SweepGone();
        RemakeBatches();
        std::sort(_translucentItems.begin(), _translucentItems.end(),
                  [](const TranslucentItem& a, const TranslucentItem& b) { return a.depth > b.depth; });
        for (const TranslucentItem& item : _translucentItems) _translucent.push_back(item.draw);
        GatherParticles();
    } else {
        for (StaticBatch& batch : _batches) batch.visible = false;
    }
    GatherInterface();
    if (_covered) Uncover();
}

// A frame whose world cannot be seen draws none of it. What is kept from frame to frame (static
// batches, settling renderers) was still brought up to date above, so the next frame is the same
// whether or not this one was covered; a batch left undrawn is uploaded when next seen.
void FrameBatcher::Uncover() {
    _hasCamera = false;
    _meshes.clear();
    _through.clear();
    _shadows.clear();
    _translucent.clear();
    _particles.clear();
    for (StaticBatch& batch : _batches) batch.visible = false;
}

Rgba FrameBatcher::TintOf(const Renderer& renderer) const {
    // Zero in all four channels means unset and gives the default colour; a single non-zero
    // channel makes the tint count.
    const Rgba tint = renderer.GetColor(_colorId);
    if (tint.r == 0 && tint.g == 0 && tint.b == 0 && tint.a == 0) return Rgba{};  // not set
    return tint;
}

// An unset texture and a name unknown to the atlas both end at the white region, without a
// warning.
const AtlasRegion& FrameBatcher::RegionOf(const Renderer& renderer) const {
    const std::string& texture = renderer.GetTexture(_textureId);
    const AtlasRegion* region = texture.empty() ? nullptr : _atlas.Find(texture);
    return region ? *region : _atlas.WhiteRegion();
}

FrameBatcher::Look FrameBatcher::LookOf(const Renderer& renderer) {
    Look look;
    look.mesh = &MeshOf(renderer);
    // Culled on the object's own transform: a pose moves a model by less than its size.
    look.world = renderer.Object().GetTransform().LocalToWorld();
    const Mat4& world = look.world;
    const Bounds& bounds = BoundsOf(*look.mesh);
    const Vec3 side = Linear(world, {1, 0, 0}), up = Linear(world, {0, 1, 0}), ahead = Linear(world, {0, 0, 1});
    const float scale = std::sqrt(
        std::max({side.x * side.x + side.y * side.y + side.z * side.z, up.x * up.x + up.y * up.y + up.z * up.z,
                  ahead.x * ahead.x + ahead.y * ahead.y + ahead.z * ahead.z}));
    // The blob shadow reaches past the mesh; keep what casts one until both are out.
    look.reach = std::max(bounds.radius, look.mesh->blobShadowRadius) * scale * 1.25f;
    look.centre = Affine(world, bounds.centre);
    return look;
}

void FrameBatcher::Gather(const Renderer& renderer, const Look& look) {
    const MeshData& mesh = *look.mesh;
    const Mat4 model = ModelOf(renderer, look.world);
    const Rgba tint = TintOf(renderer);
    if (mesh.blobShadowRadius > 0) AppendShadow(_shadows, model, mesh.blobShadowRadius);
    bool translucent = tint.a < 0.999f;
    if (!translucent && !mesh.vertices.empty()) translucent = mesh.vertices.front().color.a < 0.999f;
    if (translucent) {
        const Vec3 p = Affine(model, {0, 0, 0}) - _cameraPosition;
        const Vec3& f = _cameraForward;
        if (!mesh.vertices.empty())
            _translucentItems.push_back(
                {p.x * f.x + p.y * f.y + p.z * f.z, MeshDraw{&mesh, model, tint, RegionOf(renderer)}});
        return;
    }
    if (!mesh.vertices.empty())
        (renderer.ShowsThrough() ? _through : _meshes).push_back(MeshDraw{&mesh, model, tint, RegionOf(renderer)});
}

void FrameBatcher::AppendDrawn(const MeshDraw& draw, std::vector<DrawVertex>& out) {
    AppendMesh(out, *draw.mesh, draw.model, draw.tint, draw.region);
}

void FrameBatcher::GatherParticles() {
    if (!_particleRegion) return;
    for (const ParticleEmitter* emitter : ParticleEmitter::All()) {
        for (const Particle& p : emitter->Particles()) {
            const float half = emitter->DrawnSize(p) * 0.5f;
            if (half <= 0) continue;
            // Fade out over the last quarter of a particle's life.
            const float life = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 1;
            Rgba color = p.color;
            // With a start lifetime of 2 and 0.25 left, life is 0.125 and alpha is halved. A start
            // lifetime of zero counts as full life, so such a particle does not fade.
            color.a *= math::Clamp01(life * 4);
            const Vec3 r = _cameraRight * half, u = _cameraUp * half;
            const Vec3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u};
            Quad(_particles, corners, *_particleRegion, color, 0, 1);
        }
    }
}

}  // namespace engine
