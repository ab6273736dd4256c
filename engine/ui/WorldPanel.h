#pragma once
// Keeps a world-space canvas at the screen position of a scene object, as seen by the main camera,
// after everything has moved in the frame. The offset in world units is added before projecting
// (above a land's centre), the one in canvas units after (half a panel up), so it scales with the
// canvas. The canvas is hidden while its target is behind the camera, gone, or there is no camera.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas;

class WorldPanel : public Component {
public:
    SceneObject* Target() const { return _target.Get(); }
    void Target(SceneObject* target) { _target = target; }
    Vec3 WorldOffset() const { return _worldOffset; }
    void WorldOffset(Vec3 offset) { _worldOffset = offset; }
    Vec2 ScreenOffset() const { return _screenOffset; }
    void ScreenOffset(Vec2 offset) { _screenOffset = offset; }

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
};

}  // namespace engine
