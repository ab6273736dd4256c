#pragma once
// The solid middle of a building the player walks up to: smaller than the building's trigger, so
// standing against it is standing in the building, and the character never walks into its walls.
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Hatchvale::Content {

inline constexpr engine::Vec3 BUILDING_CORE{1.4f, 2.0f, 1.4f};

inline void AddBuildingCore(engine::Scene& scene, engine::SceneObject& building) {
    engine::SceneObject& core = scene.CreateObject("Core", &building);
    auto& box = core.AddComponent<engine::BoxCollider>(BUILDING_CORE);
    box.IsTrigger(false);
    box.Center({0, BUILDING_CORE.y * 0.5f, 0});
}

}  // namespace Hatchvale::Content
