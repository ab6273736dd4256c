#pragma once
// One line of a nest's production panel: the pile of one resource. A pile that waits for the
// player shows "current/max" and sends up a gain label each time it grows; passive income just
// shows what it pays per period.
#include <string>

#include "game/animation/Vector3FromTo.h"
#include "game/core/Poolable.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Hatchvale {

class CurrentAccumulation;
class UI_ResourceGain;

class UI_CurrentAccumulation : public Poolable {
public:
    UI_CurrentAccumulation() = default;

    // Follows `accumulation` from now on (and stops following the previous one).
    void Initialize(float every, CurrentAccumulation& accumulation);
    void UpdateGainText();
    void UpdateText();
    // Fills its parent.
    void Reset();
    float Every() const { return _every; }

    // Authored.
    void SetText(engine::Text* text) { _text = text; }
    void SetGain(UI_ResourceGain* gain) { _gain = gain; }
    void SetHolder(engine::RectTransform* holder) { _holder = holder; }
    void SetFromTo(const Vector3FromTo* fromTo) { _fromTo = fromTo; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopFollowing();

    engine::Text* _text = nullptr;
    UI_ResourceGain* _gain = nullptr;
    engine::RectTransform* _holder = nullptr;
    const Vector3FromTo* _fromTo = nullptr;
    // The line's own copy of the path: the gain label points its end to the left on it.
    Vector3FromTo _useFromTo;
    CurrentAccumulation* _accumulation = nullptr;
    float _every = 0;
    std::string _value;
};

}  // namespace Hatchvale
