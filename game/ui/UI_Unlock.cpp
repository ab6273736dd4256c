/*
 * Drives an UnlockLook as a pooled cell for one dragon kind. Initialize comes before
 * UnlockAnimation, because it gives the percentage animation the callback that ends in the
 * unlocked look.
 */
#include "game/ui/UI_Unlock.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/PercentageAnimation.h"
#include "game/dragons/Dragon.h"

namespace Hatchvale {

void UI_Unlock::Initialize(Hatchvale::Dragon& dragon) {
    _dragon = &dragon;
    if (PercentageAnimation* percentage = _look.Percentage())
        percentage->Initialize(_look.Curve(), [this] { _look.Unlock(); });
    _look.Initialize();
    _look.Show(dragon);
}

void UI_Unlock::Reset() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
}

void UI_Unlock::OnEnable() {
    // A cell put away mid-animation may still be partly scaled.
    GetTransform().LocalScale({1, 1, 1});
    _look.Follow();
    if (_dragon) _look.Show(*_dragon);
}

void UI_Unlock::OnDisable() { _look.StopFollowing(); }

void UI_Unlock::OnDestroy() {
    OnDisable();
    Poolable::OnDestroy();
}

void UI_Unlock::UnlockAnimation() {
    _look.Lock();
    // With no percentage animation no callback would come, so the cell unlocks at once instead of
    // staying locked.
    if (PercentageAnimation* percentage = _look.Percentage())
        percentage->Animate();
    else
        _look.Unlock();
}

}  // namespace Hatchvale
