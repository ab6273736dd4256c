#pragma once
// The look of the game, made by code: every mesh the content's renderers name, the theme
// palettes, the user-interface sprites and the poses of the animated models.
#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

// Fills `library`; calling it again replaces what it made before. The skins' looks are made for
// the skins of the main asset library, when one is set.
void MakeLooks(engine::LookLibrary& library);

}  // namespace Hatchvale::Content
