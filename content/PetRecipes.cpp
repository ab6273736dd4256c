/*
 * Builds a pet as one object tree in which three growth stages stand side by side: the egg, the
 * baby and the adult, each with its own state component. BuildPet creates the shared parts first,
 * the nest and then the pay pad, and hands them by pointer to the stages that use them. The
 * helpers above it each make one piece and return the component the caller has to wire up, some
 * through reference parameters. The Pet component on the root gets the three states at the very
 * end. RegisterPetRecipes registers one such recipe for each asset in the pets folder, plus the
 * two sounds that the baby and the adult take their audio from.
 */
#include "content/PetRecipes.h"

#include <functional>
#include <string>
#include <vector>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/MapRecipes.h"
#include "content/Recipes.h"
#include "content/ScreenRecipes.h"
#include "content/looks/Poses.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldPanel.h"
#include "game/audio/Audio.h"
#include "game/core/WaitTime.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/Behaviour_random.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/DragonEggState.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/DragonSmallState.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/EvolutionEffectsPlayer.h"
#include "game/dragons/Mover.h"
#include "game/dragons/Nest.h"
#include "game/dragons/Pet.h"
#include "game/dragons/PetPayPad.h"
#include "game/dragons/SkinWearer.h"
#include "game/ui/DefaultAcquirableVisuals.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/map/Placeable.h"
#include "game/player/Followable.h"
#include "game/player/HarvesterDetector.h"
#include "game/ui/UI_Accumulator.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Where things stand on the pet's land, from its centre.
constexpr Vec3 NEST_AT{1.35f, 0, 1.35f};
// Only x and z are used, as BuildPet puts Nest::EMPTY_HEIGHT in place of y. Added to NEST_AT, the
// meter stands at x = 2.1, z = 1.0 on the land.
constexpr Vec3 METER_AT{0.75f, 0, -0.35f};  // the store meter, beside the nest (from the nest)
// The scales go on the "Model" children only, so tag anchors, meter and panel anchor, which are
// not below a model, keep their offsets when a scale is changed.
constexpr float EGG_SCALE = 1.7f;
constexpr float NEST_SCALE = 1.6f;
constexpr float ADULT_SCALE = 1.0f;  // it flies 8 above the map, half-way up to the camera
constexpr float TAG_HEIGHT = 2.1f;
constexpr float PANEL_HEIGHT = 1.4f;
constexpr float WALL_HEIGHT = 2.0f;
// Centred on the land, so it reaches 3.5 to each side.
constexpr Vec3 BABY_AREA{7.0f, WALL_HEIGHT, 7.0f};  // where the baby notices the player
// Placed at NEST_AT, so it covers -0.15 to 2.85 in both x and z.
constexpr Vec3 NEST_AREA{3.0f, WALL_HEIGHT, 3.0f};  // where the adult's store is collected

// The centre is raised by half the height so that the box stands on the object's origin instead of
// being sunk halfway into it: a wall height of 2 gives a centre at 1 and a box from 0 to 2.
void AddBox(SceneObject& object, Vec3 size, bool trigger) {
    auto& box = object.AddComponent<engine::BoxCollider>(size);
    box.IsTrigger(trigger);
    box.Center({0, size.y * 0.5f, 0});
}

// Eggs, nests and dragons wear their own colours, whatever the level's theme: they are not drawn
// with the themed environment material.
constexpr const char* CREATURE_MATERIAL = "Creature";

engine::Renderer& AddRenderer(ContentLibrary& content, SceneObject& object, const std::string& mesh) {
    auto& renderer = object.AddComponent<engine::Renderer>();
    renderer.Mesh(mesh);
    renderer.SharedMaterial(content.Material(CREATURE_MATERIAL));
    return renderer;
}

// The collider and the detector sit on the same new object, and `at` is relative to the parent.
// Left out, it puts the area at the parent's origin.
HarvesterDetector& AddArea(engine::Scene& scene, SceneObject& parent, const char* name, Vec3 size, Vec3 at = {}) {
    SceneObject& area = scene.CreateObject(name, &parent);
    area.GetTransform().LocalPosition(at);
    AddBox(area, size, true);
    return area.AddComponent<HarvesterDetector>();
}

