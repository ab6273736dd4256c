#pragma once
// A cosmetic variant bought with gems. The asset names it, prices it and says what it changes: the
// player's character (the colours of shirt, trousers and hair, and what the character wears) or
// the colours of every dragon the player raises, baby and adult, of whatever kind (each level has
// its own kinds, so a colouring of one kind would go unseen on most levels). At run time it
// remembers whether it is unlocked and equipped. It writes both flags again after the
// end-of-level wipe of the store, like the gems it was bought with, so a restart keeps what the
// player paid for.
#include <optional>
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Math.h"
#include "game/core/AssetBounds.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesBoolPersistence.h"

namespace Hatchvale {

// Which part of the game a skin dresses; one skin at a time is worn in each.
enum class SkinSlot { Player, Dragons };

// What the character wears besides its clothes.
enum class SkinWorn { Pack, Hat, Cape, Crown, Backpack };

// A player skin's look.
struct PlayerLook {
    engine::Rgba Shirt{0.24f, 0.55f, 0.88f, 1};
    engine::Rgba Trousers{0.3f, 0.27f, 0.42f, 1};
    engine::Rgba Hair{0.42f, 0.26f, 0.14f, 1};
    engine::Rgba Item{0.72f, 0.46f, 0.2f, 1};  // the worn thing's own colour
    SkinWorn Worn = SkinWorn::Pack;

    template <class V>
    void Fields(V& v) {
        v.Optional("Shirt", Shirt);
        v.Optional("Trousers", Trousers);
        v.Optional("Hair", Hair);
        v.Optional("Item", Item);
        v.OptionalEnum("Worn", Worn,
                       {{"Pack", SkinWorn::Pack},
                        {"Hat", SkinWorn::Hat},
                        {"Cape", SkinWorn::Cape},
                        {"Crown", SkinWorn::Crown},
                        {"Backpack", SkinWorn::Backpack}});
    }
};

// A dragon colouring: every dragon's body, belly, wings and horns. The crest keeps the colour of
// the dragon's element, so the kinds still tell apart.
struct DragonColouring {
    engine::Rgba Body{1, 1, 1, 1};
    engine::Rgba Belly{1, 1, 1, 1};
    engine::Rgba Wing{1, 1, 1, 1};
    engine::Rgba Horn{1, 1, 1, 1};

    template <class V>
    void Fields(V& v) {
        v("Body", Body);
        v("Belly", Belly);
        v("Wing", Wing);
        v("Horn", Horn);
    }
};

class Skin : public engine::DataAsset {
public:
    static constexpr const char* UNLOCKED_PREFIX = "Unlocked_Skin-";
    static constexpr const char* EQUIPED_PREFIX = "Equiped_Skin-";

    // Makes both saved flags and reads them.
    void Initialize();
    void Load();
    void Save();

    bool Unlockable() const;
    // Spends no gems: the buyer does.
    void Unlock();
    bool Equipable() const { return _unlocked && !_equiped; }
    // Other skins keep their flags.
    void Equip();
    // No longer worn; the flag is saved. Nothing happens when it is not worn.
    void TakeOff();

    bool Unlocked() const { return _unlocked; }
    bool Equiped() const { return _equiped; }
    const std::string& SkinName() const { return _name; }
    int Cost() const { return _cost; }
    SkinSlot Slot() const { return _slot; }
    const PlayerLook& Player() const { return _player; }
    const DragonColouring& Dragons() const { return _dragons; }
    // What it says on the wardrobe's card, under the name.
    const std::string& Caption() const { return _caption; }

    // The mesh a renderer of the look `base` ("Player", a dragon kind's name) draws while `skin`
    // is worn; `base` itself without a skin. The content makes one mesh per skin and base.
    static std::string LookName(const std::string& base, const Skin* skin) {
        return skin ? base + "@" + skin->_name : base;
    }

    template <class V>
    void Fields(V& v) {
        v.KeyName("Name", _name);
        v("Cost", _cost, engine::Range{0, AssetBounds::MAX_PRICE});
        v.OptionalEnum("Slot", _slot, {{"Player", SkinSlot::Player}, {"Dragons", SkinSlot::Dragons}});
        v.Optional("Caption", _caption);
        if (_slot == SkinSlot::Player)
            v.Optional("Player", _player);
        else
            v("Dragons", _dragons);
    }

protected:
    void Unlocked(bool unlocked) { _unlocked = unlocked; }
    void Equiped(bool equiped) { _equiped = equiped; }

private:
    std::string _name;
    int _cost = 0;
    SkinSlot _slot = SkinSlot::Player;
    std::string _caption;
    PlayerLook _player;
    DragonColouring _dragons;
    bool _unlocked = false;
    bool _equiped = false;
    std::optional<PreferencesBoolPersistence> _unlockedPersistence;
    std::optional<PreferencesBoolPersistence> _equipedPersistence;
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
