#include "content/BuildingCore.h"
#include "content/Recipes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/ScreenRecipes.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldPanel.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedImageColorSetter.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioFader.h"
#include "game/audio/AudioPlay.h"
#include "game/audio/AudioStop.h"
#include "game/audio/AudioVolume.h"
#include "game/ui/UI_ButtonVolumeResponse.h"
#include "game/economy/AcquireType.h"
#include "game/economy/ApproachableAcquirableVisuals.h"
#include "game/map/ChangeableTheme.h"
#include "game/flow/Portal.h"
#include "game/flow/UI_Fader.h"
#include "game/flow/UI_Report.h"
#include "game/harvest/HarvesterDetector.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/KinematicBody.h"
#include "game/animation/PercentageBasedTransformEulerAnglesSetter.h"
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/player/MainAnimator.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/Harvest.h"
#include "game/harvest/HarvestAnimation.h"
#include "game/harvest/HarvestHit.h"
#include "game/harvest/HarvestSettings.h"
#include "game/harvest/HarvestSwing.h"
#include "game/harvest/Harvestable.h"
#include "game/harvest/Harvester.h"
#include "game/player/Followable.h"
#include "game/player/Movement.h"
#include "game/map/BookBuilding.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/LandUnlocked.h"
#include "game/map/LandUnlockedState.h"
#include "game/map/Map.h"
#include "game/map/PayPads.h"
#include "game/map/Placeable.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_ButtonTransformScaleAnimationResponse.h"
#include "game/ui/UI_Buy.h"
#include "game/ui/UI_BuyAnimation.h"
#include "game/ui/UI_DefaultIntLabel.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float SIDE = 5.0f;          // the side of a land
constexpr float PAD = 1.2f;           // the side of a pay pad, a square just past a locked land's edge
constexpr float WALL_HEIGHT = 2.0f;
constexpr float PRICE_HEIGHT = 2.2f;  // the price tag floats above the land
constexpr float GROUND_BELOW = -0.7f;  // the ground's top, just under the lands' slabs

engine::Renderer& AddRenderer(ContentLibrary& content, SceneObject& object, const char* mesh, const char* material) {
    auto& renderer = object.AddComponent<engine::Renderer>();
    renderer.Mesh(mesh);
    renderer.SharedMaterial(content.Material(material));
    return renderer;
}

engine::BoxCollider& AddBox(SceneObject& object, Vec3 size, bool trigger, Vec3 center = {}) {
    auto& box = object.AddComponent<engine::BoxCollider>(size);
    box.IsTrigger(trigger);
    box.Center(center);
    return box;
}

engine::RectTransform& AddRect(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position = {}) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Anchors(anchorMin, anchorMax);
    rect.SizeDelta(size);
    rect.AnchoredPosition(position);
    return rect;
}

engine::Text& AddText(SceneObject& object, std::string_view value, int size, Rgba color) {
    auto& text = object.AddComponent<engine::Text>();
    text.Value(value);
    text.FontSize(size);
    text.Color(color);
    text.Alignment(engine::TextAlignment::MiddleCenter);
    text.RaycastTarget(false);
    return text;
}