// The gold square the egg and the baby's evolution are paid on, drawn as a land's pay pad is and
// themed with it; the pet places it on its land.
PetPayPad& AddPayPad(ContentLibrary& content, engine::Scene& scene, SceneObject& root, SceneObject& nest) {
    // The pad hangs on the pet's root and not on a stage, because the egg and the baby are both
    // paid for on it.
    SceneObject& padObject = scene.CreateObject("PayPad", &root);
    auto& pad = padObject.AddComponent<PetPayPad>();
    // Same shape as AddBox would give, but AddBox returns nothing and the pad needs the collider's
    // address.
    auto& trigger = padObject.AddComponent<engine::BoxCollider>(Vec3{PetPayPad::SIDE, WALL_HEIGHT, PetPayPad::SIDE});
    trigger.IsTrigger(true);
    trigger.Center({0, WALL_HEIGHT * 0.5f, 0});
    pad.SetTrigger(&trigger);
    pad.SetDetector(&padObject.AddComponent<HarvesterDetector>());
    SceneObject& mark = scene.CreateObject("PayPadMark", &padObject);
    auto& renderer = mark.AddComponent<engine::Renderer>();
    renderer.Mesh("PayPad");  // made PetPayPad::SIDE wide
    renderer.SharedMaterial(content.Material(ENVIRONMENT_MATERIAL));
    pad.SetMark(&mark);
    pad.SetNest(&nest);
    return pad;
}

// A price tag over `anchor`, taken from the tag pool of the pet's resource; the payments fly to
// it from the strip.
DefaultAcquirableVisuals& AddPriceTag(ContentLibrary& content, engine::Scene& scene, SceneObject& owner,
                                      SceneObject& anchor, ResourceParticlePlayer*& payments) {
    // The panel belongs to `owner`, but it follows `anchor`, and the payment player is added to
    // `anchor` as well. `payments` is an output: whatever it held is overwritten, and callers read
    // it only after the call.
    SceneObject& panel = scene.CreateObject("PricePanel", &owner);
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.Mode(engine::RenderMode::WorldSpace);
    panel.AddComponent<engine::CanvasScaler>();
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.Anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SizeDelta({140, 64});
    auto& placed = panel.AddComponent<engine::WorldPanel>();
    placed.Target(&anchor);
    placed.StayOnScreen(TAG_MARGIN, TAG_FADE);  // the whole number shows, and never over a counter
    auto& visuals = owner.AddComponent<DefaultAcquirableVisuals>();
    visuals.SetHolder(&panel);
    visuals.SetProvider(content.PriceTags());
    visuals.SetDragons(content.DragonsTag());
    payments = &anchor.AddComponent<ResourceParticlePlayer>();
    payments->SetProvider(content.ResourceParticles());
    return visuals;
}

// One burst of `count` particles at time 0. The cap equals the count, so the whole burst fits. It
// neither loops nor plays on awake, so it stays silent until something starts it. The size limit
// follows the start size: 0.22 for the sparks gives 0.352, and 0.55 for the puff gives 0.88.
engine::ParticleEmitter& AddBurst(engine::Scene& scene, SceneObject& parent, const char* name, int count, float speed,
                                  float size, float lifetime, float radius, Rgba color, float height) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().LocalPosition({0, height, 0});
    auto& emitter = object.AddComponent<engine::ParticleEmitter>();
    emitter.MaxParticles(count);
    emitter.Bursts({{0, count}});
    emitter.Duration(0.1f);
    emitter.Looping(false);
    emitter.PlayOnAwake(false);
    emitter.StartLifetime(lifetime);
    emitter.StartSpeed(speed);
    emitter.StartSize(size);
    emitter.MaxParticleSize(size * 1.6f);
    emitter.ShapeRadius(radius);
    emitter.StartColor(color);
    return emitter;
}

// A shower of sparks in the line's colour and a soft white puff where the new form appears.
EvolutionEffectsPlayer& AddEffects(engine::Scene& scene, SceneObject& parent, const char* name, Rgba color) {
    // The two bursts differ in reach as well as colour. At constant speed a spark covers 4.5 * 1.1
    // = 4.95 in its lifetime and the puff only 1.6 * 0.9 = 1.44, so the sparks shoot outwards
    // while the puff stays around the new form.
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& effects = object.AddComponent<EvolutionEffectsPlayer>();
    effects.SetParticle(&AddBurst(scene, object, "Sparks", 48, 4.5f, 0.22f, 1.1f, 0.4f, color, 0.6f));
    effects.SetAppear(&AddBurst(scene, object, "Puff", 24, 1.6f, 0.55f, 0.9f, 0.7f, {1, 1, 1, 0.9f}, 0.4f));
    return effects;
}

