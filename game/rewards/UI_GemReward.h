#pragma once
// The reward screen's element for a chest of gems: closed until its reward is claimed, open
// afterwards (also when prepared again or after a restart). A tap with a key spends it, opens the
// chest at once and reveals the amount a moment later; without a key it only plays the locked
// sound and the "locked" animation.
#include <functional>

#include "engine/core/Signal.h"
#include "game/rewards/UI_Reward.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class Audio;
class GemReward;
class UI_Button;
class WaitTime;

class UI_GemReward : public UI_Reward {
public:
    static constexpr const char* LOCKED_TRIGGER = "locked";
    static constexpr const char* OPEN_TRIGGER = "open";

    // Raised at the reveal.
    engine::Signal<> OnRewardDisplayed;
    // Raised by Prepare with the screen.
    engine::Signal<UI_Rewards&> OnPrepared;

    void Place(engine::RectTransform& target) override;
    void Prepare(UI_Rewards& rewards, Reward& reward, bool startOpened, std::function<void()> onKeyUsed) override;

    const GemReward* Shown() const { return _reward; }
    bool StartOpened() const { return _startOpened; }
    UI_Button* Button() const { return _button; }

    // Authored.
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    void SetText(engine::Text* text) { _text = text; }
    void SetRewardObject(engine::SceneObject* object) { _rewardObject = object; }
    void SetChestObject(engine::SceneObject* object) { _chestObject = object; }
    void SetButton(UI_Button* button) { _button = button; }
    void SetWait(WaitTime* wait) { _wait = wait; }
    void SetSounds(Audio* locked, Audio* unlocked, Audio* claim) {
        _locked = locked;
        _unlocked = unlocked;
        _claim = claim;
    }
    void SetAmountToWait(float seconds) { _amountToWait = seconds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();
    void Unlock();
    void Activate();
    void Fire(const char* trigger);
    static void Play(Audio* sound);

    engine::Animator* _animator = nullptr;
    engine::Text* _text = nullptr;
    engine::SceneObject* _rewardObject = nullptr;
    engine::SceneObject* _chestObject = nullptr;
    UI_Button* _button = nullptr;
    WaitTime* _wait = nullptr;
    Audio* _locked = nullptr;
    Audio* _unlocked = nullptr;
    Audio* _claim = nullptr;
    float _amountToWait = 0.5f;

    std::function<void()> _onKeyUsed;
    UI_Rewards* _screen = nullptr;  // the screen it was last prepared for
    GemReward* _reward = nullptr;
    bool _startOpened = false;
};

}  // namespace Hatchvale