// The look of a land that is for sale, with the solid edge that keeps the player off it, the
// purchase area around it and the holder of its price tag.
LandLockedState& BuildLockedState(ContentLibrary& content, engine::Scene& scene, SceneObject& land, const LandSpec& spec) {
    SceneObject& locked = scene.CreateObject("Locked", &land);
    auto& state = locked.AddComponent<LandLockedState>();

    SceneObject& look = scene.CreateObject("LockedLook", &locked);
    AddRenderer(content, look, "LockedTile", "LockedLand");
    AddBox(look, {SIDE, WALL_HEIGHT, SIDE}, false, {0, WALL_HEIGHT * 0.5f, 0});

    // One detector over four pads, one at the middle of each edge on the open side of it: the
    // player pays standing on a pad, never at a corner, which is what makes two lands drain at once.
    SceneObject& detectorObject = scene.CreateObject("PurchaseArea", &locked);
    auto& detector = detectorObject.AddComponent<HarvesterDetector>();
    auto& pads = detectorObject.AddComponent<PayPads>();
    static constexpr Vec3 SIDES[PayPads::COUNT] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
    for (int side = 0; side < PayPads::COUNT; ++side) {
        const Vec3 at = SIDES[side] * (SIDE * 0.5f + PAD * 0.5f);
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
    AddRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 64});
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
    state.SetRequired(spec.Price.Amount);
    switch (spec.Price.Kind) {
        case PriceKind::Resource:
            state.SetType(AcquireType::Resource);
            state.SetResource(spec.Price.Resource);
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
LandUnlockedState& BuildUnlockedState(ContentLibrary& content, engine::Scene& scene, SceneObject& land, LandUnlocked*& unlockedOut) {
    SceneObject& unlockedObject = scene.CreateObject("Unlocked", &land);
    auto& state = unlockedObject.AddComponent<LandUnlockedState>();
    auto& unlocked = unlockedObject.AddComponent<LandUnlocked>();
    auto& animation = unlockedObject.AddComponent<PercentageAnimation>();
    animation.SetDeltaTime(content.GameClock());

    SceneObject& look = scene.CreateObject("Look", &unlockedObject);
    SceneObject& tile = scene.CreateObject("Tile", &look);
    AddRenderer(content, tile, "LandTile", ENVIRONMENT_MATERIAL);
    // What stands on the land is part of its look: hidden while the land is for sale, and grown
    // with the tile when the land pops up, rather than floating at full size over a small tile.
    look.AddComponent<PercentageBasedTransformScaleSetter>().SetTransform(&look.GetTransform());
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

// Something that stands on a land: found by the land's search through its one collider.
SceneObject& BuildPlaceable(engine::Scene& scene, SceneObject* parent, const char* name, Vec3 size) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.AddComponent<Placeable>();
    AddBox(object, size, true, {0, size.y * 0.5f, 0});
    return object;
}

// Where the things on one land stand: one thing alone in the middle; several in the corners, a
// fifth in the middle. The corners are clear of the land's edges and of the pay pads at the edges'
// middles, so nothing stands on a pad or hides one, and the way from the middle to each pad stays
// open. A building wider than a corner's room is made smaller to fit it.
void PlaceContents(ContentLibrary& content, engine::Scene& scene, SceneObject& root, Vec3 centre,
                   const std::vector<std::string>& names) {
    static constexpr float CORNER = 1.65f;      // a small thing's centre: 0.6 for its reach, 0.25 clear of the edge
    static constexpr float ROOM = 1.8f;         // the widest footprint a corner holds
    static constexpr float WIDE_CORNER = 1.55f;  // a wide thing's centre, so that ROOM ends 0.05 from the edge
    static constexpr Vec3 CORNERS[] = {{-1, 0, 1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, -1}};
    if (names.size() == 1) {
        scene.Instantiate(content.Template(names.front()), &root).GetTransform().LocalPosition(centre);
        return;
    }
    std::size_t corner = 0;
    for (const std::string& name : names) {
        const engine::Template& thing = content.Template(name);
        const auto* box = thing.PrototypeComponent<engine::BoxCollider>();
        const float footprint = box ? std::max(box->Size().x, box->Size().z) : 0;
        SceneObject& placed = scene.Instantiate(thing, &root);
        if (corner >= std::size(CORNERS)) {
            placed.GetTransform().LocalPosition(centre);
            continue;
        }
        const Vec3 side = CORNERS[corner++];
        if (footprint > ROOM) {
            placed.GetTransform().LocalScale(Vec3{1, 1, 1} * (ROOM / footprint));
            placed.GetTransform().LocalPosition(centre + side * WIDE_CORNER);
        } else {
            placed.GetTransform().LocalPosition(centre + side * CORNER);
        }
    }
}

}  // namespace

SceneObject& BuildLand(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const LandSpec& spec) {
    const char* name = spec.Kind == LandKind::Starting ? "StartingLand" : spec.Kind == LandKind::Instant ? "InstantLand" : "Land";
    SceneObject& root = scene.CreateObject(name, parent);
    auto& land = root.AddComponent<Land>();
    // The land's own volume, found by the map's and the neighbours' probes.
    AddBox(root, {SIDE, 1, SIDE}, true, {0, 0.5f, 0});
    LandUnlocked* unlocked = nullptr;
    land.SetLockedState(&BuildLockedState(content, scene, root, spec));
    land.SetUnlockedState(&BuildUnlockedState(content, scene, root, unlocked));
    land.SetUnlocked(unlocked);
    land.SetStartingLand(spec.Kind == LandKind::Starting);
    land.SetUnlockInstantly(spec.Kind == LandKind::Starting || spec.Kind == LandKind::Instant);
    return root;
}

