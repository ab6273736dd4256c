#pragma once
// Pops the reward screen's elements one after another: all hidden, then the first at once and
// each next one `_duration` seconds later.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Hatchvale {

class RectTransformScalePopup;
class Vector3AnimationSettings;

class UI_ScalePopupInOrder : public engine::Component {
public:
    // Stops a running sequence and starts again; `onCompleted` (may be empty) after the last wait.
    void Begin(std::function<void()> onCompleted);
    // Ends a running sequence where it stands, without its completion: the screen has closed.
    void Stop();
    void AddAt(int index, const std::vector<RectTransformScalePopup*>& popups);
    void RemoveAdded();

    const std::vector<RectTransformScalePopup*>& List() const { return _list; }

    // Authored.
    void SetPopups(std::vector<RectTransformScalePopup*> popups) { _popups = std::move(popups); }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetSettings(const Vector3AnimationSettings* settings) { _settings = settings; }

protected:
    void Awake() override { _list = _popups; }

private:
    engine::Routine Co_Animation(std::function<void()> onCompleted);

    std::vector<RectTransformScalePopup*> _popups;
    float _duration = 0.05f;
    const Vector3AnimationSettings* _settings = nullptr;
    std::vector<RectTransformScalePopup*> _list;
    std::vector<RectTransformScalePopup*> _added;
    engine::RoutineHandle _running;
};

}  // namespace Hatchvale
