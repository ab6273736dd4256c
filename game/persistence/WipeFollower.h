#pragma once
// The save manager that a setting kept over the end-of-level wipe listens to, and its place on
// the manager's OnDeleted: both let go of when the follower goes, so a forgotten setting never
// writes itself back into the next run's save.
#include "engine/core/Signal.h"
#include "engine/scene/Ref.h"

namespace Hatchvale {

class SaveManager;

struct WipeFollower {
    engine::Ref<SaveManager> saveManager;
    engine::SignalToken token{};

    WipeFollower() = default;
    WipeFollower(const WipeFollower&) = delete;
    WipeFollower& operator=(const WipeFollower&) = delete;
    ~WipeFollower();
};

}  // namespace Hatchvale