SceneObject& BuildMap(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const MapLayout& layout) {
    SceneObject& root = scene.CreateObject(std::string(MAP_PREFIX) + layout.engine::DataAsset::Name(), parent);
    auto& map = root.AddComponent<Map>();
    const int columns = layout.Columns();
    const int rows = layout.RowCount();
    const Vec2 size{columns * SIDE, rows * SIDE};
    map.SetEmpty(&content.Template(FILLER));
    map.SetPosition({0, 0, 0});
    map.SetWorldSize(size);
    map.SetRadius(SIDE * 0.5f);
    SceneObject& fillers = scene.CreateObject("Fillers", &root);
    map.SetHolder(&fillers);

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const LegendEntry* entry = layout.Find(layout.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            // The top row is the one farthest from the camera.
            const Vec3 centre{-size.x * 0.5f + SIDE * (static_cast<float>(c) + 0.5f), 0,
                              size.y * 0.5f - SIDE * (static_cast<float>(r) + 0.5f)};
            if (!entry || entry->Land == LandKind::None) {
                // Ground that is not a land: the map fills it with a solid filler.
                SceneObject& ground = scene.CreateObject("Ground", &root);
                ground.GetTransform().LocalPosition(centre);
                AddBox(ground, {1, 0.2f, 1}, true);
                continue;
            }
            LandSpec spec;
            spec.Kind = entry->Land;
            spec.Price = entry->Price;
            SceneObject& landObject = BuildLand(content, scene, &root, spec);
            landObject.GetTransform().LocalPosition(centre);
            PlaceContents(content, scene, root, centre, entry->Contents);
        }
    }

    // A solid border all around, so that nothing walks off the map.
    SceneObject& border = scene.CreateObject("Border", &root);
    const float t = 1.0f;
    const struct {
        Vec3 centre, size;
    } walls[] = {{{0, 0, size.y * 0.5f + t * 0.5f}, {size.x + 2 * t, WALL_HEIGHT, t}},
                 {{0, 0, -size.y * 0.5f - t * 0.5f}, {size.x + 2 * t, WALL_HEIGHT, t}},
                 {{size.x * 0.5f + t * 0.5f, 0, 0}, {t, WALL_HEIGHT, size.y}},
                 {{-size.x * 0.5f - t * 0.5f, 0, 0}, {t, WALL_HEIGHT, size.y}}};
    for (const auto& wall : walls) {
        SceneObject& w = scene.CreateObject("Wall", &border);
        w.GetTransform().LocalPosition(wall.centre);
        // The wall's mesh is a unit block: the transform stretches it, and its collider with it.
        w.GetTransform().LocalScale(wall.size);
        AddBox(w, {1, 1, 1}, false, {0, 0.5f, 0});
        AddRenderer(content, w, "Wall", ENVIRONMENT_MATERIAL);
    }
    // Ground to the horizon under the map, so that neither a land popping up nor the map's edge
    // shows the sky below.
    SceneObject& below = scene.CreateObject("GroundBelow", &root);
    below.GetTransform().LocalPosition({0, GROUND_BELOW, 0});
    AddRenderer(content, below, "GroundBelow", ENVIRONMENT_MATERIAL);
    root.AddComponent<ChangeableTheme>();
    return root;
}

SceneObject& BuildFiller(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& filler = scene.CreateObject("Filler", parent);
    AddBox(filler, {SIDE, WALL_HEIGHT, SIDE}, false, {0, WALL_HEIGHT * 0.5f, 0});
    AddRenderer(content, filler, "Filler", ENVIRONMENT_MATERIAL);
    // Fillers are made while the grid is built, after the map took its theme.
    filler.AddComponent<ChangeableTheme>();
    return filler;
}

SceneObject& BuildPortal(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& portal = BuildPlaceable(scene, parent, "Portal", {2, 2, 2});
    portal.AddComponent<Portal>();
    AddRenderer(content, portal, "Portal", "Portal");
    return portal;
}

