/*
 * Shows or hides the steering hint from three inputs: the saved flag, a tap or land purchase, and
 * panels overlapping the caption. Dismissal is final for the component's life, while being covered
 * is judged afresh each frame in LateUpdate. Only a purchase sets the saved flag.
 */
#include "game/flow/UI_JoystickTutorial.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/UI_Title.h"
#include "game/map/LandLockedState.h"
#include "game/player/Device.h"

namespace Hatchvale {

void UI_JoystickTutorial::Awake() {
    _done = _persistence.Load();
    if (_done) Hide();
    _onDeleted.Listen([this] {
        // Written back only once learned, so a wipe before the first purchase leaves the flag at
        // its default.
        if (_done) _persistence.Save(true);
    });
}

void UI_JoystickTutorial::OnEnable() { LandLockedState::OnBought.Subscribe(this, &UI_JoystickTutorial::Learned); }

void UI_JoystickTutorial::OnDisable() { LandLockedState::OnBought.Unsubscribe(this, &UI_JoystickTutorial::Learned); }

void UI_JoystickTutorial::OnDestroy() { _onDeleted.Stop(); }

void UI_JoystickTutorial::Learned() {
    Hide();
    // Later purchases stop here and cause no further saves.
    if (_done) return;
    _done = true;
    _persistence.Save(true);
}

void UI_JoystickTutorial::Hide() {
    // Set apart from the visuals' active state, so LateUpdate cannot bring a dismissed hint back.
    _dismissed = true;
    if (_visuals) _visuals->SetActive(false);
}

bool UI_JoystickTutorial::Covered() const {
    if (!_caption) return false;
    const engine::Rect caption = _caption->WorldRect();
    for (engine::PanelFit* panel : engine::PanelFit::All()) {
        auto* rect = panel->GetComponent<engine::RectTransform>();
        if (!rect || !panel->Object().ActiveInHierarchy()) continue;
        const engine::Rect shown = rect->WorldRect();
        // The comparison is strict, so touching edges do not count: a caption spanning 100 to 300
        // and a panel starting at 300 give 300 > 300, false.
        if (std::min(caption.x + caption.width, shown.x + shown.width) > std::max(caption.x, shown.x) &&
            std::min(caption.y + caption.height, shown.y + shown.height) > std::max(caption.y, shown.y))
            return true;
    }
    return false;
}

void UI_JoystickTutorial::Update() {
    if (_dismissed) return;
    // The touch that takes the title away is not the player's first step.
    if (const UI_Title* title = UI_Title::Current(); title && title->Showing()) return;
    if (Device::Pointer().Tapped()) Hide();
}

// After the frame's updates, so a panel opened by one of them is seen on the frame it opens.
void UI_JoystickTutorial::LateUpdate() {
    if (_dismissed || !_visuals) return;
    if (const bool show = !Covered(); _visuals->ActiveSelf() != show) _visuals->SetActive(show);
}

}  // namespace Hatchvale
