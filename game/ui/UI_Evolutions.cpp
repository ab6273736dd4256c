#include "game/ui/UI_Evolutions.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/Dragons.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_EvolutionPhase.h"
#include "game/ui/UI_EvolutionsHolder.h"

namespace Hatchvale {

// The pets wait for this screen to close, and know it only by what the dragons ask of it.
void UI_Evolutions::Initialization() { MonoServices::RegisterAs<IEvolutionsScreen>(this); }

Dragons* UI_Evolutions::Registry() {
    if (!_dragons) _dragons = MonoServices::Get<Dragons>();
    return _dragons;
}

void UI_Evolutions::OnEnable() {
    if (_button) _button->OnPressed.Subscribe(this, &UI_Evolutions::Close);
    if (Dragons* dragons = Registry()) {
        dragons->OnNewlyUnlocked.Subscribe(this, &UI_Evolutions::Open);
        _listening = true;
    }
}

void UI_Evolutions::OnDisable() {
    if (_button) _button->OnPressed.Unsubscribe(this, &UI_Evolutions::Close);
    if (_listening) _dragons->OnNewlyUnlocked.Unsubscribe(this, &UI_Evolutions::Open);
    _listening = false;
}

void UI_Evolutions::Init(const std::vector<const DragonEvolutionSettings*>& show) {
    if (!_holder) return;
    _holder->Clear();
    if (Dragons* dragons = Registry()) _holder->Add(dragons->Graph(), show);
}

void UI_Evolutions::Open(Dragon& dragon) {
    if (_audio)
        if (Audio* sound = _audio->Get<Audio>(PoolCopy::Active)) sound->Play();
    if (_visuals) _visuals->SetActive(true);
    if (!_holder) return;
    // The record raises its unlock before it flags itself, so a kind never unlocked before still
    // reads as locked here: only that first time does its slot animate.
    if (UI_EvolutionPhase* slot = _holder->Get(dragon))
        if (!dragon.Unlocked()) slot->UnlockAnimation();
}

void UI_Evolutions::Close() {
    OnEnded.Raise();
    if (_visuals) _visuals->SetActive(false);
}

bool UI_Evolutions::Showing() const { return _visuals && _visuals->ActiveInHierarchy(); }

}  // namespace Hatchvale