SceneObject& BuildBookBuilding(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    // Walking onto the building opens the dragon book (it listens to the class-wide signals).
    SceneObject& building = BuildPlaceable(scene, parent, "BookBuilding", {2.5f, 2, 2.5f});
    auto& detector = building.AddComponent<HarvesterDetector>();
    building.AddComponent<BookBuilding>().SetDetector(&detector);
    AddRenderer(content, building, "BookBuilding", ENVIRONMENT_MATERIAL);
    AddBuildingCore(scene, building);
    return building;
}

SceneObject& BuildPriceTag(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const char* icon) {
    SceneObject& root = scene.CreateObject("PriceTag", parent);
    AddRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 64});
    auto& buy = root.AddComponent<UI_Buy>();
    buy.Limit(64);

    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    AddRect(visuals, {0, 0}, {1, 1}, {0, 0}).Stretch();
    auto& background = visuals.AddComponent<engine::Image>();
    background.Sprite("PriceTag");
    background.Color({0.1f, 0.12f, 0.16f, 0.85f});
    background.RaycastTarget(false);

    SceneObject& iconObject = scene.CreateObject("Icon", &visuals);
    AddRect(iconObject, {0, 0.5f}, {0, 0.5f}, {44, 44}, {30, 0});
    auto& iconImage = iconObject.AddComponent<engine::Image>();
    iconImage.Sprite(icon);
    iconImage.RaycastTarget(false);

    SceneObject& labelObject = scene.CreateObject("Price", &visuals);
    AddRect(labelObject, {0, 0}, {1, 1}, {-56, 0}, {28, 0});
    auto& text = AddText(labelObject, "", 30, {1, 1, 1, 1});
    auto& label = labelObject.AddComponent<UI_DefaultIntLabel>();
    label.SetText(&text);

    auto& percentage = root.AddComponent<PercentageAnimation>();
    percentage.SetDeltaTime(content.GameClock());
    auto& setter = visuals.AddComponent<PercentageBasedTransformScaleSetter>();
    setter.SetTransform(&visuals.GetTransform());
    auto& animation = root.AddComponent<UI_BuyAnimation>();
    animation.SetPercentage(&percentage);
    animation.SetSetter(&setter);
    animation.SetDurationCurve(content.PriceTagCurve());
    animation.SetFromTo(content.PriceTagScale());

    buy.SetLabel(&label);
    buy.SetVisuals(&visuals);
    buy.SetIcon(&iconObject.GetTransform());
    buy.SetAnimation(&animation);
    return root;
}

SceneObject& BuildSound(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const char* clip, float volume) {
    SceneObject& root = scene.CreateObject(clip, parent);
    auto& source = root.AddComponent<engine::AudioSource>();
    source.Clip(content.Clip(clip));
    source.Volume(volume);
    // Without it a sound would ignore the player's mute.
    root.AddComponent<AudioVolume>();
    auto& audio = root.AddComponent<Audio>();
    auto& play = root.AddComponent<InstantOneShotAudioPlay>();
    play.SetSource(&source);
    auto& stop = root.AddComponent<InstantAudioStop>();
    stop.SetSource(&source);
    audio.SetPlay(&play);
    audio.SetStop(&stop);
    audio.Limit(8);
    return root;
}

