#pragma once
// What the small and the grown stage of a pet share: the kind, the parts that move, animate and
// sound it, its store, and the machine of its behaviour's states that the stage's Initialize makes.
#include <memory>

#include "engine/scene/Component.h"

namespace Hatchvale {

class Audio;
class Dragon;
class DragonAnimator;
class DragonType;
class Followable;
class IStateMachine;
class Mover;
class Nest;
class ResourceAccumulator;
class StateMachine;

class DragonStage : public engine::Component {
public:
    DragonStage();
    ~DragonStage() override;

    void Tick();
    // One more dragon of this kind raised.
    void Unlock();
    Dragon* Get() const;
    void PlaySound();

    const DragonType* Type() const { return _type; }
    ResourceAccumulator* Accumulator() const { return _accumulator.get(); }
    // Null before Initialize.
    IStateMachine* States() const;
    Followable* GetFollowable() const { return _followable; }

    // Authored.
    void SetType(const DragonType* type) { _type = type; }
    void SetAnimator(DragonAnimator* animator) { _animator = animator; }
    void SetMover(Mover* mover) { _mover = mover; }
    void SetFollowable(Followable* followable) { _followable = followable; }
    void SetAudio(Audio* audio) { _audio = audio; }

protected:
    // Hands the store to the nest and begins the machine; false before Initialize.
    bool BeginStates();

    const DragonType* _type = nullptr;
    DragonAnimator* _animator = nullptr;
    Mover* _mover = nullptr;
    Followable* _followable = nullptr;
    Audio* _audio = nullptr;
    Nest* _nest = nullptr;

    std::unique_ptr<ResourceAccumulator> _accumulator;
    std::unique_ptr<StateMachine> _states;
};

}  // namespace Hatchvale
