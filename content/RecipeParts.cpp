/*
 * Adds the components that recipes have in common and sets them up in the same call, returning a
 * reference so the caller can go on configuring; BuildPlaceable gets its collider from AddBox.
 */
#include "content/RecipeParts.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/animation/PercentageAnimation.h"
#include "game/map/Placeable.h"

namespace Hatchvale::Content {

engine::Renderer& AddRenderer(ContentLibrary& content, engine::SceneObject& object, const char* mesh,
                              const char* material) {
    auto& renderer = object.AddComponent<engine::Renderer>();
    renderer.Mesh(mesh);
    renderer.SharedMaterial(content.Material(material));
    return renderer;
}

engine::BoxCollider& AddBox(engine::SceneObject& object, engine::Vec3 size, bool trigger, engine::Vec3 center) {
    auto& box = object.AddComponent<engine::BoxCollider>(size);
    box.IsTrigger(trigger);
    box.Center(center);
    return box;
}

engine::SceneObject& BuildPlaceable(engine::Scene& scene, engine::SceneObject* parent, const char* name,
                                    engine::Vec3 size) {
    engine::SceneObject& object = scene.CreateObject(name, parent);
    object.AddComponent<Placeable>();
    // Raising the centre by half the height rests the box on the object's origin: a size of {2, 2,
    // 2} puts the centre at y = 1, so it spans 0 to 2.
    AddBox(object, size, true, {0, size.y * 0.5f, 0});
    return object;
}

PercentageAnimation& AddPercentage(ContentLibrary& content, engine::SceneObject& object) {
    auto& percentage = object.AddComponent<PercentageAnimation>();
    // Only the clock is set here; what the percentage drives is left to the caller, as in
    // AddAnimated.
    percentage.SetDeltaTime(content.GameClock());
    return percentage;
}

}  // namespace Hatchvale::Content
