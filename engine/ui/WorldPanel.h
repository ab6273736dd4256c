#pragma once
// Keeps a world-space canvas at the screen position of a scene object, as seen by the main camera,
// after everything has moved in the frame. The offset in world units is added before projecting
// (above a land's centre), the one in canvas units after (half a panel up), so it scales with the
// canvas. The canvas is hidden while its target is behind the camera, gone, or there is no camera.
//
// A panel that stays on screen is pushed in from the edges of the screen's safe area so that all
// of its rectangle shows (with a margin, in canvas units). A panel that keeps clear (every one
// that stays on screen does) fades out as it comes within `fade` canvas units of a ScreenKeepOut
// area, reaching nothing where it would overlap one; it moves up or down off what a WorldKeepOut
// marks (the player), and hides while it cannot. Of panels that keep clear and overlap each
// other, the one nearer the player's character (the first WorldKeepOut; the camera when there is
// none) shows and the others fade out until they are clear again (Separate); a pinned panel (the
// tag of a purchase being paid) always shows and never yields.
//
// A map holds thousands of panels, and in most frames nothing they depend on moves: a panel
// remembers what its last placement read and left, and places itself again only when one of
// those differs, so a still frame costs a few comparisons a panel.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Scene;
class Canvas;
class RectTransform;
class Transform;

class WorldPanel : public Component {
public:
    ~WorldPanel() override;
    SceneObject* Target() const { return _target.Get(); }
    void Target(SceneObject* target) {
        _target = target;
        _placed.valid = false;
    }
    Vec3 WorldOffset() const { return _worldOffset; }
    void WorldOffset(Vec3 offset) {
        _worldOffset = offset;
        _placed.valid = false;
    }
    Vec2 ScreenOffset() const { return _screenOffset; }
    void ScreenOffset(Vec2 offset) {
        _screenOffset = offset;
        _placed.valid = false;
    }
    void StayOnScreen(float margin, float fade) {
        _stayOnScreen = true;
        _margin = margin;
        _fade = fade;
        _placed.valid = false;
    }
    bool StaysOnScreen() const { return _stayOnScreen; }
    void KeepClear(float fade) {
        _keepClear = true;
        _fade = fade;
        _placed.valid = false;
    }
    bool KeepsClear() const { return _keepClear || _stayOnScreen; }
    bool Pinned() const { return _pinned; }
    // A pinned panel steps off counters and buttons instead of fading near them.
    void Pinned(bool pinned) {
        if (pinned == _pinned) return;
        _pinned = pinned;
        _placed.valid = false;
    }

    // The enabled panels, in the order they were enabled.
    static const std::vector<WorldPanel*>& All() { return Registry(); }
    // Fades out, a little each frame, every panel that keeps clear and overlaps a nearer one (see
    // above), and fades back in those that are clear; run once a frame after the late tick.
    static void Separate();
    // What panels keep clear of, measured now into `rects`, in screen pixels: the screen's areas
    // (counters, buttons, captions) first, then, from index `world` on, what the world's
    // keep-outs (the player) cover. The panels themselves measure once a frame, after the late
    // tick has moved the camera; this leaves their measure alone, so it may be called at any time.
    static void MeasureKeepOuts(const Scene& scene, std::vector<Rect>& rects, std::size_t& world);

    // Places the canvas now; also runs at every late tick.
    void Place();
    void LateUpdate() override { Place(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> _target;
    Vec3 _worldOffset{};
    Vec2 _screenOffset{};
    Canvas* _canvas = nullptr;
    bool _stayOnScreen = false;
    bool _keepClear = false;
    bool _pinned = false;
    bool _liftDown = false;  // moved below a world keep-out last time, rather than above it
    float _margin = 0;
    float _fade = 0;
    float _ownAlpha = 1;        // what the keep-out areas leave
    float _separation = 1;      // what the nearer panels leave
    float _depth = 0;           // the target's distance in front of the camera
    float _nearness = 0;        // what the separation sorts by, this frame
    std::uint32_t _listed = 0;  // and where it stood in the list before, for equals
    Rect _box{};                // the rectangle as last placed, in screen pixels
    std::size_t _slot = static_cast<std::size_t>(-1);
    static std::vector<WorldPanel*>& Registry();

    // What the last placement read and left. It stands while its target lives and the main
    // camera is the same; everything else is compared.
    struct Placement {  // in the order they are compared
        bool valid = false;
        bool shown = false;  // false: the target was behind the camera, and only that was set
        bool kept = false;   // kept on screen: the rectangle was measured and the alpha set
        const Camera* camera = nullptr;
        std::uint64_t view = 0;  // the camera's view version
        const Transform* parent = nullptr;
        std::uint64_t parentStamp = 0;  // the transforms' count when this panel's parent chain was read
        std::uint64_t targetStamp = 0;  // the same, when the target's place was read
        float scale = 0;
        Vec3 localPosition{};
        Quat localRotation{};
        Vec3 localScale{};
        std::uint64_t tree = 0;  // the tree version of the parent (or of this object, at a root)
        RectTransform* rect = nullptr;
        Vec2 size{};
        Vec2 pivot{};
        float alpha = 0;
        std::uint64_t keepOuts = 0;  // the keep-out areas' version
        Vec3 targetPosition{};
    };
    Placement _placed;

    // Whether placing now would leave everything as the last placement did.
    bool StillPlaced(const SceneObject& target, const Camera& camera);
    // Pushes the panel inside the screen, moves it off the world keep-outs and fades it near the
    // screen keep-outs.
    void KeepOnScreen(const Camera& camera, float scale);
    // `view` and `read` are the camera's view version and the transforms' count from before the
    // placement wrote anything.
    void Remember(const Camera& camera, std::uint64_t view, std::uint64_t read, Vec3 targetPosition, bool shown);
};

}  // namespace engine
