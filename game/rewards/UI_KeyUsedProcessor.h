#pragma once
// What the reward screen offers once the keys are used up: the key counter goes and the next
// button comes, with a sound. Once per board, when a chest is still closed and the gems cover it,
// the offer of one more key for gems comes first (the game shows no advertisements: the offer's
// two buttons buy the key or decline it); "ChestAdSeen" records that this board's offer was
// shown. It is cleared with every new board and, like the board, written back after the
// end-of-level wipe.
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
    static constexpr int KEY_PRICE = 40;  // gems for the offer's key

    // Keeps the screen's key display, its next button, the offer's buy and decline buttons (`ad`
    // and `no`) and the board.
    void Initialize(engine::SceneObject* keys, UI_Button* next, UI_Button* ad, UI_Button* no, Rewards* rewards);
    // After every opened chest: with no key left, plays the sound and either makes this board's
    // one offer of a key for gems or hides the key counter and shows the next button. With keys
    // left it does nothing.
    void Handle();

    bool AdSeen() const { return _adSeen; }
    // The offer is up.
    bool Offering() const;
    // The offer's two answers, wired to its buttons by the screen's content: buy the key (the key
    // counter comes back) or go on without it.
    void Accept();
    void Decline();

    // Authored.
    void SetAdSeenSound(Audio* sound) { _adSeenSound = sound; }

protected:
    void OnDestroy() override;

private:
    void Reset();
    void Next();
    bool ClosedChestLeft() const;

    Audio* _adSeenSound = nullptr;
    engine::SceneObject* _keys = nullptr;
    UI_Button* _nextButton = nullptr;
    UI_Button* _ad = nullptr;
    UI_Button* _no = nullptr;
    Rewards* _rewards = nullptr;
    engine::Ref<Rewards> _rewardsAlive;  // the board may be torn down first
    bool _adSeen = false;
    std::optional<PreferencesIntPersistence> _persistence;
    engine::SignalToken _token{};
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
