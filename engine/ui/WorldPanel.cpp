#include "engine/ui/WorldPanel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeepOutAreas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldKeepOut.h"

namespace engine {

namespace {

// The keep-out areas as the panels of one frame see them: taken at the first panel of the frame
// that needs them, after the late tick has moved the camera, and held for the rest of the frame so
// that every panel places against the same areas. The version changes only when the rectangles do.
struct KeepOuts {
    std::vector<Rect> rects;
    std::size_t world = 0;
    std::uint64_t version = 0;
};

const KeepOuts& KeepOutsThisFrame(const Scene& scene) {
    static KeepOuts now;
    static long long frame = -1;
    static const Scene* measured = nullptr;
    if (frame != Time::FrameCount() || measured != &scene) {
        const KeepOutAreas& areas = KeepOutAreas::Now(scene);
        if (areas.version != now.version) {
            now.rects = areas.rects;
            now.world = areas.world;
            now.version = areas.version;
        }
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

std::vector<WorldPanel*>& WorldPanel::Registry() {
    static std::vector<WorldPanel*> all;
    return all;
}

WorldPanel::~WorldPanel() { OnDisable(); }

void WorldPanel::Awake() {
    _canvas = GetComponent<Canvas>();
    if (!_canvas) Log::Warning("A world panel needs a canvas on its object.", &Object());
}

void WorldPanel::OnEnable() {
    auto& all = Registry();
    if (_slot < all.size() && all[_slot] == this) return;
    _slot = all.size();
    all.push_back(this);
}

void WorldPanel::OnDisable() {
    auto& all = Registry();
    if (_slot >= all.size() || all[_slot] != this) return;
    all[_slot] = all.back();
    all[_slot]->_slot = _slot;
    all.pop_back();
    _slot = static_cast<std::size_t>(-1);
}

void WorldPanel::MeasureKeepOuts(const Scene& scene, std::vector<Rect>& rects, std::size_t& world) {
    const KeepOutAreas& areas = KeepOutAreas::Now(scene);
    rects.assign(areas.rects.begin(), areas.rects.end());
    world = areas.world;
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
    _depth = screen.z;
    _placed.kept = false;
    if (KeepsClear()) KeepOnScreen(*camera, scale);
    Remember(*camera, view, read, targetPosition, true);
}

bool WorldPanel::StillPlaced(const SceneObject& target, const Camera& camera) {
    Placement& p = _placed;
    if (!p.valid || p.camera != &camera || _canvas->Visible() != p.shown || camera.ViewVersion() != p.view)
        return false;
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
    // One to keep clear that had no rectangle to measure is placed every time.
    if (!p.kept) return !KeepsClear();
    // Which rectangles the layout reads can change only with the shape of the tree.
    if ((parent ? parent->Object() : Object()).TreeVersion() != p.tree) return false;
    // Last, as the keep-out areas are measured at the first panel of a frame that needs them.
    return Same(p.rect->SizeDelta(), p.size) && Same(p.rect->Pivot(), p.pivot) && Same(_canvas->Alpha(), p.alpha) &&
           KeepOutsThisFrame(GetScene()).version == p.keepOuts;
}

void WorldPanel::Remember(const Camera& camera, std::uint64_t view, std::uint64_t read, Vec3 targetPosition,
                          bool shown) {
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

// Whether two rectangles share more than a sliver (a pixel on either axis).
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float SLIVER = 1;
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > SLIVER &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > SLIVER;
}

// How fast a panel fades out when one nearer covers it, and back in: a whole fade in this many
// seconds, so two panels crossing do not blink.
constexpr float SEPARATION_SECONDS = 0.2f;

}  // namespace

void WorldPanel::KeepOnScreen(const Camera& camera, float scale) {
    RectTransform* rect = _canvas->Rect();
    if (!rect) return;
    _placed.kept = true;
    _placed.rect = rect;
    Rect box = rect->WorldRect();
    const float margin = _margin * scale;
    const float width = static_cast<float>(camera.PixelWidth()), height = static_cast<float>(camera.PixelHeight());
    // The insets belong to the screen; a camera drawing to a surface of its own size has none.
    const Rect safe = width == static_cast<float>(Screen::Width()) && height == static_cast<float>(Screen::Height())
                          ? Screen::SafeArea()
                          : Rect{0, 0, width, height};
    Vec2 push{};
    if (_stayOnScreen) {
        // Pushed in from the far edge first, so a panel wider than the screen keeps its start in view.
        const float right = safe.x + safe.width - margin, top = safe.y + safe.height - margin;
        if (box.x + box.width > right) push.x = right - (box.x + box.width);
        if (box.x + push.x < safe.x + margin) push.x = safe.x + margin - box.x;
        if (box.y + box.height > top) push.y = top - (box.y + box.height);
        if (box.y + push.y < safe.y + margin) push.y = safe.y + margin - box.y;
    }
    Vec2 moved = push;
    box.x += push.x;
    box.y += push.y;
    const KeepOuts& keepOuts = KeepOutsThisFrame(GetScene());
    // Off what the world marks (the player): up or down, whichever is the shorter way; the side it
    // went last time is kept unless the other is much shorter, so a panel does not flip as the
    // player walks under it.
    const float clearance = std::max(margin, 2.0f);
    for (std::size_t i = keepOuts.world; i < keepOuts.rects.size(); ++i) {
        const Rect& covered = keepOuts.rects[i];
        if (!Overlap(box, covered)) continue;
        const float up = covered.y + covered.height + clearance - box.y;
        const float down = box.y + box.height - (covered.y - clearance);
        const bool goDown = _liftDown ? !(up < down * 0.5f) : down < up * 0.5f;
        // Not past the safe area's edge: the other way, then, and a panel that cannot get off
        // either way hides below.
        const auto fits = [&](float by) {
            return box.y + by >= safe.y && box.y + box.height + by <= safe.y + safe.height;
        };
        const bool downward = fits(goDown ? -down : up) ? goDown : !goDown;
        const float by = downward ? -down : up;
        if (!fits(by)) continue;
        _liftDown = downward;
        box.y += by;
        moved.y += by;
    }
    const float fade = _fade * scale;
    // A pinned panel (the tag being paid into) must stay readable: rather than fade near a
    // counter or a button it steps off it, the shortest way that stays in the safe area.
    if (_pinned)
        for (std::size_t i = 0; i < keepOuts.world; ++i) {
            const Rect& area = keepOuts.rects[i];
            if (Gap(box, area) >= fade) continue;
            const float ways[4][2] = {{area.x - fade - (box.x + box.width), 0},
                                      {area.x + area.width + fade - box.x, 0},
                                      {0, area.y - fade - (box.y + box.height)},
                                      {0, area.y + area.height + fade - box.y}};
            float best = -1, bx = 0, by = 0;
            for (const auto& way : ways) {
                const float x = box.x + way[0], y = box.y + way[1];
                if (x < safe.x || y < safe.y || x + box.width > safe.x + safe.width ||
                    y + box.height > safe.y + safe.height)
                    continue;
                const float length = std::abs(way[0]) + std::abs(way[1]);
                if (best < 0 || length < best) best = length, bx = way[0], by = way[1];
            }
            if (best < 0) continue;
            box.x += bx;
            box.y += by;
            moved.x += bx;
            moved.y += by;
        }
    if (moved.x != 0 || moved.y != 0) GetTransform().Position(GetTransform().Position() + Vec3{moved.x, moved.y, 0});
    float alpha = 1;
    // A panel pushed in by more than its own size belongs to something well off the screen: kept
    // at the edge it would sit on the panels of what is in view, so it fades out instead.
    const float beyond = std::max(std::abs(push.x) - box.width, std::abs(push.y) - box.height);
    if (beyond > 0) alpha = fade > 0 ? math::Clamp01(1 - beyond / fade) : 0.0f;
    for (std::size_t i = 0; i < keepOuts.rects.size(); ++i) {
        const Rect& keepOut = keepOuts.rects[i];
        if (i >= keepOuts.world) {
            // What the world marks is avoided by moving, not by fading: only a panel that could
            // not move off hides.
            if (Overlap(box, keepOut)) alpha = 0;
            continue;
        }
        const float gap = Gap(box, keepOut);
        alpha = std::min(alpha, fade > 0 ? math::Clamp01(gap / fade) : (gap > 0 ? 1.0f : 0.0f));
    }
    _box = box;
    _ownAlpha = alpha;
    _canvas->Alpha(_pinned ? alpha : alpha * _separation);
}

void WorldPanel::Separate() {
    static std::vector<WorldPanel*> order;
    static std::vector<Rect> taken;
    order.clear();
    for (WorldPanel* panel : Registry())
        if (panel->KeepsClear() && panel->_canvas && panel->_canvas->Visible() && panel->_placed.valid &&
            panel->_placed.kept && panel->Object().ActiveInHierarchy())
            order.push_back(panel);
    if (order.empty()) return;
    // The pinned first, then the nearest first: nearest the character the world marks (what the
    // player stands by matters most), or the camera when nothing is marked; equals keep the
    // order they were enabled in.
    const WorldKeepOut* focus = WorldKeepOut::All().empty() ? nullptr : WorldKeepOut::All().front();
    for (WorldPanel* panel : order)
        panel->_nearness =
            focus ? Vec3::Distance(panel->_placed.targetPosition, focus->GetTransform().Position()) : panel->_depth;
    // Equals by their place in the list, so a plain sort gives what a stable one would, without
    // the stable sort's buffer taken from the heap every frame.
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->_listed = static_cast<std::uint32_t>(i);
    std::sort(order.begin(), order.end(), [](const WorldPanel* a, const WorldPanel* b) {
        if (a->_pinned != b->_pinned) return a->_pinned;
        if (a->_nearness != b->_nearness) return a->_nearness < b->_nearness;
        return a->_listed < b->_listed;
    });
    taken.clear();
    const float step = Time::UnscaledDeltaTime() / SEPARATION_SECONDS;
    for (WorldPanel* panel : order) {
        bool covered = false;
        if (!panel->_pinned)
            for (const Rect& other : taken)
                if (Overlap(panel->_box, other)) {
                    covered = true;
                    break;
                }
        // A frame without time (a still first frame) settles at once.
        const float target = covered ? 0.0f : 1.0f;
        if (step <= 0)
            panel->_separation = target;
        else if (panel->_separation < target)
            panel->_separation = std::min(target, panel->_separation + step);
        else
            panel->_separation = std::max(target, panel->_separation - step);
        if (panel->_pinned) panel->_separation = 1;
        const float alpha = panel->_ownAlpha * panel->_separation;
        if (alpha > 0) taken.push_back(panel->_box);
        if (alpha != panel->_canvas->Alpha()) {
            panel->_canvas->Alpha(alpha);
            panel->_placed.alpha = panel->_canvas->Alpha();
        }
    }
}

}  // namespace engine
