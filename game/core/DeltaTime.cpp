/*
 * Each clock reads its engine time value afresh on every call and keeps no state of its own.
 */
#include "game/core/DeltaTime.h"

#include "engine/core/Time.h"

namespace Hatchvale {

float DefaultDeltaTime::Get() const { return engine::Time::DeltaTime(); }

float FixedDeltaTime::Get() const { return engine::Time::FixedDeltaTime(); }

float UnscaledDeltaTime::Get() const { return engine::Time::UnscaledDeltaTime(); }

}  // namespace Hatchvale
