#pragma once
// The character's limbs that move on their own. Each is a child of the character's object, named
// after the part, standing at its pivot (a hip, a shoulder) and drawn with the mesh
// PlayerPartMesh(part) or that mesh's skin variant; a clip moves a part through the pose stored
// under clip + "/" + the part's name (see LookLibrary::PartPose).
#include <string>

#include "engine/core/Math.h"

namespace Hatchvale::Content {

inline constexpr const char* PLAYER_ARM = "Arm";        // the right arm, with the pickaxe
inline constexpr const char* PLAYER_FREE_ARM = "ArmL";  // the left arm
inline constexpr const char* PLAYER_LEFT_LEG = "LegL";
inline constexpr const char* PLAYER_RIGHT_LEG = "LegR";

struct PlayerPart {
    const char* name;
    engine::Vec3 pivot;  // in the character's space
};

inline constexpr PlayerPart PLAYER_PARTS[] = {{PLAYER_LEFT_LEG, {-0.11f, 0.37f, 0}},
                                              {PLAYER_RIGHT_LEG, {0.11f, 0.37f, 0}},
                                              {PLAYER_FREE_ARM, {-0.27f, 0.74f, 0}},
                                              {PLAYER_ARM, {0.27f, 0.73f, 0}}};

inline std::string PlayerPartMesh(const PlayerPart& part) { return std::string("Player_") + part.name; }

}  // namespace Hatchvale::Content
