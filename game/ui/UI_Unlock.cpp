/*
 * Shows a dragon's locked or unlocked look and plays the change between them. Initialize and each
 * enabling take the look from the dragon's state. UnlockAnimation starts from the locked look
 * instead and runs the percentage animation, whose updates go through Set to the scale setter and
 * whose end callback calls Unlock. That callback is given in Initialize, which therefore has to
 * come first.
 */
#include "game/ui/UI_Unlock.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/dragons/Dragon.h"

namespace Hatchvale {

void UI_Unlock::Initialize(Hatchvale::Dragon& dragon) {
    _dragon = &dragon;
    if (_percentage) _percentage->Initialize(_durationCurve, [this] { Unlock(); });
    if (_setter) _setter->Initialize(_fromTo);
    if (dragon.IsUnlocked())
        Unlock();
    else
        Lock();
}

void UI_Unlock::Lock() {
    if (_locked) _locked->SetActive(true);
    if (_unlocked) _unlocked->SetActive(false);
}

void UI_Unlock::Unlock() {
    if (_locked) _locked->SetActive(false);
    if (_unlocked) _unlocked->SetActive(true);
}

bool UI_Unlock::ShowsUnlocked() const { return _unlocked && _unlocked->ActiveSelf(); }

bool UI_Unlock::Animating() const { return _percentage && _percentage->Playing(); }

void UI_Unlock::Set(float percentage) {
    if (_setter) _setter->Set(percentage);
}

void UI_Unlock::Reset() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
}

void UI_Unlock::OnEnable() {
    GetTransform().LocalScale({1, 1, 1});
    if (_percentage && !_subscribed) {
        _percentage->OnPercentageUpdated.Subscribe(this, &UI_Unlock::Set);
        _subscribed = true;
    }
    // With no dragon bound yet the look is left alone, and Initialize chooses it later.
    if (_dragon) {
        if (_dragon->IsUnlocked())
            Unlock();
        else
            Lock();
    }
}

void UI_Unlock::OnDisable() {
    if (_subscribed) _percentage->OnPercentageUpdated.Unsubscribe(this, &UI_Unlock::Set);
    _subscribed = false;
}

void UI_Unlock::OnDestroy() {
    // The _subscribed flag makes a second OnDisable do nothing, so an object disabled before it is
    // destroyed unsubscribes just once.
    OnDisable();
    Poolable::OnDestroy();
}

void UI_Unlock::UnlockAnimation() {
    // Puts the locked look back even if the dragon already counts as unlocked, so the change shows
    // when the run ends.
    Lock();
    if (!_percentage) {
        Unlock();
        return;
    }
    _percentage->Animate();
}

}  // namespace Hatchvale
