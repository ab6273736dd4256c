#include "engine/ui/WorldPanel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenKeepOut.h"

namespace engine {

namespace {

// The keep-out areas' rectangles, measured once a frame for every panel of the frame: measuring
// brings a rectangle's layout up to date, which is not free. The version changes only when the
// rectangles do.
struct KeepOuts {
    std::vector<Rect> rects;
    std::uint64_t version = 0;
};

const KeepOuts& KeepOutsThisFrame(const Scene& scene) {
    static KeepOuts now;
    static std::vector<Rect> before;
    static long long frame = -1;
    static const Scene* measured = nullptr;
    if (frame != Time::FrameCount() || measured != &scene) {
        before.swap(now.rects);
        now.rects.clear();
        for (const ScreenKeepOut* area : ScreenKeepOut::All())
            if (RectTransform* rect = area->Rect(); rect && &area->GetScene() == &scene) now.rects.push_back(rect->WorldRect());
        if (now.version == 0 || now.rects.size() != before.size() ||
            (!now.rects.empty() && std::memcmp(now.rects.data(), before.data(), now.rects.size() * sizeof(Rect)) != 0))
            ++now.version;
        frame = Time::FrameCount();
        measured = &scene;
    }
    return now;
}

// Bit for bit, so that no value that could place the panel differently passes for the same.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void WorldPanel::Awake() {
    _canvas = GetComponent<Canvas>();
    if (!_canvas) Log::Warning("A world panel needs a canvas on its object.", &Object());
}

void WorldPanel::Place() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    if (!_canvas) return;
    const SceneObject* target = _target.Get();
    const Camera* camera = Camera::Main();
    if (!target || !camera) {
        _canvas->Visible(false);
        _placed.valid = false;
        return;
    }
    if (StillPlaced(*target, *camera)) return;
    // Read before anything is written: what the panel moves below counts as a change.
    const std::uint64_t view = camera->ViewVersion();
    const std::uint64_t read = Transform::LatestChange();
    const Vec3 targetPosition = target->GetTransform().Position();
    const Vec3 screen = camera->WorldToScreenPoint(targetPosition + _worldOffset);
    if (!(screen.z > camera->NearClipPlane)) {
        _canvas->Visible(false);
        Remember(*camera, view, read, targetPosition, false);
        return;
    }
    _canvas->Visible(true);
    const float scale = _canvas->ScaleFactor();
    GetTransform().Position({screen.x + _screenOffset.x * scale, screen.y + _screenOffset.y * scale, 0});
    GetTransform().Rotation(Quat::Identity());
    _placed.kept = false;
    if (_stayOnScreen) KeepOnScreen(*camera, scale);
    Remember(*camera, view, read, targetPosition, true);
}

bool WorldPanel::StillPlaced(const SceneObject& target, const Camera& camera) {
    Placement& p = _placed;
    if (!p.valid || p.camera != &camera || _canvas->Visible() != p.shown || camera.ViewVersion() != p.view) return false;
    const Transform& own = Object().GetTransform();
    const Transform* parent = own.Parent();
    // A shown panel depends on its parent chain; checked whole here, it need not be checked
    // again where the target hangs under the same parent.
    if (p.shown && (parent != p.parent || (parent && parent->ChangedSince(p.parentStamp)))) return false;
    const Transform& aim = target.GetTransform();
    if (aim.ChangedSince(p.targetStamp, p.shown ? parent : nullptr)) {
        // Written again is not moved: only the target's place in the world is read.
        if (!Same(aim.Position(), p.targetPosition)) return false;
        p.targetStamp = Transform::LatestChange();
    }
    if (!p.shown) return true;
    if (!Same(_canvas->ScaleFactor(), p.scale) || _canvas->Mode() != RenderMode::WorldSpace) return false;
    if (!Same(own.LocalPosition(), p.localPosition) || !Same(own.LocalRotation(), p.localRotation) ||
        !Same(own.LocalScale(), p.localScale))
        return false;
    // One to keep on screen that had no rectangle to measure is placed every time.
    if (!p.kept) return !_stayOnScreen;
    // Which rectangles the layout reads can change only with the shape of the tree.
    if ((parent ? parent->Object() : Object()).TreeVersion() != p.tree) return false;
    // Last, as the keep-out areas are measured at the first panel of a frame that needs them.
    return Same(p.rect->SizeDelta(), p.size) && Same(p.rect->Pivot(), p.pivot) && Same(_canvas->Alpha(), p.alpha) &&
           KeepOutsThisFrame(GetScene()).version == p.keepOuts;
}

