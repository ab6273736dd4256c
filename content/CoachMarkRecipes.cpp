/*
 * Builds the caption and arrow of the coach marks and hands UI_CoachMarks eight marks, each with a
 * finder and a test for done. A finder answers with a Sighting, which is the place to point at,
 * the subject and a starting figure, or with nothing while there is no reason to point. The test
 * gets that Sighting back and compares it with the game as it is now. The finders share two pieces
 * of state through shared pointers: the things gathered from the map, and whether play is calm in
 * the current look.
 */
#include "content/CoachMarkRecipes.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/UiParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoServices.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/DragonEggState.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/DragonSmallState.h"
#include "game/dragons/Pet.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/dragons/Skin.h"
#include "game/dragons/Skins.h"
#include "game/economy/Acquirable.h"
#include "game/economy/Exchanger.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/Upgrades.h"
#include "game/economy/Wallet.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/flow/UI_Report.h"
#include "game/map/Map.h"
#include "game/persistence/SaveableStateMachine.h"
#include "game/player/DefaultCamera.h"
#include "game/player/HarvesterDetector.h"
#include "game/rewards/DailyKey.h"
#include "game/rewards/UI_Rewards.h"
#include "game/rewards/UI_RewardsButton.h"
#include "game/rewards/UI_RewardsHolder.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_CoachMarks.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_Settings.h"
#include "game/ui/UI_Upgrades.h"
#include "game/ui/UI_Wardrobe.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using Sighting = UI_CoachMarks::Sighting;

namespace {

constexpr engine::Vec2 BUBBLE{390, 92};
constexpr engine::Vec3 OVER_A_BUILDING{0, 2.5f, 0};
constexpr engine::Vec3 OVER_A_NEST{0, 1.2f, 0};

// What stands on the map in play that a mark may point at, gathered again only when the map's
// tree changes shape.
struct MapThings {
    const Map* map = nullptr;
    // The tree version the lists were gathered at. It means something only while map is not null,
    // and Refresh compares it only for the same map.
    std::uint64_t version = 0;
    std::vector<Pet*> pets;
    std::vector<Exchanger*> exchangers;
    std::vector<Upgrades*> buildings;

    // Finders call this before they read the lists, because the raw pointers in them hold only for
    // the tree they were gathered from. With no flow, no builder state or no map, the lists end up
    // empty and the finders find nothing.
    void Refresh() {
        auto* flow = MonoServices::Get<InGameStateManager>();
        LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
        const Map* now = builder ? builder->Map() : nullptr;
        // Nothing to do for the same map at the same version, or when there was no map and still
        // is none. The null test comes first because the version is read through the map.
        if (now == map && (!now || now->Object().TreeVersion() == version)) return;
        map = now;
        pets.clear();
        exchangers.clear();
        buildings.clear();
        if (!map) return;
        version = map->Object().TreeVersion();
        map->Object().GetComponentsInChildren(pets, true);
        map->Object().GetComponentsInChildren(exchangers, true);
        map->Object().GetComponentsInChildren(buildings, true);
    }
};

// The stage is told by comparing this pointer with the pet's own egg, small and grown states. Null
// means that the pet has no state machine or no current state, and it must not be taken for a
// match with a missing stage.
const IState* StageOf(const Pet& pet) {
    const SaveableStateMachine* states = pet.States();
    return states ? states->Current() : nullptr;
}

// Only the stage the pet is in now counts: a baby's store is not looked at once the pet has grown.
// An egg has no store, so it gives null, as does a stage whose dragon is not there.
ResourceAccumulator* StoreOf(const Pet& pet) {
    const IState* current = StageOf(pet);
    if (current && current == pet.Small() && pet.Small()->Baby()) return pet.Small()->Baby()->Accumulator();
    if (current && current == pet.Grown() && pet.Grown()->Adult()) return pet.Grown()->Adult()->Accumulator();
    return nullptr;
}

// Takes null, so callers can pass a detector or building that may be missing without a check of
// their own.
bool Shows(const engine::Component* c) { return c && c->Object().ActiveInHierarchy(); }

// A pad that shows with nobody on it: a player already standing there is paying, not learning.
bool Waiting(const HarvesterDetector* pad) { return Shows(pad) && !pad->Harvester(); }

// True asks for keys, false for gems.
int Held(bool keys) { return keys ? Wallet::Get<Keys>().Amount() : Wallet::Get<Gems>().Amount(); }

}  // namespace

