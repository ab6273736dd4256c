#include "game/ui/UI_Accumulator.h"

#include <memory>
#include <type_traits>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/economy/CurrentAccumulation.h"
#include "game/ui/UI_CurrentAccumulation.h"
#include "game/ui/UI_CurrentAccumulationProvider.h"

namespace Hatchvale {

namespace {

// The store's piles are held by value or by pointer; the panel only needs each one.
CurrentAccumulation& Pile(CurrentAccumulation& pile) { return pile; }
template <class P>
CurrentAccumulation& Pile(P& pile) {
    return *pile;
}

}  // namespace

void UI_Accumulator::Awake() {
    // A nest produces a handful of resources at most.
    _accumulations.reserve(4);
}

void UI_Accumulator::Clear() {
    for (UI_CurrentAccumulation* line : _accumulations)
        if (line) line->Return(PoolCopy::Hidden, PoolParent::Detach);
    _accumulations.clear();
}

void UI_Accumulator::Initialize(ResourceAccumulator& accumulator) {
    if (!_provider) return;
    for (auto& entry : accumulator.Accumulations()) {
        CurrentAccumulation& pile = Pile(entry);
        UI_CurrentAccumulation* lineTemplate = _provider->Get(pile.Settings().Resource);
        if (!lineTemplate) continue;
        UI_CurrentAccumulation* line =
            lineTemplate->Get<UI_CurrentAccumulation>(&GetTransform(), PoolReset::Local, PoolCopy::Active);
        if (!line) continue;
        line->Reset();
        line->Initialize(accumulator.Settings().Rate(), pile);
        _accumulations.push_back(line);
    }
}

void UI_Accumulator::LateUpdate() {
    if (!_lookAt) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Tilted toward the camera about world x only, so the panel never turns sideways.
    engine::Transform& transform = GetTransform();
    const engine::Vec3 p = transform.Position();
    const engine::Vec3 c = camera->GetTransform().Position();
    const engine::Vec3 along{0, p.y - c.y, p.z - c.z};
    if (along.SqrLength() > 0) transform.Rotation(engine::Quat::LookRotation(along));
}

}  // namespace Hatchvale