void WorldPanel::Remember(const Camera& camera, std::uint64_t view, std::uint64_t read, Vec3 targetPosition, bool shown) {
    Placement& p = _placed;
    const Transform& own = GetTransform();
    p.valid = true;
    p.shown = shown;
    p.camera = &camera;
    p.view = view;
    p.targetStamp = p.parentStamp = read;
    p.targetPosition = targetPosition;
    if (!shown) {
        p.kept = false;
        return;
    }
    p.scale = _canvas->ScaleFactor();
    p.parent = own.Parent();
    p.tree = (p.parent ? p.parent->Object() : Object()).TreeVersion();
    p.localPosition = own.LocalPosition();
    p.localRotation = own.LocalRotation();
    p.localScale = own.LocalScale();
    if (!p.kept) return;
    // A rectangle laid out inside a parent's follows that layout too; such a panel is placed
    // every time.
    if (p.rect->ParentRect()) p.valid = false;
    p.size = p.rect->SizeDelta();
    p.pivot = p.rect->Pivot();
    p.alpha = _canvas->Alpha();
    p.keepOuts = KeepOutsThisFrame(GetScene()).version;
}

namespace {

// How far apart two rectangles are (0 when they touch or overlap): the longer of the two gaps.
float Gap(const Rect& a, const Rect& b) {
    const float x = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
    const float y = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
    return std::max({x, y, 0.0f});
}

}  // namespace

void WorldPanel::KeepOnScreen(const Camera& camera, float scale) {
    RectTransform* rect = _canvas->Rect();
    if (!rect) return;
    _placed.kept = true;
    _placed.rect = rect;
    Rect box = rect->WorldRect();
    const float margin = _margin * scale;
    const float width = static_cast<float>(camera.PixelWidth()), height = static_cast<float>(camera.PixelHeight());
    // Pushed in from the far edge first, so a panel wider than the screen keeps its start in view.
    Vec2 push{};
    if (box.x + box.width > width - margin) push.x = width - margin - (box.x + box.width);
    if (box.x + push.x < margin) push.x = margin - box.x;
    if (box.y + box.height > height - margin) push.y = height - margin - (box.y + box.height);
    if (box.y + push.y < margin) push.y = margin - box.y;
    if (push.x != 0 || push.y != 0) {
        GetTransform().Position(GetTransform().Position() + Vec3{push.x, push.y, 0});
        box.x += push.x;
        box.y += push.y;
    }
    float alpha = 1;
    const float fade = _fade * scale;
    // A panel pushed in by more than its own size belongs to something well off the screen: kept
    // at the edge it would sit on the panels of what is in view, so it fades out instead.
    const float beyond = std::max(std::abs(push.x) - box.width, std::abs(push.y) - box.height);
    if (beyond > 0) alpha = fade > 0 ? math::Clamp01(1 - beyond / fade) : 0.0f;
    for (const Rect& keepOut : KeepOutsThisFrame(GetScene()).rects) {
        const float gap = Gap(box, keepOut);
        alpha = std::min(alpha, fade > 0 ? math::Clamp01(gap / fade) : (gap > 0 ? 1.0f : 0.0f));
    }
    _canvas->Alpha(alpha);
}

}  // namespace engine
