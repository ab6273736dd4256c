#pragma once
// A keyboard key paired with the sound it stands for, for a debug table that plays a sound per key
// (none is wired yet).
#include "engine/input/Input.h"

namespace Hatchvale {

class Audio;

struct AudioKeyGroup {
    engine::Key Key = engine::Key::None;
    Hatchvale::Audio* Audio = nullptr;  // the Audio template
};

}  // namespace Hatchvale
