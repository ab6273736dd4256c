/*
 * Goes through the skins of one asset folder and picks the mesh maker by slot: player skins go to
 * one, any other slot to the dragons' maker.
 */
#include "content/looks/SkinLooks.h"

#include "engine/assets/AssetLibrary.h"
#include "game/dragons/Skins.h"

namespace Hatchvale::Content {

void MakeSkinLooks(engine::LookLibrary& library, const engine::AssetLibrary& assets) {
    if (!assets.HasFolder(Skins::FOLDER)) return;
    for (const Skin* skin : assets.Folder<Skin>(Skins::FOLDER)) {
        if (skin->Slot() == SkinSlot::Player)
            MakePlayerSkinMesh(library, *skin);
        else
            MakeDragonSkinMeshes(library, *skin);
    }
}

}  // namespace Hatchvale::Content
