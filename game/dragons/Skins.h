#pragma once
// The skins found in their asset folder, each with its saved flags ready from set-up on, and which
// one is worn in each slot. Wearing a skin takes the other skins of its slot off, so a slot shows
// one look at a time.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/core/MonoService.h"
#include "game/dragons/Skin.h"
#include "game/persistence/ResourcesDatabase.h"

namespace Hatchvale {

class Skins : public MonoService {
public:
    static constexpr const char* FOLDER = "Skins";

    void Init();
    void Save();
    void Load();

    // In the folder's order.
    const std::vector<Skin*>& Current() const { return _skins; }

    // The skin worn in `slot`, or null for the game's own look. Should a save hold two worn in
    // one slot, the first in the folder's order shows.
    Skin* Worn(SkinSlot slot) const;
    // Puts `skin` on (it must be unlocked) and takes the others of its slot off.
    void Wear(Skin& skin);
    // Back to the game's own look in `slot`.
    void TakeOff(SkinSlot slot);
    // Whoever bought a skin says so, so the screens show it at once.
    void Bought() { OnChanged.Raise(); }

    // Raised after a skin is bought, put on or taken off.
    engine::Signal<> OnChanged;

protected:
    void Initialization() override;

private:
    std::optional<ResourcesDatabase<Skin>> _database;
    std::vector<Skin*> _skins;
};

}  // namespace Hatchvale
