/*
 * Runs the pop-in as one routine over _list, the working copy of the authored popups. A sequence
 * cut short by Begin or Stop never calls its completion. AddAt records its insertions in _added so
 * RemoveAdded can take them out again.
 */
#include "game/rewards/UI_ScalePopupInOrder.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/animation/RectTransformScalePopup.h"
#include "game/animation/Vector3AnimationSettings.h"

namespace Hatchvale {

void UI_ScalePopupInOrder::Begin(std::function<void()> onCompleted) {
    StopRoutine(_running);
    _running = StartRoutine(Co_Animation(std::move(onCompleted)));
}

void UI_ScalePopupInOrder::Stop() {
    StopRoutine(_running);
    _running = {};
}

engine::Routine UI_ScalePopupInOrder::Co_Animation(std::function<void()> onCompleted) {
    for (RectTransformScalePopup* popup : _list)
        if (popup) popup->Object().SetActive(false);
    // Indexed because AddAt or RemoveAdded may change the list during a wait, which could
    // invalidate an iterator.
    for (std::size_t i = 0; i < _list.size(); ++i) {
        RectTransformScalePopup* popup = _list[i];
        if (popup && popup->ShouldPop()) {
            popup->Object().SetActive(true);
            if (_settings) popup->Begin(*_settings, {});
        }
        // An entry that is null or doesn't pop still takes its wait: four entries at 0.05 s
        // complete after about 0.2 s.
        co_await engine::Wait::Seconds(_duration);
    }
    // Cleared first, so a completion that calls Begin doesn't stop the routine it is running in.
    _running = {};
    if (onCompleted) onCompleted();
}

void UI_ScalePopupInOrder::AddAt(int index, const std::vector<RectTransformScalePopup*>& popups) {
    // In a list of three, index 9 appends and -2 inserts at the front.
    auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_list.size())));
    _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(at), popups.begin(), popups.end());
    _added.insert(_added.end(), popups.begin(), popups.end());
}

void UI_ScalePopupInOrder::RemoveAdded() {
    for (RectTransformScalePopup* popup : _added) {
        auto found = std::find(_list.begin(), _list.end(), popup);
        if (found != _list.end()) _list.erase(found);
    }
    _added.clear();
}

}  // namespace Hatchvale
