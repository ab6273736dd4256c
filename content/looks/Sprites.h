#pragma once
// The user-interface images: panels and controls in white for the interface to tint, and the
// coloured icons of resources, gems and keys (the dragons' pictures are drawn from their models).
#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

void MakeSprites(engine::LookLibrary& library);

}  // namespace Hatchvale::Content