SceneObject& BuildHarvestable(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const char* name,
                              const char* resource, const char* settings, const char* mesh) {
    const engine::AssetLibrary& assets = content.Assets();
    SceneObject& root = scene.CreateObject(name, parent);
    root.AddComponent<Placeable>();
    // As tall as the object, so it stays in reach however far a harvest sinks it.
    AddBox(root, {1.2f, 5, 1.2f}, true, {0, 2.5f, 0});
    SceneObject& visual = scene.CreateObject("Visual", &root);
    AddRenderer(content, visual, mesh, ENVIRONMENT_MATERIAL);
    // The trunk or the stone itself is solid: the player walks round it, not into it. It sits on
    // the visual, as the root's one collider is what the land's search finds.
    const float core = std::string_view(name) == "Tree" ? 0.5f : 0.8f;
    AddBox(visual, {core, WALL_HEIGHT, core}, false, {0, WALL_HEIGHT * 0.5f, 0});

    auto& harvestable = root.AddComponent<Harvestable>();
    harvestable.SetGainMinMax({0, 0});
    harvestable.SetScaleMinMax({0.9f, 1.15f});
    // Each hit's gain flies from the swing into the strip.
    auto& particles = root.AddComponent<ResourceParticlePlayer>();
    particles.SetProvider(content.ResourceParticles());
    harvestable.SetParticles(&particles);
    auto& animation = root.AddComponent<HarvestAnimation>();
    auto& sink = root.AddComponent<PercentageAnimation>();
    sink.SetDeltaTime(content.GameClock());
    auto& place = root.AddComponent<PercentageBasedTransformPositionSetter>();
    place.SetTransform(&root.GetTransform());
    place.SetWorld(true);
    auto& turn = visual.AddComponent<PercentageBasedTransformEulerAnglesSetter>();
    turn.SetTransform(&visual.GetTransform());
    auto& popup = visual.AddComponent<PercentageAnimation>();
    popup.SetDeltaTime(content.GameClock());
    auto& scale = visual.AddComponent<PercentageBasedTransformScaleSetter>();
    scale.SetTransform(&visual.GetTransform());
    animation.SetPercentage(&sink);
    animation.SetPositionSetter(&place);
    animation.SetAnglesSetter(&turn);
    animation.SetDurationCurve(assets.Find<DurationCurve>("HarvestSink"));
    animation.SetRotationFromTo(assets.Find<Vector3FromTo>("HarvestWobble"));
    animation.SetPopup(&popup, &scale);
    animation.SetScaleSettings(assets.Find<DurationCurve>("HarvestPop"), assets.Find<Vector3FromTo>("HarvestPopScale"));

    auto& harvest = root.AddComponent<Harvest>();
    harvest.SetHarvestable(&harvestable);
    harvest.SetAnimation(&animation);
    harvest.SetResource(assets.Find<ResourceType>(resource));
    harvest.SetData(assets.Find<HarvestSettings>(settings));
    return root;
}

namespace {
// Idle, walking while the speed is up, and a looping half-second swing while "attack" is set
// (the swing wins over walking, so a player who harvests on the move still swings).
const engine::AnimatorController& CharacterGraph() {
    using Mode = engine::AnimatorConditionMode;
    static const engine::AnimatorController graph{
        {{MainAnimator::SPEED_NAME, engine::AnimatorParameterType::Float},
         {MainAnimator::ATTACK_NAME, engine::AnimatorParameterType::Bool}},
        {{"idle", "idle", 1.6f, true,
          {{"attack", {{MainAnimator::ATTACK_NAME, Mode::If}}}, {"walk", {{MainAnimator::SPEED_NAME, Mode::Greater, 0.1f}}}}},
         {"walk", "walk", 0.45f, true,
          {{"attack", {{MainAnimator::ATTACK_NAME, Mode::If}}}, {"idle", {{MainAnimator::SPEED_NAME, Mode::Less, 0.1f}}}}},
         {"attack", "swing", 0.5f, true, {{"idle", {{MainAnimator::ATTACK_NAME, Mode::IfNot}}}}}},
        {},
        "idle"};
    return graph;
}
}  // namespace

SceneObject& BuildPlayer(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& player = scene.CreateObject("Player", parent);
    player.AddComponent<engine::SphereCollider>(0.4f);
    auto& body = player.AddComponent<engine::KinematicBody>();
    AddRenderer(content, player, "Player", "Player");
    auto& animator = player.AddComponent<engine::Animator>();
    animator.Controller(&CharacterGraph());
    auto& main = player.AddComponent<MainAnimator>();
    main.SetAnimator(&animator);
    auto& harvester = player.AddComponent<Harvester>();
    harvester.SetAnimator(&main);
    harvester.SetDistance(1.0f);
    harvester.SetRadius(0.6f);
    // The swing's reach in front of the player; it is live only for part of each swing.
    SceneObject& blow = scene.CreateObject("Swing", &player);
    blow.GetTransform().LocalPosition({0, 0.5f, 0.9f});
    auto& volume = blow.AddComponent<engine::SphereCollider>(0.7f);
    volume.IsTrigger(true);
    auto& hit = blow.AddComponent<HarvestHit>();
    hit.SetAudio(content.Template(HIT_SOUND).PrototypeComponent<Audio>());
    harvester.SetHit(&hit);
    auto& swing = player.AddComponent<HarvestSwing>();
    swing.SetAnimator(&animator);
    swing.SetWindow(0.4f, 0.6f);
    swing.SetVolume(&volume);
    player.AddComponent<Followable>();
    player.AddComponent<Movement>().SetBody(&body);
    return player;
}

