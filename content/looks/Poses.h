#pragma once
// The procedural clips of the animated models: the character's and the dragons'. Each pose is a
// periodic function of the clip's normalised time, so a looping clip never jumps at the seam.
#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

// The clips a dragon's animator graph names, one per animation code of the dragon animator.
inline constexpr const char* DRAGON_IDLE_CLIP = "dragon_idle";
inline constexpr const char* DRAGON_WALK_CLIP = "dragon_walk";
inline constexpr const char* DRAGON_RUN_CLIP = "dragon_run";
inline constexpr const char* DRAGON_FLY_CLIP = "dragon_fly";
inline constexpr const char* DRAGON_ROAR_CLIP = "dragon_roar";
inline constexpr const char* DRAGON_JUMP_CLIP = "dragon_jump";
inline constexpr const char* DRAGON_REST_CLIP = "dragon_rest";

void MakePoses(engine::LookLibrary& library);

}  // namespace Hatchvale::Content
