#pragma once
// What the reward screen offers once the keys are used up: the key counter goes and the next
// button comes, with a sound. "ChestAdSeen" is cleared with every new board and, like the board,
// written back after the end-of-level wipe.
#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesIntPersistence.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Audio;
class Rewards;
class UI_Button;

class UI_KeyUsedProcessor : public engine::Component {
public:
    static constexpr const char* ADD_SEEN_NAME = "ChestAdSeen";

    // Keeps `keys`, `next` and `rewards`; `ad` and `no` belong to the screen's own controls.
    void Initialize(engine::SceneObject* keys, UI_Button* next, UI_Button* ad, UI_Button* no, Rewards* rewards);
    // After every opened chest: with no key left, plays the sound, hides the key counter and shows
    // the next button. With keys left it does nothing.
    void Handle();

    bool AdSeen() const { return _adSeen; }

    // Authored.
    void SetAdSeenSound(Audio* sound) { _adSeenSound = sound; }

protected:
    void OnDestroy() override;

private:
    void Reset();

    Audio* _adSeenSound = nullptr;
    engine::SceneObject* _keys = nullptr;
    UI_Button* _nextButton = nullptr;
    Rewards* _rewards = nullptr;
    engine::Ref<Rewards> _rewardsAlive;  // the board may be torn down first
    bool _adSeen = false;
    std::optional<PreferencesIntPersistence> _persistence;
    engine::SignalToken _token{};
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
