#include "engine/ui/WorldPanel.h"

#include <algorithm>
#include <cmath>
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

// Looking the camera up walks the scene; every panel of a frame shares one look-up.
Camera* MainCameraThisFrame() {
    static Ref<Camera> camera;
    static long long frame = -1;
    static const Scene* scene = nullptr;
    Camera* cached = camera.Get();
    if (frame != Time::FrameCount() || scene != Scene::Active() || !cached || !cached->IsActiveAndEnabled()) {
        cached = Camera::Main();
        camera = cached;
        frame = Time::FrameCount();
        scene = Scene::Active();
    }
    return cached;
}

// The keep-out areas' rectangles, measured once a frame for every panel of the frame: measuring
// brings a rectangle's layout up to date, which is not free.
const std::vector<Rect>& KeepOutsThisFrame(const Scene& scene) {
    static std::vector<Rect> rects;
    static long long frame = -1;
    static const Scene* measured = nullptr;
    if (frame != Time::FrameCount() || measured != &scene) {
        rects.clear();
        for (const ScreenKeepOut* area : ScreenKeepOut::All())
            if (RectTransform* rect = area->Rect(); rect && &area->GetScene() == &scene) rects.push_back(rect->WorldRect());
        frame = Time::FrameCount();
        measured = &scene;
    }
    return rects;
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
    const Camera* camera = MainCameraThisFrame();
    if (!target || !camera) {
        _canvas->Visible(false);
        return;
    }
    const Vec3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + _worldOffset);
    if (!(screen.z > camera->NearClipPlane)) {
        _canvas->Visible(false);
        return;
    }
    _canvas->Visible(true);
    const float scale = _canvas->ScaleFactor();
    GetTransform().Position({screen.x + _screenOffset.x * scale, screen.y + _screenOffset.y * scale, 0});
    GetTransform().Rotation(Quat::Identity());
    if (_stayOnScreen) KeepOnScreen(*camera, scale);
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
    for (const Rect& keepOut : KeepOutsThisFrame(GetScene())) {
        const float gap = Gap(box, keepOut);
        alpha = std::min(alpha, fade > 0 ? math::Clamp01(gap / fade) : (gap > 0 ? 1.0f : 0.0f));
    }
    _canvas->Alpha(alpha);
}

}  // namespace engine
