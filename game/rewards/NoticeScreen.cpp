/*
 * Shows and hides one screen object and lets its button hide it. The object's own active flag is
 * the sole record of whether the notice is up, so a subclass shows it by activating _visuals
 * directly.
 */
#include "game/rewards/NoticeScreen.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale {

void NoticeScreen::SetVisuals(engine::SceneObject* visuals) {
    _visuals = visuals;
    if (_visuals) _visuals->SetActive(false);  // shown only while it has news
}

void NoticeScreen::OnEnable() {
    if (_button) _button->OnPressed.Subscribe(this, &NoticeScreen::Dismiss);
}

void NoticeScreen::OnDisable() {
    if (_button) _button->OnPressed.Unsubscribe(this, &NoticeScreen::Dismiss);
}

bool NoticeScreen::Showing() const { return _visuals && _visuals->ActiveSelf(); }

void NoticeScreen::Dismiss() {
    if (_visuals) _visuals->SetActive(false);
}

}  // namespace Hatchvale
