#pragma once
// The price tag over something being bought: the purchase's count (or what is left of it) out of
// its requirement, with a pulse at every payment. Tags are pooled and follow one purchase at a
// time; a purchase may be dropped before its tag, so the tag holds it weakly.
#include <memory>

#include "game/core/Poolable.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Hatchvale {

class IAcquirable;
class UI_BuyAnimation;
class UI_IntLabel;

class UI_Buy : public Poolable {
public:
    UI_Buy() = default;

    // Follows `acquirable` from now on, and shows it at once.
    void Initialize(const std::shared_ptr<IAcquirable>& acquirable);
    void Show();
    void Hide();
    // Where paid resources fly to.
    engine::Transform* Icon() const { return _icon; }
    bool Showing() const;

    // Authored.
    void SetLabel(UI_IntLabel* label) { _label = label; }
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetIcon(engine::Transform* icon) { _icon = icon; }
    void SetAnimation(UI_BuyAnimation* animation) { _animation = animation; }
    void SetLookAt(bool lookAt) { _lookAt = lookAt; }

    // Keeps the tag turned towards the camera, or straight, as authored.
    void LateUpdate() override;

protected:
    void OnDestroy() override;

private:
    void Set(IAcquirable& acquirable);
    void StopFollowing();

    UI_IntLabel* _label = nullptr;
    engine::SceneObject* _visuals = nullptr;
    engine::Transform* _icon = nullptr;
    UI_BuyAnimation* _animation = nullptr;
    bool _lookAt = false;
    std::weak_ptr<IAcquirable> _acquirable;
};

}  // namespace Hatchvale