SceneObject& BuildFader(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Fader", parent);
    AddRect(root, {0, 0}, {1, 1}, {0, 0}).Stretch();
    auto& image = root.AddComponent<engine::Image>();
    image.Sprite("White");
    image.RaycastTarget(false);
    auto& percentage = root.AddComponent<PercentageAnimation>();
    percentage.SetDeltaTime(content.GameClock());
    auto& setter = root.AddComponent<PercentageBasedImageColorSetter>();
    setter.SetImage(&image);
    auto& fader = root.AddComponent<UI_Fader>();
    fader.SetPercentageAnimation(&percentage);
    fader.SetSetter(&setter);
    fader.SetFadeIn(content.FadeIn());
    fader.SetFadeOut(content.FadeOut());
    fader.SetDurationCurve(content.FadeCurve());
    return root;
}

SceneObject& BuildReport(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Report", parent);
    AddRect(root, {0, 0}, {1, 1}, {0, 0}).Stretch();
    auto& report = root.AddComponent<UI_Report>();

    // The visible part is a child, so that hiding it leaves the report listening.
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    AddRect(visuals, {0, 0}, {1, 1}, {0, 0}).Stretch();
    auto& shade = visuals.AddComponent<engine::Image>();
    shade.Sprite("White");
    shade.Color({0.04f, 0.06f, 0.1f, 0.82f});
    report.SetShade(&shade);

    SceneObject& title = scene.CreateObject("Title", &visuals);
    // Above the chest and gear buttons, which stay over the report.
    AddRect(title, {0.5f, 1}, {0.5f, 1}, {480, 80}, {0, -75});
    report.SetTitle(&AddText(title, "Level complete!", 48, {1, 0.93f, 0.6f, 1}));
    SceneObject& figures = scene.CreateObject("Figures", &visuals);
    AddRect(figures, {0.5f, 1}, {0.5f, 1}, {260, 76}, {0, -152});
    report.SetFigures(&AddText(figures, "", 28, {1, 1, 1, 1}));
    report.SetLands(content.UnlockedLands());
    // Said plainly, so that a player does not take the reset balances for a fault.
    SceneObject& note = scene.CreateObject("Note", &visuals);
    AddRect(note, {0.5f, 0}, {0.5f, 0}, {500, 80}, {0, 290});
    AddText(note, "Resources start afresh on the next level.\nYour gems, keys and chests stay yours.", 26, {0.85f, 0.9f, 1, 1});

    SceneObject& buttonObject = scene.CreateObject("Continue", &visuals);
    AddRect(buttonObject, {0.5f, 0}, {0.5f, 0}, {300, 96}, {0, 180});
    auto& face = buttonObject.AddComponent<engine::Image>();
    face.Sprite("Button");
    face.Color({0.35f, 0.75f, 0.35f, 1});
    SceneObject& caption = scene.CreateObject("Caption", &buttonObject);
    AddRect(caption, {0, 0}, {1, 1}, {0, 0}).Stretch();
    AddText(caption, "Continue", 40, {1, 1, 1, 1});
    auto& percentage = buttonObject.AddComponent<PercentageAnimation>();
    percentage.SetDeltaTime(content.GameClock());
    auto& scale = buttonObject.AddComponent<PercentageBasedTransformScaleSetter>();
    scale.SetTransform(&buttonObject.GetTransform());
    auto& response = buttonObject.AddComponent<UI_ButtonTransformScaleAnimationResponse>();
    response.SetPercentage(&percentage);
    response.SetSetter(&scale);
    response.SetCurveDuration(content.Assets().Find<DurationCurve>("ButtonPress"));
    response.SetDownSettings(content.Assets().Find<Vector3FromTo>("ButtonDown"));
    response.SetUpSettings(content.Assets().Find<Vector3FromTo>("ButtonUp"));
    auto& button = buttonObject.AddComponent<UI_Button>();
    button.SetAnimation(&response);
    buttonObject.AddComponent<UI_ButtonDownVolumeResponse>().SetAudio(
        content.Template(POP_SOUND).PrototypeComponent<Audio>());

    report.SetVisuals(&visuals);
    report.SetButton(&button);
    report.SetAudio(content.Template(REPORT_SOUND).PrototypeComponent<Audio>());
    report.SetHolder(&BuildUnlocksGrid(content, scene, visuals));
    visuals.SetActive(false);
    return root;
}

