#pragma once
// A pooled screen element that shows one reward in a slot of the reward screen.
#include <functional>

#include "game/core/Poolable.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class Reward;
class UI_Rewards;

class UI_Reward : public Poolable {
public:
    // Puts the element into `target`, filling it.
    virtual void Place(engine::RectTransform& target) = 0;
    // Shows `reward`; `startOpened` shows it open and deaf to taps. `onKeyUsed` is called after
    // each opening that spent a key (may be empty).
    virtual void Prepare(UI_Rewards& rewards, Reward& reward, bool startOpened, std::function<void()> onKeyUsed) = 0;

protected:
    UI_Reward() = default;
};

}  // namespace Hatchvale
