/*
 * Fills one look library by handing it to each maker in turn, and adds a texture per theme palette
 * on the way.
 */
#include "content/looks/Looks.h"

#include "content/looks/DragonPortraits.h"
#include "content/looks/Meshes.h"
#include "engine/assets/AssetLibrary.h"
#include "content/looks/Palette.h"
#include "content/looks/Poses.h"
#include "content/looks/RewardLooks.h"
#include "content/looks/SkinLooks.h"
#include "content/looks/Sprites.h"

namespace Hatchvale::Content {

void MakeLooks(engine::LookLibrary& library) {
    MakeEnvironmentMeshes(library);
    MakePickupMeshes(library);
    MakePlayerMesh(library);
    MakeDragonMeshes(library);
    MakeExchangerMesh(library);
    MakeDecorationMeshes(library);
    for (const ThemePalette& palette : ThemePalettes())
        library.textures.Add(palette.texture, MakePaletteTexture(palette));
    MakeSprites(library);
    // Has to run after MakeDragonMeshes: each picture is drawn from a mesh looked up in the
    // library by name, and a name not found there is skipped without an error.
    MakeDragonPortraits(library);
    MakeRewardLooks(library);
    MakePoses(library);
    // The skins are data: their looks follow the assets the game plays with, once loaded.
    if (const engine::AssetLibrary* assets = engine::AssetLibrary::Main()) MakeSkinLooks(library, *assets);
}

}  // namespace Hatchvale::Content