namespace {
// The music: one looping copy, quiet under the effects, muted with them. The loop has no silent
// start (its end runs into it), so it fades in and out rather than starting with a jolt.
SceneObject& BuildMusic(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(MUSIC, parent);
    auto& source = root.AddComponent<engine::AudioSource>();
    source.Clip(content.Clip("Music"));
    source.Volume(0.3f);
    source.Loop(true);
    auto& volume = root.AddComponent<AudioVolume>();
    auto& fader = root.AddComponent<AudioFader>();
    fader.SetVolume(&volume);
    auto& audio = root.AddComponent<Audio>();
    auto& play = root.AddComponent<FadeInAudioPlay>();
    play.SetSource(&source);
    play.SetFader(&fader);
    play.SetVolume(&volume);
    play.SetSettings(content.FadeCurve());
    auto& stop = root.AddComponent<FadeOutAudioStop>();
    stop.SetSource(&source);
    stop.SetFader(&fader);
    stop.SetVolume(&volume);
    stop.SetSettings(content.FadeCurve());
    audio.SetPlay(&play);
    audio.SetStop(&stop);
    audio.Limit(1);
    return root;
}
}  // namespace

void RegisterRecipes(ContentLibrary& content) {
    engine::TemplateLibrary& t = content.Templates();
    ContentLibrary* c = &content;
    auto land = [c](LandKind kind) {
        return [c, kind](engine::Scene& s, SceneObject* p) -> SceneObject& {
            LandSpec spec;
            spec.Kind = kind;
            return BuildLand(*c, s, p, spec);
        };
    };
    t.Add(UNLOCK_SOUND, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildSound(*c, s, p, "Unlock", 0.8f); });
    t.Add(REPORT_SOUND, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildSound(*c, s, p, "Report", 0.8f); });
    t.Add(HIT_SOUND, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildSound(*c, s, p, "Hit", 0.7f); });
    t.Add(POP_SOUND, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildSound(*c, s, p, "Pop", 0.6f); });
    t.Add(PORTAL_SOUND, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildSound(*c, s, p, "Portal", 0.7f); });
    t.Add(MUSIC, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildMusic(*c, s, p); });
    t.Add(FILLER, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildFiller(*c, s, p); });
    t.Add(PORTAL, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildPortal(*c, s, p); });
    t.Add(BOOK_BUILDING, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildBookBuilding(*c, s, p); });
    t.Add(DRAGONS_PRICE_TAG, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildPriceTag(*c, s, p, "Dragon"); });
    t.Add(Content::LAND, land(LandKind::Locked));
    t.Add(STARTING_LAND, land(LandKind::Starting));
    t.Add(INSTANT_LAND, land(LandKind::Instant));
    t.Add(TREE, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildHarvestable(*c, s, p, "Tree", "Wood", "Tree", "Tree"); });
    t.Add(ROCK, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildHarvestable(*c, s, p, "Rock", "Stone", "Rock", "Rock"); });
    t.Add(CRYSTAL, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildHarvestable(*c, s, p, "Crystal", "Crystal", "Crystal", "Crystal"); });
    t.Add(GOLD_VEIN, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildHarvestable(*c, s, p, "GoldVein", "Gold", "GoldVein", "GoldVein"); });
    t.Add(PLAYER, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildPlayer(*c, s, p); });
    t.Add(FADER, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildFader(*c, s, p); });
    t.Add(REPORT, [c](engine::Scene& s, SceneObject* p) -> SceneObject& { return BuildReport(*c, s, p); });
}

}  // namespace Hatchvale::Content
