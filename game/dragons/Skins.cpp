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

void Skins::Save() {
    for (Skin* skin : _skins) skin->Save();
}

void Skins::Load() {
    for (Skin* skin : _skins) skin->Load();
}

}  // namespace Hatchvale
