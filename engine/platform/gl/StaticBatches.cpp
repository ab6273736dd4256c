// The frame batcher's static batches: still renderers transformed once into the batch of their
// ground square, which is remade only when one of its members changes.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// An animator on the renderer's object or its parent poses it (see ModelOf).
bool FrameBatcher::PosedByAnimator(const Renderer& renderer) {
    const SceneObject* parent = renderer.Object().Parent();
    return renderer.Object().GetComponent<Animator>() || (parent && parent->GetComponent<Animator>());
}

FrameBatcher::Kept& FrameBatcher::Keep(Renderer& renderer) {
    const auto slot = static_cast<std::size_t>(renderer.drawSlot);
    if (renderer.drawKeeper == _id && renderer.drawSlot >= 0 && slot < _kept.size() &&
        _kept[slot].renderer == &renderer)
        return _kept[slot];
    int index;
    if (!_freeKept.empty()) {
        index = _freeKept.back();
        _freeKept.pop_back();
    } else {
        index = static_cast<int>(_kept.size());
        _kept.emplace_back();
    }
    Kept& kept = _kept[static_cast<std::size_t>(index)];
    kept.renderer = &renderer;
    kept.version = renderer.DrawVersion();
    kept.frame = 0;
    kept.quiet = 0;
    kept.batch = -1;
    kept.translucent = false;
    kept.animated = PosedByAnimator(renderer);
    renderer.drawKeeper = _id;
    renderer.drawSlot = index;
    ++_keptLive;
    return kept;
}

// Transforms a renderer that has stayed the same into the static batch of its square; false when
// it must be gathered every frame after all (it is translucent).
bool FrameBatcher::Settle(Kept& kept) {
    const Renderer& renderer = *kept.renderer;
    const Look look = LookOf(renderer);
    const MeshData& mesh = *look.mesh;
    const Rgba tint = TintOf(renderer);
    if (tint.a < 0.999f || (!mesh.vertices.empty() && mesh.vertices.front().color.a < 0.999f)) {
        kept.translucent = true;
        return false;
    }
    kept.world.clear();
    kept.shadows.clear();
    AppendMesh(kept.world, mesh, look.world, tint, RegionOf(renderer));
    if (mesh.blobShadowRadius > 0) AppendShadow(kept.shadows, look.world, mesh.blobShadowRadius);
    kept.centre = look.centre;
    kept.reach = look.reach;
    const auto square = [](float v) { return static_cast<std::int64_t>(std::floor(v / BATCH_SIDE)); };
    const std::int64_t key = square(look.centre.x) * 0x100000000LL + square(look.centre.z);
    auto [it, added] = _batchOfSquare.try_emplace(key, static_cast<int>(_batches.size()));
    if (added) {
        _batches.emplace_back();
        _members.emplace_back();
    }
    kept.batch = it->second;
    BatchMembers& members = _members[static_cast<std::size_t>(kept.batch)];
    members.kept.push_back(static_cast<int>(&kept - _kept.data()));
    members.dirty = true;
    return true;
}

void FrameBatcher::Unbatch(Kept& kept) {
    BatchMembers& members = _members[static_cast<std::size_t>(kept.batch)];
    std::erase(members.kept, static_cast<int>(&kept - _kept.data()));
    members.dirty = true;
    kept.batch = -1;
}

// Forgets the renderers that were not enabled this frame.
void FrameBatcher::SweepGone() {
    for (std::size_t i = 0; i < _kept.size(); ++i) {
        Kept& kept = _kept[i];
        if (!kept.renderer || kept.frame == _frame) continue;
        if (kept.batch >= 0) Unbatch(kept);
        kept.renderer = nullptr;
        _freeKept.push_back(static_cast<int>(i));
        --_keptLive;
    }
}

// Remakes the batches something joined or left, from the kept vertices, and culls each one.
void FrameBatcher::RemakeBatches() {
    for (std::size_t b = 0; b < _batches.size(); ++b) {
        StaticBatch& batch = _batches[b];
        BatchMembers& members = _members[b];
        if (members.dirty) {
            members.dirty = false;
            ++batch.version;
            ++_remade;
            batch.world.clear();
            batch.shadows.clear();
            Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
            for (int index : members.kept) {
                const Kept& kept = _kept[static_cast<std::size_t>(index)];
                batch.world.insert(batch.world.end(), kept.world.begin(), kept.world.end());
                batch.shadows.insert(batch.shadows.end(), kept.shadows.begin(), kept.shadows.end());
                const Vec3 r{kept.reach, kept.reach, kept.reach};
                const Vec3 a = kept.centre - r, z = kept.centre + r;
                lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
                hi = {std::max(hi.x, z.x), std::max(hi.y, z.y), std::max(hi.z, z.z)};
            }
            members.centre = (lo + hi) * 0.5f;
            const Vec3 half = (hi - lo) * 0.5f;
            members.radius = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
        }
        batch.visible = !members.kept.empty() && Visible(members.centre, members.radius);
        if (!members.kept.empty() && !batch.visible) ++_culled;
    }
}

}  // namespace engine
