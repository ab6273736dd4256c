#pragma once
// The skins' looks: for every skin, the variant of each model it dresses (the character for a
// player skin, every dragon kind's model for a dragon colouring), made from the same code-made
// meshes as the game's own look and named by Skin::LookName.
#include "engine/render/LookLibrary.h"
#include "game/dragons/Skin.h"

namespace engine {
class AssetLibrary;
}

namespace Hatchvale::Content {

void MakePlayerSkinMesh(engine::LookLibrary& library, const Skin& skin);
void MakeDragonSkinMeshes(engine::LookLibrary& library, const Skin& skin);
// Every skin of the library's skin folder; nothing when it has none.
void MakeSkinLooks(engine::LookLibrary& library, const engine::AssetLibrary& assets);

}  // namespace Hatchvale::Content
