#pragma once
// The dragons' pictures for the interface (the book, the evolutions, the report's grid, the new
// dragon's panel, the dragon price tag's icon): each kind's own model drawn once at start-up into
// a texture, so a picture always matches the dragon in the world. Tinted dark, a picture is the
// kind's silhouette, which is how a kind not yet raised shows.
#include <string>
#include <string_view>

#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

// The texture of a kind's picture; the egg's picture for a slot with no kind.
std::string PortraitName(std::string_view kind);

// Draws every kind's picture, the egg's and the dragon icon from the meshes in `library`, which
// MakeDragonMeshes filled.
void MakeDragonPortraits(engine::LookLibrary& library);

}  // namespace Hatchvale::Content