// One state per animation code of the dragon animator; the code alone picks the state, from
// wherever the dragon is.
const engine::AnimatorController& DragonGraph() {
    using Mode = engine::AnimatorConditionMode;
    using Type = engine::AnimatorParameterType;
    // The parameter is an Int, but a condition holds its value as a float, hence the cast. Small
    // whole numbers convert exactly, so testing for equality is sound here.
    auto to = [](const char* state, int code) {
        return engine::AnimatorTransition{state, {{DragonAnimator::ANIMATION, Mode::Equals, static_cast<float>(code)}}};
    };
    // Built on the first call and then shared by every dragon, since each Animator is given its
    // address. Being static, it outlives the models that point to it. A new animation needs both a
    // state in the list and a `to` entry whose name is spelled the same, or its code selects
    // nothing.
    static const engine::AnimatorController graph{
        {{DragonAnimator::ANIMATION, Type::Int},
         {DragonAnimator::SPEED_NAME, Type::Float},
         {DragonAnimator::PLAYER_NEARBY, Type::Bool},
         {"variation", Type::Float},
         {"pause", Type::Float}},
        {{"idle", DRAGON_IDLE_CLIP, 1.8f, true, {}},
         {"fly", DRAGON_FLY_CLIP, 1.2f, true, {}},
         {"roar", DRAGON_ROAR_CLIP, 1.0f, true, {}},
         {"jump", DRAGON_JUMP_CLIP, 0.55f, true, {}},
         {"rest", DRAGON_REST_CLIP, 2.6f, true, {}},
         {"walk", DRAGON_WALK_CLIP, 0.6f, true, {}},
         {"run", DRAGON_RUN_CLIP, 0.36f, true, {}}},
        {to("idle", DragonAnimator::IDLE), to("fly", DragonAnimator::FLY), to("roar", DragonAnimator::ROAR),
         to("jump", DragonAnimator::JUMP), to("rest", DragonAnimator::REST), to("walk", DragonAnimator::WALK),
         to("run", DragonAnimator::RUN)},
        "idle"};
    return graph;
}

// A dragon's body: the model, its graph, the switch over it, the mover and the camera's marker.
SceneObject& BuildCreature(ContentLibrary& content, engine::Scene& scene, SceneObject& parent, const char* name,
                           const DragonType& kind, float scale, DragonAnimator*& animatorOut, Mover*& moverOut,
                           Followable*& followableOut) {
    // Two levels: the body carries DragonAnimator, Mover and Followable, and the "Model" child
    // carries the mesh, the Animator and the scale. Children added to the body, such as the baby's
    // tag anchor, are therefore not scaled with the model. The three reference parameters are set
    // near the end.
    SceneObject& body = scene.CreateObject(name, &parent);
    SceneObject& model = scene.CreateObject("Model", &body);
    model.GetTransform().LocalScale({scale, scale, scale});
    // The dragons' colouring, when one is worn, dresses every kind.
    auto& wearer = model.AddComponent<SkinWearer>();
    // The kind's name serves twice, as the mesh to draw and as the wearer's base, and the two
    // should stay the same.
    wearer.SetRenderer(&AddRenderer(content, model, kind.Name()));
    wearer.SetBase(kind.Name());
    wearer.SetSlot(SkinSlot::Dragons);
    auto& animator = model.AddComponent<engine::Animator>();
    animator.Controller(&DragonGraph());
    // Idling and resting vary a little from one pass to the next.
    auto& random = model.AddComponent<Behaviour_random>();
    // These names are plain strings that must match the "variation" and "pause" parameters and the
    // "idle" and "rest" states in DragonGraph; the compiler will not notice a mismatch.
    random.float_name = "variation";
    random.pause_name = "pause";
    random.SetStates({"idle", "rest"});
    random.SetAnimator(&animator);
    animatorOut = &body.AddComponent<DragonAnimator>();
    animatorOut->SetAnimator(&animator);
    moverOut = &body.AddComponent<Mover>();
    followableOut = &body.AddComponent<Followable>();
    return body;
}

// The null test is needed because a pet asset's Resource starts out null. Names must match
// exactly, capitals included, and one that is not listed gets the last colour. These are effect
// colours and differ from the pickups' own: Wood is green here but brown in ColorOf.
Rgba LineColor(const ResourceType* resource) {
    const std::string name = resource ? resource->engine::DataAsset::Name() : "";
    if (name == "Wood") return {0.45f, 0.85f, 0.35f, 1};
    if (name == "Stone") return {0.75f, 0.75f, 0.8f, 1};
    if (name == "Crystal") return {0.55f, 0.8f, 1.0f, 1};
    if (name == "Gold") return {1.0f, 0.62f, 0.25f, 1};
    return {1, 0.9f, 0.5f, 1};
}

}  // namespace

