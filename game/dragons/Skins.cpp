#include "game/dragons/Skins.h"

namespace Hatchvale {

void Skins::Initialization() {
    _database.emplace(FOLDER);
    _skins.clear();
    // The library owns its assets as objects it made itself; a skin's flags are its run-time
    // state, kept on the asset for the whole run.
    for (const Skin* skin : _database->Data) _skins.push_back(const_cast<Skin*>(skin));
    Init();
}

void Skins::Init() {
    for (Skin* skin : _skins) skin->Initialize();
}

Skin* Skins::Worn(SkinSlot slot) const {
    for (Skin* skin : _skins)
        if (skin->Slot() == slot && skin->Equiped() && skin->Unlocked()) return skin;
    return nullptr;
}

void Skins::Wear(Skin& skin) {
    for (Skin* other : _skins)
        if (other != &skin && other->Slot() == skin.Slot()) other->TakeOff();
    if (skin.Equipable()) skin.Equip();
    OnChanged.Raise();
}

void Skins::TakeOff(SkinSlot slot) {
    for (Skin* skin : _skins)
        if (skin->Slot() == slot) skin->TakeOff();
    OnChanged.Raise();
}

void Skins::Save() {
    for (Skin* skin : _skins) skin->Save();
}

void Skins::Load() {
    for (Skin* skin : _skins) skin->Load();
}

}  // namespace Hatchvale
