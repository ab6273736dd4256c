#include "content/LandRecipes.h"

#include "content/ContentLibrary.h"
#include "content/MapRecipes.h"
#include "content/PriceTagRecipes.h"
#include "content/RecipeParts.h"
#include "content/SoundRecipes.h"
#include "content/UiParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldPanel.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/audio/Audio.h"
#include "game/economy/AcquireType.h"
#include "game/ui/ApproachableAcquirableVisuals.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/LandUnlocked.h"
#include "game/map/LandUnlockedState.h"
#include "game/map/PayPads.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float PAD = 1.2f;           // the side of a pay pad, a square just past a locked land's edge
constexpr float PRICE_HEIGHT = 2.2f;  // the price tag floats above the land

// The look of a land that is for sale, with the solid edge that keeps the player off it, the
// purchase area around it and the holder of its price tag.
LandLockedState& BuildLockedState(ContentLibrary& content, engine::Scene& scene, SceneObject& landObject,
                                  const LayoutLand& land) {
    SceneObject& locked = scene.CreateObject("Locked", &landObject);
    auto& state = locked.AddComponent<LandLockedState>();

    SceneObject& look = scene.CreateObject("LockedLook", &locked);
    AddRenderer(content, look, "LockedTile", "LockedLand");
    AddBox(look, {CELL_SIDE, WALL_HEIGHT, CELL_SIDE}, false, {0, WALL_HEIGHT * 0.5f, 0});

    // One detector over four pads, one at the middle of each edge on the open side of it: the
    // player pays standing on a pad, never at a corner, which is what makes two lands drain at once.
    SceneObject& detectorObject = scene.CreateObject("PurchaseArea", &locked);
    auto& detector = detectorObject.AddComponent<HarvesterDetector>();
    // A swing that ends on a pad must not stop the payment of a player still standing on it.
    detector.HoldWhileAnyInside(true);
    auto& pads = detectorObject.AddComponent<PayPads>();
    static constexpr Vec3 SIDES[PayPads::COUNT] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
    for (int side = 0; side < PayPads::COUNT; ++side) {
        const Vec3 at = SIDES[side] * (CELL_SIDE * 0.5f + PAD * 0.5f);
        auto& trigger = AddBox(detectorObject, {PAD, WALL_HEIGHT, PAD}, true, at + Vec3{0, WALL_HEIGHT * 0.5f, 0});
        SceneObject& mark = scene.CreateObject("PayPad", &detectorObject);
        mark.GetTransform().LocalPosition(at);
        AddRenderer(content, mark, "PayPad", ENVIRONMENT_MATERIAL);
        pads.SetPad(side, {&trigger, &mark});
    }
    state.SetPads(&pads);

    SceneObject& anchor = scene.CreateObject("PriceAnchor", &locked);
    anchor.GetTransform().LocalPosition({0, PRICE_HEIGHT, 0});
    SceneObject& panel = scene.CreateObject("PricePanel", &locked);
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.Mode(engine::RenderMode::WorldSpace);
    panel.AddComponent<engine::CanvasScaler>();  // the tag grows with the screen, as the world does
    UiRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 64});
    auto& placed = panel.AddComponent<engine::WorldPanel>();
    placed.Target(&anchor);
    placed.StayOnScreen(TAG_MARGIN, TAG_FADE);  // the whole number shows, and never over a counter

    auto& visuals = locked.AddComponent<ApproachableAcquirableVisuals>();
    visuals.SetHolder(&panel);
    visuals.SetProvider(content.PriceTags());
    visuals.SetDragons(content.DragonsTag());

    state.SetObj(&look);
    state.SetDetector(&detector);
    state.SetVisuals(&visuals);
    state.SetRequired(land.Price.Amount);
    switch (land.Price.Kind) {
        case PriceKind::Resource:
            state.SetType(AcquireType::Resource);
            state.SetResource(land.Price.Resource);
            break;
        case PriceKind::Lands:
            state.SetType(AcquireType::Resource);
            state.SetResource(content.UnlockedLands());
            break;
        case PriceKind::Dragons: state.SetType(AcquireType::Dragons); break;
    }
    state.SetAudio(content.Template(UNLOCK_SOUND).PrototypeComponent<Audio>());
    // Paid units fly from the strip to the price tag.
    auto& particles = anchor.AddComponent<ResourceParticlePlayer>();
    particles.SetProvider(content.ResourceParticles());
    state.SetPlayer(&particles);
    return state;
}

