#pragma once
// What the movement asks of the character's animator: the walking speed, 0 while standing.
// The player's animator implements it.
namespace Hatchvale {

class IMovementAnimator {
public:
    virtual ~IMovementAnimator() = default;
    virtual void SetSpeed(float speed) = 0;
};

}  // namespace Hatchvale
