#pragma once
// The evolutions screen: the level's evolution lines, baby and adult side by side. It pops up over
// the game whenever a dragon is obtained, the kind's slot playing its unlock animation the first
// time that kind is ever unlocked, and stays until the player presses its close button.
#include <vector>

#include "engine/core/Signal.h"
#include "game/core/MonoService.h"
#include "game/dragons/IEvolutionsScreen.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Audio;
class Dragon;
class DragonEvolutionSettings;
class Dragons;
class UI_Button;
class UI_EvolutionsHolder;

class UI_Evolutions : public MonoService, public IEvolutionsScreen {
public:
    // Raised when the player closes the screen; the pet gives the player control back on it.
    engine::Signal<> OnEnded;
    engine::Signal<>& Ended() override { return OnEnded; }

    // Rebuilds the list from the level's evolution lines.
    void Init(const std::vector<const DragonEvolutionSettings*>& show);
    void Open(Dragon& dragon);
    void Close();
    bool Showing() const;

    // Authored.
    void SetHolder(UI_EvolutionsHolder* holder) { _holder = holder; }
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetButton(UI_Button* button) { _button = button; }
    void SetAudio(Audio* audio) { _audio = audio; }
    UI_EvolutionsHolder* Holder() const { return _holder; }
    UI_Button* Button() const { return _button; }

protected:
    void Initialization() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Dragons* Registry();

    UI_EvolutionsHolder* _holder = nullptr;
    engine::SceneObject* _visuals = nullptr;
    UI_Button* _button = nullptr;
    Audio* _audio = nullptr;
    Dragons* _dragons = nullptr;
    bool _listening = false;
};

}  // namespace Hatchvale
