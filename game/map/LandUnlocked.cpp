/*
 * Shows or hides a land's open look, gathers the placeables on it and runs the pop-up. Unlock
 * starts a routine that moves _index from part to part, while the shared animation reports
 * percentages to Set, which scales the part at _index. Initialize must run first: it connects the
 * two and collects the parts.
 */
#include "game/map/LandUnlocked.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"

namespace Hatchvale {

void LandUnlocked::Initialize() {
    if (_animation) {
        _animation->Initialize(_durationCurve, nullptr);
        // A second Initialize must not subscribe again, or Set would run twice per update.
        if (!_subscribed) {
            _animation->OnPercentageUpdated.Subscribe(this, &LandUnlocked::Set);
            _subscribed = true;
        }
    } else {
        Debugger::Logger<WarningLogger>().Log(
            "LandUnlocked :: " + Object().Name() + " has no pop-up animation. Must Fix.", &Object());
    }
    _positions = Object().GetComponentsInChildren<PercentageBasedTransformScaleSetter>(true);
}

void LandUnlocked::OnDestroy() {
    if (_subscribed && _animation) _animation->OnPercentageUpdated.Unsubscribe(this, &LandUnlocked::Set);
    _subscribed = false;
}

std::vector<Placeable*> LandUnlocked::Insert() {
    std::vector<Placeable*> placed;
    engine::PhysicsWorld* world = engine::PhysicsWorld::Main();
    if (!world) {
        Debugger::Logger<WarningLogger>().Log("LandUnlocked :: there is no physics world to search. Must Fix.",
                                              &Object());
        return placed;
    }
    static std::vector<engine::Collider*> hits;
    const engine::Vec3 centre = GetTransform().Position();
    world->OverlapBox(centre, engine::Vec3{REACH, REACH, REACH}, hits);
    for (engine::Collider* hit : hits) {
        Placeable* placeable = hit->Object().GetComponent<Placeable>();
        if (!placeable) continue;
        // The box also catches objects that merely reach into it, and its corners lie beyond
        // REACH: an object 2 along x and 2 along z stands about 2.83 away and is left out.
        const engine::Vec3 at = placeable->GetTransform().Position();
        // Flat distance: a tall object on the land still belongs to it.
        if (std::hypot(at.x - centre.x, at.z - centre.z) > REACH) continue;
        if (_holder) placeable->Place(*_holder);
        placed.push_back(placeable);
    }
    return placed;
}

void LandUnlocked::ShowVisuals(bool shown) {
    if (_visuals) _visuals->SetActive(shown);
}

void LandUnlocked::Lock() {
    _unlocked = false;
    // Map::Tick compares this count with the one it last saw, so a change of _unlocked must bump
    // it.
    ++_changes;
    ShowVisuals(false);
}

void LandUnlocked::UnlockInstantlyWithoutAdding() {
    _unlocked = true;
    ++_changes;
    ShowVisuals(true);
}

void LandUnlocked::UnlockInstantlyWithAdding() {
    if (Resources* resources = MonoServices::Get<Resources>())
        if (IResource* lands = resources->Get(_resourceType)) lands->Add(1);
    _unlocked = true;
    ++_changes;
    ShowVisuals(true);
}

void LandUnlocked::Unlock() {
    UnlockInstantlyWithAdding();
    // Two running routines would both move _index and restart the one animation.
    if (_routine) StopRoutine(_routine);
    _routine = StartRoutine(Co_Animation());
}

void LandUnlocked::Set(float percentage) {
    if (_index < _positions.size()) _positions[_index]->Set(percentage);
}

engine::Routine LandUnlocked::Co_Animation() {
    _index = 0;
    // A curve of 0.4 s gives a pause of 0.5 s, so parts start at 0, 0.5 and 1 s; without a curve
    // they start 0.1 s apart.
    const float pause = (_durationCurve ? _durationCurve->Duration : 0.0f) + PAUSE;
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        _index = i;
        _positions[i]->Initialize(_scale);
        if (_animation) _animation->Animate();
        co_await engine::Wait::Seconds(pause);
    }
}

}  // namespace Hatchvale