// The look of a bought land, which pops up when it is bought, and the holder of what stands on it.
LandUnlockedState& BuildUnlockedState(ContentLibrary& content, engine::Scene& scene, SceneObject& landObject,
                                      const LayoutLand& land, LandUnlocked*& unlockedOut) {
    SceneObject& unlockedObject = scene.CreateObject("Unlocked", &landObject);
    auto& state = unlockedObject.AddComponent<LandUnlockedState>();
    auto& unlocked = unlockedObject.AddComponent<LandUnlocked>();

    SceneObject& look = scene.CreateObject("Look", &unlockedObject);
    SceneObject& tile = scene.CreateObject("Tile", &look);
    AddRenderer(content, tile, "LandTile", ENVIRONMENT_MATERIAL);
    // Drawn only: no collider, so nothing walks or stops differently for them.
    for (const LayoutLand::Decoration& decoration : land.Decorations) {
        SceneObject& placed = scene.CreateObject("Decoration", &look);
        placed.GetTransform().LocalPosition(decoration.At);
        placed.GetTransform().LocalRotation(engine::Quat::AngleAxis(decoration.Yaw, Vec3::Up()));
        placed.GetTransform().LocalScale(Vec3{1, 1, 1} * decoration.Scale);
        AddRenderer(content, placed, decoration.Mesh.c_str(), ENVIRONMENT_MATERIAL);
    }
    // What stands on the land is part of its look: hidden while the land is for sale, and grown
    // with the tile when the land pops up, rather than floating at full size over a small tile.
    auto [animation, scale] = AddAnimated<PercentageBasedTransformScaleSetter>(content, unlockedObject, look);
    scale.SetTransform(&look.GetTransform());
    SceneObject& holder = scene.CreateObject("Holder", &look);

    unlocked.SetVisuals(&look);
    unlocked.SetHolder(&holder.GetTransform());
    unlocked.SetAnimation(&animation);
    unlocked.SetResourceType(content.UnlockedLands());
    unlocked.SetDurationCurve(content.PopUpCurve());
    unlocked.SetScale(content.PopUpScale());
    state.SetUnlocked(&unlocked);
    unlockedOut = &unlocked;
    return state;
}

}  // namespace

SceneObject& BuildLand(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const LayoutLand& land) {
    const char* name = land.Kind == LandKind::Starting  ? "StartingLand"
                       : land.Kind == LandKind::Instant ? "InstantLand"
                                                        : "Land";
    SceneObject& root = scene.CreateObject(name, parent);
    auto& built = root.AddComponent<Land>();
    // The land's own volume, found by the map's and the neighbours' probes.
    AddBox(root, {CELL_SIDE, 1, CELL_SIDE}, true, {0, 0.5f, 0});
    LandUnlocked* unlocked = nullptr;
    built.SetLockedState(&BuildLockedState(content, scene, root, land));
    built.SetUnlockedState(&BuildUnlockedState(content, scene, root, land, unlocked));
    built.SetUnlocked(unlocked);
    built.SetStartingLand(land.Kind == LandKind::Starting);
    built.SetUnlockInstantly(land.Kind == LandKind::Starting || land.Kind == LandKind::Instant);
    return root;
}

void RegisterLandRecipes(ContentLibrary& content) {
    AddRecipe(content, LAND, BuildLand, LayoutLand{LandKind::Locked, {}, {}});
    AddRecipe(content, STARTING_LAND, BuildLand, LayoutLand{LandKind::Starting, {}, {}});
    AddRecipe(content, INSTANT_LAND, BuildLand, LayoutLand{LandKind::Instant, {}, {}});
}

}  // namespace Hatchvale::Content
