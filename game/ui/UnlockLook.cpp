/*
 * Switches a dragon slot between two scene objects, one per look, and passes an animation's
 * percentage on to a scale setter. Follow connects the two through Set, and StopFollowing parts
 * them.
 */
#include "game/ui/UnlockLook.h"

#include "engine/scene/SceneObject.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/dragons/Dragon.h"

namespace Hatchvale {

void UnlockLook::Initialize() {
    if (_setter) _setter->Initialize(_fromTo);
}

void UnlockLook::Lock() {
    if (_locked) _locked->SetActive(true);
    if (_unlocked) _unlocked->SetActive(false);
}

void UnlockLook::Unlock() {
    if (_locked) _locked->SetActive(false);
    if (_unlocked) _unlocked->SetActive(true);
}

void UnlockLook::Show(const Dragon& dragon) {
    if (dragon.IsUnlocked())
        Unlock();
    else
        Lock();
}

bool UnlockLook::ShowsUnlocked() const { return _unlocked && _unlocked->ActiveSelf(); }

bool UnlockLook::Animating() const { return _percentage && _percentage->Playing(); }

void UnlockLook::Follow() {
    if (!_percentage || _following) return;
    _percentage->OnPercentageUpdated.Subscribe(this, &UnlockLook::Set);
    _following = true;
}

void UnlockLook::StopFollowing() {
    // _following is true only after Follow found an animation, so _percentage gets no null check
    // here; it must not be set to null in between.
    if (_following) _percentage->OnPercentageUpdated.Unsubscribe(this, &UnlockLook::Set);
    _following = false;
}

void UnlockLook::Set(float percentage) {
    if (_setter) _setter->Set(percentage);
}

}  // namespace Hatchvale
