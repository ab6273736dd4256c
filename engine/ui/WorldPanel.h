#pragma once
// Keeps a world-space canvas at the screen position of a scene object, as seen by the main camera,
// after everything has moved in the frame. The offset in world units is added before projecting
// (above a land's centre), the one in canvas units after (half a panel up), so it scales with the
// canvas. The canvas is hidden while its target is behind the camera, gone, or there is no camera.
//
// A panel that stays on screen is pushed in from the screen's edges so that all of its rectangle
// shows (with a margin, in canvas units), and fades out as it comes within `fade` canvas units of
// a ScreenKeepOut area, reaching nothing where it would overlap one.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Canvas;

class WorldPanel : public Component {
public:
    SceneObject* Target() const { return _target.Get(); }
    void Target(SceneObject* target) { _target = target; }
    Vec3 WorldOffset() const { return _worldOffset; }
    void WorldOffset(Vec3 offset) { _worldOffset = offset; }
    Vec2 ScreenOffset() const { return _screenOffset; }
    void ScreenOffset(Vec2 offset) { _screenOffset = offset; }
    void StayOnScreen(float margin, float fade) {
        _stayOnScreen = true;
        _margin = margin;
        _fade = fade;
    }
    bool StaysOnScreen() const { return _stayOnScreen; }

    // Places the canvas now; also runs at every late tick.
    void Place();
    void LateUpdate() override { Place(); }

protected:
    void Awake() override;

private:
    Ref<SceneObject> _target;
    Vec3 _worldOffset{};
    Vec2 _screenOffset{};
    Canvas* _canvas = nullptr;
    bool _stayOnScreen = false;
    float _margin = 0;
    float _fade = 0;

    // Pushes the panel inside the screen and fades it near the keep-out areas.
    void KeepOnScreen(const Camera& camera, float scale);
};

}  // namespace engine
