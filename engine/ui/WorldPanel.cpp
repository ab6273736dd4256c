#include "engine/ui/WorldPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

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
}

}  // namespace engine
