/*
 * Rerolls two animator parameters whenever the graph enters one of the listed states. Enabling the
 * component subscribes to the animator's state signal and disabling it unsubscribes; replacing the
 * animator while enabled moves the subscription over.
 */
#include "game/dragons/Behaviour_random.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Hatchvale {

void Behaviour_random::SetAnimator(engine::Animator* animator) {
    _animator = animator;
    // Given after it was enabled (added at run time), it listens from now on.
    if (IsActiveAndEnabled()) Listen();
}

void Behaviour_random::Listen() {
    // Drops the earlier subscription first, so repeated calls never leave two handlers that would
    // roll twice per entry.
    OnDisable();
    if (!_animator) return;
    // Remembered apart from _animator, because SetAnimator overwrites that one before the old
    // graph has been unsubscribed.
    _subscribed = _animator;
    _subscribed->OnStateEntered.Subscribe(this, &Behaviour_random::Entered);
}

void Behaviour_random::OnEnable() { Listen(); }

void Behaviour_random::OnDisable() {
    if (!_subscribed) return;
    _subscribed->OnStateEntered.Unsubscribe(this, &Behaviour_random::Entered);
    _subscribed = nullptr;
}

void Behaviour_random::Entered(const std::string& state) {
    if (std::find(_states.begin(), _states.end(), state) == _states.end()) return;
    engine::Random& random = _random ? *_random : engine::Random::Main();
    _subscribed->SetFloat(float_name, random.Range(0.f, 1.f));
    _subscribed->SetFloat(pause_name, random.Range(0.5f, 1.f));
}

}  // namespace Hatchvale
