/*
 * Ties the overlay's visibility to the game's time: opening pauses and closing resumes, even when
 * no visuals are set.
 */
#include "game/ui/UI_Settings.h"

#include "engine/scene/SceneObject.h"
#include "game/core/TimeScaler.h"

namespace Hatchvale {

void UI_Settings::Open() {
    TimeScaler::Pause();
    if (_visuals) _visuals->SetActive(true);
}

void UI_Settings::Close() {
    TimeScaler::Resume();
    if (_visuals) _visuals->SetActive(false);
}

bool UI_Settings::IsOpen() const { return _visuals && _visuals->ActiveSelf(); }

}  // namespace Hatchvale