// Needs `asset` to stay valid only for its prices, resource and evolution line, which are read
// here. The order matters: nest before pad, since the pad takes the nest, and pad before the egg's
// detector, since that is the pad's own.
SceneObject& BuildPet(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const PetAsset& asset) {
    SceneObject& root = scene.CreateObject(PET_PREFIX + asset.engine::DataAsset::Name(), parent);
    root.AddComponent<Placeable>();
    AddBox(root, {1, 1, 1}, true);
    auto& pet = root.AddComponent<Pet>();
    pet.SetResource(asset.Resource);
    pet.SetRequiredEgg(asset.RequiredEgg);
    pet.SetRequiredBaby(asset.RequiredBaby);
    // What the baby and the adult hand over flies from the player into the strip.
    auto& earnings = root.AddComponent<ResourceParticlePlayer>();
    earnings.SetProvider(content.ResourceParticles());
    pet.SetPlayer(&earnings);
    const Rgba color = LineColor(asset.Resource);
    // May be null, and so may its Baby and Adult, so each use below is guarded.
    const DragonEvolutionSettings* line = asset.Evolution;

    // The nest, shared by the baby and the adult, with its store meter and production panel.
    SceneObject& nestObject = scene.CreateObject("Nest", &root);
    nestObject.GetTransform().LocalPosition(NEST_AT);
    SceneObject& nestModel = scene.CreateObject("Model", &nestObject);
    nestModel.GetTransform().LocalScale({NEST_SCALE, NEST_SCALE, NEST_SCALE});
    AddRenderer(content, nestModel, "Nest");
    auto& nest = nestObject.AddComponent<Nest>();
    SceneObject& meter = scene.CreateObject("Meter", &nestObject);
    // The meter starts at the empty height, and the nest receives its transform as the marker.
    meter.GetTransform().LocalPosition({METER_AT.x, Nest::EMPTY_HEIGHT, METER_AT.z});
    AddRenderer(content, meter, "NestFill");
    nest.SetMarker(&meter.GetTransform());
    SceneObject& panelAnchor = scene.CreateObject("PanelAnchor", &nestObject);
    panelAnchor.GetTransform().LocalPosition({0, PANEL_HEIGHT, 0});
    nest.SetAccumulator(&BuildNestPanel(content, scene, nestObject, panelAnchor));

    // The egg.
    SceneObject& eggStateObject = scene.CreateObject("Egg", &root);
    auto& egg = eggStateObject.AddComponent<DragonEggState>();
    // The egg model and its tag anchor share this parent, which is what the egg gets as its
    // visuals. The price panel is not below it but directly below the egg's state object.
    SceneObject& eggVisuals = scene.CreateObject("EggVisuals", &eggStateObject);
    SceneObject& eggModel = scene.CreateObject("Model", &eggVisuals);
    eggModel.GetTransform().LocalScale({EGG_SCALE, EGG_SCALE, EGG_SCALE});
    AddRenderer(content, eggModel, "Egg");
    SceneObject& eggTag = scene.CreateObject("TagAnchor", &eggVisuals);
    eggTag.GetTransform().LocalPosition({0, TAG_HEIGHT, 0});
    ResourceParticlePlayer* eggPayments = nullptr;
    // This call fills eggPayments, so it has to come before the line that passes it on.
    egg.SetAcquires(&AddPriceTag(content, scene, eggStateObject, eggTag, eggPayments));
    egg.SetResourcePlayer(eggPayments);
    egg.SetVisuals(&eggVisuals);
    egg.SetFollowable(&eggVisuals.AddComponent<Followable>());
    PetPayPad& pad = AddPayPad(content, scene, root, nestObject);
    pet.SetPad(&pad);
    // The egg has no area of its own: it listens to the detector that AddPayPad put on the pad.
    egg.SetDetector(pad.Detector());
    egg.SetPad(&pad);
    egg.SetWait(&eggStateObject.AddComponent<WaitTime>());
    egg.SetPlayer(&AddEffects(scene, eggStateObject, "HatchEffects", color));

    // The baby.
    SceneObject& smallObject = scene.CreateObject("Small", &root);
    auto& small = smallObject.AddComponent<DragonSmallState>();
    DragonAnimator* babyAnimator = nullptr;
    Mover* babyMover = nullptr;
    Followable* babyFollowable = nullptr;
    // Without an evolution line or a baby type there is no model to build. A bare object of the
    // same name takes its place, so the tag and components below still have a parent, and the
    // animator, mover and followable are passed on as null.
    SceneObject& babyObject = line && line->Baby ? BuildCreature(content, scene, smallObject, "Baby", *line->Baby, 1.0f,
                                                                 babyAnimator, babyMover, babyFollowable)
                                                 : scene.CreateObject("Baby", &smallObject);
    auto& baby = babyObject.AddComponent<BabyDragon>();
    baby.SetType(line ? line->Baby : nullptr);
    baby.SetAnimator(babyAnimator);
    baby.SetMover(babyMover);
    baby.SetFollowable(babyFollowable);
    baby.SetAudio(content.Template(HATCH_SOUND).PrototypeComponent<Audio>());
    SceneObject& babyTag = scene.CreateObject("TagAnchor", &babyObject);
    babyTag.GetTransform().LocalPosition({0, TAG_HEIGHT, 0});
    ResourceParticlePlayer* babyPayments = nullptr;
    small.SetVisuals(&AddPriceTag(content, scene, smallObject, babyTag, babyPayments));
    small.SetUIParticlePlayer(babyPayments);
    small.SetObject(&babyObject);
    // Attached to the stage and not to the baby, so the area keeps its place on the land when the
    // baby walks. The tag anchor above does the opposite and moves with the baby.
    small.SetDetector(&AddArea(scene, smallObject, "BabyArea", BABY_AREA));
    small.SetPad(&pad);
    small.SetNest(&nest);
    small.SetWait(&smallObject.AddComponent<WaitTime>());
    small.SetEvolutionPlayer(&AddEffects(scene, smallObject, "EvolveEffects", color));

    // The adult.
    SceneObject& grownObject = scene.CreateObject("Grown", &root);
    auto& grown = grownObject.AddComponent<DragonGrownState>();
    DragonAnimator* adultAnimator = nullptr;
    Mover* adultMover = nullptr;
    Followable* adultFollowable = nullptr;
    // Same fallback as for the baby. This stage gets no price tag and no pay pad, because only the
    // egg and the baby have a price.
    SceneObject& adultObject = line && line->Adult
                                   ? BuildCreature(content, scene, grownObject, "Adult", *line->Adult, ADULT_SCALE,
                                                   adultAnimator, adultMover, adultFollowable)
                                   : scene.CreateObject("Adult", &grownObject);
    auto& adult = adultObject.AddComponent<AdultDragon>();
    adult.SetType(line ? line->Adult : nullptr);
    adult.SetAnimator(adultAnimator);
    adult.SetMover(adultMover);
    adult.SetFollowable(adultFollowable);
    // The adult and its stage each get a WaitTime on their own object; they are two separate
    // timers.
    adult.SetWait(&adultObject.AddComponent<WaitTime>());
    adult.SetAudio(content.Template(EVOLVE_SOUND).PrototypeComponent<Audio>());
    grown.SetVisuals(&adultObject);
    // The stage sits at the root's origin like the nest's parent, so the same NEST_AT puts the
    // area right over the nest.
    grown.SetDetector(&AddArea(scene, grownObject, "NestArea", NEST_AREA, NEST_AT));
    grown.SetNest(&nest);
    grown.SetWait(&grownObject.AddComponent<WaitTime>());

    // Egg, baby, adult: the order of growth. By now each state has its visuals, detector and
    // timer.
    pet.SetStates(&egg, &small, &grown);
    return root;
}

// The sounds come before the early return, so they are registered even when there is no pets
// folder. Each pet recipe holds its asset by reference through std::cref, so the assets must
// outlive the library's recipes.
void RegisterPetRecipes(ContentLibrary& content) {
    AddRecipe(content, HATCH_SOUND, BuildSound, "Hatch", 0.8f);
    AddRecipe(content, EVOLVE_SOUND, BuildSound, "Evolve", 0.8f);
    if (!content.Assets().HasFolder(PETS_FOLDER)) return;
    for (const PetAsset* pet : content.Assets().Folder<PetAsset>(PETS_FOLDER))
        AddRecipe(content, PET_PREFIX + pet->engine::DataAsset::Name(), BuildPet, std::cref(*pet));
}

}  // namespace Hatchvale::Content