// The screens are taken by value and copied into the finders and tests, which are called long
// after this function has returned. The pointers in them must therefore stay valid for as long as
// the marks are in use.
UI_CoachMarks& BuildCoachMarks(ContentLibrary&, engine::Scene& scene, SceneObject* parent, CoachMarkScreens s) {
    // A canvas of its own, over the screen's panels (a mark points into the chest board) and
    // under the fader.
    SceneObject& root = scene.CreateObject("CoachMarks", parent);
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SortingOrder(15);
    root.AddComponent<engine::CanvasScaler>().KeepReferenceWidth(true);
    auto& marks = root.AddComponent<UI_CoachMarks>();

    SceneObject& bubble = scene.CreateObject("Caption", &root);
    auto& bubbleRect = UiRect(bubble, {0, 0}, {0, 0}, BUBBLE);
    // Light, where the counters and tags are dark: a mark reads as the game speaking, not a figure.
    UiPicture(bubble, "PriceTag", {1, 0.96f, 0.84f, 0.97f});
    // The words are a child that fills the bubble, so they follow its rectangle when the bubble is
    // moved.
    SceneObject& words = scene.CreateObject("Text", &bubble);
    UiFill(words);
    engine::Text& text = UiLabel(words, "", 24, {0.16f, 0.12f, 0.1f, 1});
    SceneObject& arrow = scene.CreateObject("Arrow", &root);
    auto& arrowRect = UiRect(arrow, {0, 0}, {0, 0}, {44, 44});
    UiPicture(arrow, "Arrow", {1, 0.72f, 0.2f, 1});
    marks.SetLook(&canvas, &bubbleRect, &text, &arrowRect);

    // Play with nothing over it: no panel, no screen that hands something over, no tour. (The first
    // steps' hint may show: its caption is kept clear of like a counter.)
    // Read by seven marks' finders in one look: worked out at the first of them.
    struct Calm {
        std::uint64_t look = 0;
        bool calm = false;
    };
    // Shared, because each finder holds its own copy of the calm function and all the copies must
    // see the same answer.
    auto calmNow = std::make_shared<Calm>();
    // Works the answer out afresh. A screen that was not given counts as closed, while a missing
    // flow counts as not calm, so no mark that asks for calm shows before play is running.
    auto calmThisLook = [s] {
        auto* flow = MonoServices::Get<InGameStateManager>();
        if (!flow || flow->Current() != flow->State<PlayingState>()) return false;
        if (const DefaultCamera* camera = MonoServices::Get<DefaultCamera>();
            camera && camera->State() == CameraState::Tour)
            return false;
        return !(s.evolutions && s.evolutions->Showing()) && !(s.book && s.book->Showing()) &&
               !(s.upgrades && s.upgrades->IsOpen()) && !(s.chests && s.chests->IsOpen()) &&
               !(s.settings && s.settings->IsOpen()) && !(s.wardrobe && s.wardrobe->IsOpen()) &&
               !(s.report && s.report->Showing()) && !(s.daily && s.daily->Showing());
    };
    // Keeps one answer for each value of marks.Look(): the first finder to ask in a look pays for
    // the checks and the later ones read the result. A panel that opens in the middle of a look is
    // noticed at the next one.
    auto calm = [calmThisLook, calmNow, &marks] {
        if (calmNow->look != marks.Look()) {
            calmNow->calm = calmThisLook();
            calmNow->look = marks.Look();
        }
        return calmNow->calm;
    };
    // One set of lists for the five finders that point at things on the map, so a change in the
    // tree costs one gathering and not five.
    auto things = std::make_shared<MapThings>();

    // The names and the order of these calls match COACH_MARKS in the header. Marks are saved
    // under these names, so a changed name no longer matches what a save holds.
    marks.Add(
        "Egg", "Buy an egg: it hatches into a dragon that gathers for you",
        [calm, things]() -> std::optional<Sighting> {
            if (!calm()) return std::nullopt;
            things->Refresh();
            for (Pet* pet : things->pets) {
                DragonEggState* egg = pet->Egg();
                // The egg must be the current stage, still have something owed and have a free pad
                // that shows. A pet that fails any of these is passed over and the next one is
                // tried.
                if (!egg || StageOf(*pet) != egg || !egg->Purchase() || egg->Purchase()->Owed() <= 0 ||
                    !Waiting(egg->Detector()))
                    continue;
                // The amount owed is kept as the starting figure. With 50 owed here, the test
                // below passes as soon as 49 or less is owed, so a part payment is enough.
                return Sighting{&egg->Detector()->Object(), {}, nullptr, pet, egg->Purchase()->Owed()};
            }
            return std::nullopt;
        },
        [](const Sighting& seen) {  // paying has begun
            // The cast must name the type this mark's own finder stored as the subject: a Pet
            // here, a HarvesterDetector for the exchanger.
            const Pet& pet = *static_cast<Pet*>(seen.subject);
            const DragonEggState* egg = pet.Egg();
            const Acquirable* purchase = egg ? egg->Purchase() : nullptr;
            // A purchase that is gone or a pet that has left the egg also counts as done, since
            // there is nothing left to pay there.
            return !purchase || StageOf(pet) != egg || purchase->Owed() < seen.then;
        });
    marks.Add(
        "Evolution", "Evolve your baby: the grown dragon flies out and gathers more",
        [calm, things]() -> std::optional<Sighting> {
            if (!calm()) return std::nullopt;
            things->Refresh();
            for (Pet* pet : things->pets) {
                DragonSmallState* baby = pet->Small();
                // As for the egg, but on the baby's separate pay pad, and not while the baby is in
                // a sequence.
                if (!baby || StageOf(*pet) != baby || baby->InSequence() || !baby->Purchase() ||
                    baby->Purchase()->Owed() <= 0 || !Waiting(baby->PayDetector()))
                    continue;
                return Sighting{&baby->PayDetector()->Object(), {}, nullptr, pet, baby->Purchase()->Owed()};
            }
            return std::nullopt;
        },
        [](const Sighting& seen) {
            const Pet& pet = *static_cast<Pet*>(seen.subject);
            const DragonSmallState* baby = pet.Small();
            const Acquirable* purchase = baby ? baby->Purchase() : nullptr;
            return !purchase || StageOf(pet) != baby || purchase->Owed() < seen.then;
        });
    marks.Add(
        "FullNest", "A full nest: collect what your dragon gathered",
        [calm, things]() -> std::optional<Sighting> {
            if (!calm()) return std::nullopt;
            things->Refresh();
            for (Pet* pet : things->pets) {
                ResourceAccumulator* store = StoreOf(*pet);
                // A store with a total maximum of 0 is skipped before IsFull is asked, since it
                // can hold nothing worth collecting.
                if (!store || store->GetTotalMax() <= 0 || !store->IsFull()) continue;
                DragonSmallState* small = pet->Small();
                DragonGrownState* grown = pet->Grown();
                // StoreOf gave a store, so the pet is either small or grown. If it is not small,
                // the grown state's detector is the one to point at.
                HarvesterDetector* nest = small && StageOf(*pet) == small ? small->Detector()
                                          : grown                         ? grown->Detector()
                                                                          : nullptr;
                // A nest that does not show lets the loop go on to the next pet. No starting
                // figure is needed, because the test asks the store itself.
                if (Shows(nest)) return Sighting{&nest->Object(), OVER_A_NEST, nullptr, pet, 0};
            }
            return std::nullopt;
        },
        [](const Sighting& seen) {  // collected
            const ResourceAccumulator* store = StoreOf(*static_cast<Pet*>(seen.subject));
            // Growing into a stage with another store also ends the mark if that store is not
            // full.
            return !store || !store->IsFull();
        });
    marks.Add(
        "Key", "Keys open chests",
        [calm, s]() -> std::optional<Sighting> {
            // The pointers are tested before calm and the wallet are asked. This mark points at a
            // button on the screen, so it fills in the Sighting's rectangle and leaves the map
            // object empty.
            if (!s.chestButton || !s.chestButton->Button() || !calm() || Held(true) <= 0) return std::nullopt;
            auto* button = s.chestButton->Button()->GetComponent<engine::RectTransform>();
            if (!button || !button->Object().ActiveInHierarchy()) return std::nullopt;
            return Sighting{{}, {}, button, nullptr, 0};
        },
        [s](const Sighting&) { return s.chests && s.chests->IsOpen(); });
    marks.Add(
        "ChestBoard", "Each key opens one chest",
        [s]() -> std::optional<Sighting> {
            // At the board's count of keys; the chests are buttons, which it keeps clear of.
            if (!s.chests || !s.chests->IsOpen() || !s.chests->Keys() || Held(true) <= 0) return std::nullopt;
            auto* keys = s.chests->Keys()->GetComponent<engine::RectTransform>();
            if (!keys) return std::nullopt;
            return Sighting{{}, {}, keys, nullptr, Held(true)};
        },
        [s](const Sighting& seen) { return !s.chests->IsOpen() || Held(true) < seen.then; });
    marks.Add(
        "Upgrades", "Upgrades: walk in to earn more from every swing",
        [calm, things]() -> std::optional<Sighting> {
            if (!calm()) return std::nullopt;
            things->Refresh();
            // The first building that shows is enough, since the same panel opening ends the mark
            // whichever building it pointed at.
            for (Upgrades* building : things->buildings)
                if (Shows(building)) return Sighting{&building->Object(), OVER_A_BUILDING, nullptr, nullptr, 0};
            return std::nullopt;
        },
        [s](const Sighting&) { return s.upgrades && s.upgrades->IsOpen(); });
    marks.Add(
        "Exchanger", "An exchanger: stand in it to trade one resource for another",
        [calm, things]() -> std::optional<Sighting> {
            if (!calm()) return std::nullopt;
            things->Refresh();
            // The detector is required because it is stored as the subject, and the test reads it
            // without a null check. The arrow points at the exchanger's own object.
            for (Exchanger* exchanger : things->exchangers)
                if (Shows(exchanger) && exchanger->Detector())
                    return Sighting{&exchanger->Object(), OVER_A_BUILDING, nullptr, exchanger->Detector(), 0};
            return std::nullopt;
        },
        [](const Sighting& seen) { return static_cast<HarvesterDetector*>(seen.subject)->Harvester() != nullptr; });
    marks.Add(
        "Wardrobe", "Your gems buy a skin: try one on in the wardrobe",
        [calm, s]() -> std::optional<Sighting> {
            if (!s.wardrobe || !s.wardrobe->OpenButton() || !calm()) return std::nullopt;
            const Skins* skins = MonoServices::Get<Skins>();
            if (!skins) return std::nullopt;
            const int gems = Held(false);
            // One locked skin within reach is enough. With 120 gems and locked skins at 100 and
            // 300, the first makes this true; a skin already unlocked never does, whatever it
            // costs.
            bool affordable = false;
            for (const Skin* skin : skins->Current())
                affordable = affordable || (!skin->Unlocked() && skin->Cost() <= gems);
            auto* button = s.wardrobe->OpenButton()->GetComponent<engine::RectTransform>();
            if (!affordable || !button || !button->Object().ActiveInHierarchy()) return std::nullopt;
            return Sighting{{}, {}, button, nullptr, 0};
        },
        [s](const Sighting&) { return s.wardrobe->IsOpen(); });
    return marks;
}

}  // namespace Hatchvale::Content
