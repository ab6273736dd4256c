#pragma once
// A cosmetic variant bought with gems. The asset names it and prices it; at run time it remembers
// whether it is unlocked and equipped. It writes both flags again after the end-of-level wipe of
// the store, like the gems it was bought with, so a restart keeps what the player paid for.
#include <optional>
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "game/core/AssetBounds.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesBoolPersistence.h"

namespace Hatchvale {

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

    bool Unlocked() const { return _unlocked; }
    bool Equiped() const { return _equiped; }
    const std::string& SkinName() const { return _name; }
    int Cost() const { return _cost; }

    template <class V>
    void Fields(V& v) {
        v.KeyName("Name", _name);
        v("Cost", _cost, engine::Range{0, AssetBounds::MAX_PRICE});
    }

protected:
    void Unlocked(bool unlocked) { _unlocked = unlocked; }
    void Equiped(bool equiped) { _equiped = equiped; }

private:
    std::string _name;
    int _cost = 0;
    bool _unlocked = false;
    bool _equiped = false;
    std::optional<PreferencesBoolPersistence> _unlockedPersistence;
    std::optional<PreferencesBoolPersistence> _equipedPersistence;
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
