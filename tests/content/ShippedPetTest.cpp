/*
 * Drives the pet template through its egg, small and grown stages in the main scene and checks
 * what is paid, saved, shown and counted. A test reaches a stage either by paying wood on the pad
 * or by writing the stage's name into the preferences before Make(), so that the new pet starts
 * there. Step() and StepUntil() run a scene frame and then tick the pet by hand. The dragon count
 * is read in two places, Record() for the running game and Saved() for the store. Player position,
 * wood and preferences outlive a pet, so the steps of a test build on one another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "MainSceneGame.h"
#include "content/PetRecipes.h"
#include "game/persistence/SaveableStateMachine.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonEggState.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/DragonSmallState.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/Dragons.h"
#include "game/dragons/Pet.h"
#include "game/dragons/PetPayPad.h"
#include "game/economy/Acquirable.h"
#include "game/map/ILand.h"
#include "game/player/Movement.h"
#include "game/ui/UI_Evolutions.h"

namespace {

using namespace Hatchvale;
using Hatchvale::Testing::MainSceneGame;

// A shipped pet template standing on the first level's starting land, driven the way an unlocked
// land drives what stands on it: initialised once, begun, ticked every frame. A second pet over the
// same land and store is the game started again.
struct ShippedPet : MainSceneGame {
    ILand* land = nullptr;
    Pet* pet = nullptr;

    void SetUp() override {
        MainSceneGame::SetUp();
        Map* map = CurrentMap();
        ASSERT_NE(map, nullptr);
        for (ILand* candidate : map->Lands())
            if (candidate->StartingLand()) land = candidate;
        ASSERT_NE(land, nullptr);
    }
    // Overwrites the pet pointer without destroying the pet it held, so a test making a second one
    // destroys the first itself or calls Restart(). It throws instead of asserting because gtest's
    // fatal asserts need a function that returns void.
    Pet& Make() {
        engine::Scene& scene = engine->GetScene();
        engine::SceneObject& object = scene.Instantiate(content.Template("Pet_SproutToGrove"), nullptr);
        object.GetTransform().Position(land->GetPositionWithOffsetY(0));
        pet = object.GetComponent<Pet>();
        if (!pet) throw std::logic_error("the template carries no pet");
        pet->Initialize(*land);
        pet->Begin();
        return *pet;
    }
    // A Pet reference taken before this call refers to the destroyed pet, so tests that restart go
    // through the pet member instead.
    void Restart() {
        engine->GetScene().Destroy(pet->Object());
        Frame();
        Make();
    }
    // Asks done before each frame and once more at the end, so it stops on the frame that makes
    // the condition true, with no tick after it. False means the time ran out.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME) && !done(); ++i) {
            Frame();
            pet->Tick();
        }
        return done();
    }
    // Rounds to the nearest frame, as a float quotient can land just under a whole number: at
    // sixty frames a second, 2.05 seconds makes 123 frames.
    void Step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) {
            Frame();
            pet->Tick();
        }
    }
    // The live record, which lags behind Saved() between a purchase and its reveal.
    Dragon& Record(const char* kind) const {
        return *MonoServices::Get<Dragons>()->Get(content.Assets().Find<DragonType>(kind));
    }
    // The kind's record as the next start reads it from the store.
    Dragon Saved(const char* kind) const { return Dragon(content.Assets().Find<DragonType>(kind)); }
    // Empty when no stage is saved for this land.
    std::string Stage() const { return engine->Preferences().GetString(land->Path() + Pet::SUFFIX, ""); }
    bool Allowed() const { return MonoServices::Get<Movement>()->Allow(); }
    engine::Vec3 PadAt() const { return pet->Pad()->GetTransform().Position(); }
    // Needs a pet made first, as the spot is read from the current pet's pad.
    void StandAtThePet() { PlayerAt(PadAt()); }
    void StandAway() { PlayerAt(land->GetPositionWithOffsetY(0) + engine::Vec3{0, 0, 9}); }
};

TEST_F(ShippedPet, TheEggHatchesIntoABabyThatHoldsThePlayerUntilTheScreenCloses) {
    Pet& p = Make();
    EXPECT_EQ(Stage(), DragonEggState::NAME);
    const int egg = p.RequiredEgg();
    ASSERT_GT(egg, 1);
    EXPECT_EQ(p.Egg()->Purchase()->Owed(), egg);
    EXPECT_TRUE(p.Egg()->Visuals()->ActiveSelf());
    EXPECT_FALSE(p.Small()->Visuals()->ActiveSelf());

    // Exactly the egg's price: no wood is left to pay for the baby while the player stays on the
    // pad, so Owed() can be compared with the full RequiredBaby() at the end.
    Balance("Wood").Balance(egg);
    StandAtThePet();
    // The reveal comes two seconds after the hatch, which leaves about one second for paying and
    // hatching.
    Step(3);  // paid, hatched, then the sequence runs
    ASSERT_EQ(Stage(), DragonSmallState::NAME);
    EXPECT_FALSE(p.Egg()->Visuals()->ActiveSelf());
    EXPECT_TRUE(p.Small()->Visuals()->ActiveSelf());
    EXPECT_EQ(Record("Sprout").Count(), 1) << "counted by the reveal two seconds after the hatch";
    EXPECT_TRUE(p.Small()->InSequence());
    EXPECT_FALSE(Allowed());
    EXPECT_TRUE(p.Small()->Purchase()->Paused());
    EXPECT_FALSE(p.Pad()->Live()) << "no price is live during the sequence";

    // Eight seconds have passed after this, and time alone has not ended the hold; the Close()
    // below does.
    Step(5);
    EXPECT_FALSE(Allowed()) << "still held while the evolutions screen is open";
    MonoServices::Get<UI_Evolutions>()->Close();
    EXPECT_TRUE(Allowed());
    EXPECT_FALSE(p.Small()->InSequence());
    EXPECT_FALSE(p.Small()->Purchase()->Paused());
    EXPECT_EQ(p.Small()->Purchase()->Owed(), p.RequiredBaby());
    EXPECT_TRUE(p.Pad()->Live());
}

// A pet is paid only from its pad, and the pad shows only while a price is live.
TEST_F(ShippedPet, OnlyThePayPadTakesPayment) {
    struct Place {
        const char* where;
        engine::Vec3 offset;  // from the pad
        bool pays;
    };
    // Offsets in units of SIDE follow the pad if it is resized: 0.4 of a side from its position
    // must still pay, 1.4 must not.
    const Place places[] = {
        {"on the pad", {0, 0, 0}, true},
        {"at the pad's edge", {PetPayPad::SIDE * 0.4f, 0, 0}, true},
        {"beside the egg", {0, 0, 0}, false},  // filled in below
        {"a step off the pad", {PetPayPad::SIDE * 1.4f, 0, 0}, false},
        {"across the land", {0, 0, 3}, false},
    };
    for (const char* stage : {DragonEggState::NAME.c_str(), DragonSmallState::NAME.c_str()}) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(stage) + ", " + place.where);
            engine->Preferences().SetString(land->Path() + Pet::SUFFIX, stage);
            // An earlier row may have paid part of a price and the store outlives its pet, so the
            // saved payments are dropped to keep a row from starting part-paid.
            for (const char* key : {"_Dragon_Egg_State", "_Dragon_Small_State"})
                engine->Preferences().DeleteKey(land->Path() + key + Acquirable::SUFFIX);
            Make();
            // NAME is a string object, so this compares text, not pointers.
            const bool egg = stage == DragonEggState::NAME;
            Acquirable* purchase = egg ? pet->Egg()->Purchase() : pet->Small()->Purchase();
            ASSERT_TRUE(pet->Pad()->Live()) << "shown while the price is live";
            const int owed = purchase->Owed();
            Balance("Wood").Balance(5);
            // The pet's position is known only after Make(), so this row is recognised by its
            // label and measured from the pet. Renaming the label in one place only would put the
            // player on the pad, where payment is taken.
            const engine::Vec3 at = std::string(place.where) == "beside the egg"
                                        ? pet->GetTransform().Position() + engine::Vec3{0.6f, 0, -0.6f}
                                        : PadAt() + place.offset;
            // No frame has run since Make(), so the spot left over from the previous row gets no
            // tick in which to pay.
            PlayerAt(at);
            Step(1);
            EXPECT_EQ(purchase->Owed() < owed, place.pays);
            EXPECT_EQ(Balance("Wood").Balance() < 5, place.pays);
            engine->GetScene().Destroy(pet->Object());
            Frame();
        }
    }
    engine->Preferences().SetString(land->Path() + Pet::SUFFIX, DragonGrownState::NAME);
    Make();
    EXPECT_FALSE(pet->Pad()->Live()) << "an adult has no price";
}

TEST_F(ShippedPet, ARestartInEachStageComesBackWithoutItsSequence) {
    Make();
    // Integer division, so the rest is found by subtraction: a price of 15 would give 7 paid and 8
    // owed.
    const int half = pet->RequiredEgg() / 2;
    Balance("Wood").Balance(half);
    StandAtThePet();
    Step(1);
    EXPECT_EQ(pet->Egg()->Purchase()->Owed(), pet->RequiredEgg() - half);
    Restart();
    EXPECT_EQ(pet->Egg()->Purchase()->Owed(), pet->RequiredEgg() - half) << "the rest of the egg's price is kept";

    engine->Preferences().SetString(land->Path() + Pet::SUFFIX, DragonSmallState::NAME);
    // The stored number is the part still owed, not the part paid: Owed() must come back as 25.
    engine->Preferences().SetInt(land->Path() + "_Dragon_Small_State_Resource_Acquire_Current", 25);
    Restart();
    EXPECT_TRUE(pet->Small()->Visuals()->ActiveSelf());
    EXPECT_FALSE(pet->Small()->InSequence());
    EXPECT_TRUE(Allowed());
    EXPECT_EQ(pet->Small()->Purchase()->Owed(), 25);
    EXPECT_FALSE(pet->Small()->Purchase()->Paused());
    // Longer than the two-second wait for a reveal, so one started by mistake would have counted
    // by now.
    Step(3);
    EXPECT_EQ(Record("Sprout").Count(), 0) << "a stage entered from the save counts nothing";

    engine->Preferences().SetString(land->Path() + Pet::SUFFIX, DragonGrownState::NAME);
    Restart();
    EXPECT_TRUE(pet->Grown()->Visuals()->ActiveSelf());
    EXPECT_FALSE(pet->Grown()->InSequence());
    EXPECT_TRUE(Allowed());
    // Read before any Step(), while the adult is still at its starting height; once ticked it
    // climbs.
    const engine::Vec3 at = pet->Grown()->Adult()->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.y, AdultDragon::VERTICAL_OFFSET);
    Step(3);
    EXPECT_EQ(Record("Grove").Count(), 0);
    EXPECT_GT(pet->Grown()->Adult()->GetTransform().Position().y, 5) << "flying high over the map";

    // A saved name that belongs to no stage falls back to the egg.
    engine->Preferences().SetString(land->Path() + Pet::SUFFIX, "_Pet_Unknown_State");
    Restart();
    EXPECT_TRUE(pet->Egg()->Visuals()->ActiveSelf());
}

// A quit between a purchase and its reveal keeps the dragon it paid for: the record as the next
// start reads it counts the dragon from the purchase on, and the reveal does not count it again.
TEST_F(ShippedPet, TheStoreCountsTheDragonFromThePurchaseOn) {
    struct Case {
        std::string stage;  // saved before the purchase
        const char* kind;   // the kind the purchase raises
    };
    for (const Case& c : {Case{DragonEggState::NAME, "Sprout"}, Case{DragonSmallState::NAME, "Grove"}}) {
        SCOPED_TRACE(c.kind);
        engine->Preferences().SetString(land->Path() + Pet::SUFFIX, c.stage);
        Make();
        const bool egg = c.stage == DragonEggState::NAME;
        Balance("Wood").Balance(egg ? pet->RequiredEgg() : pet->RequiredBaby());
        StandAtThePet();
        // The change of the saved stage marks the purchase, and the waits below count from it: 0.5
        // seconds falls before the two-second reveal, 2.5 after it.
        ASSERT_TRUE(StepUntil([&] { return Stage() != c.stage; }, 8));
        Step(0.5f);
        EXPECT_EQ(Record(c.kind).Count(), 0) << "shown only by the reveal";
        EXPECT_EQ(Saved(c.kind).Count(), 1) << "a quit in the reveal keeps it";
        EXPECT_TRUE(Saved(c.kind).Unlocked());
        Step(2);
        EXPECT_EQ(Record(c.kind).Count(), 1);
        EXPECT_EQ(Saved(c.kind).Count(), 1) << "the reveal counts it once";
        // Releases the player held by this sequence, so that Allowed() after the restart speaks
        // for the new pet alone.
        MonoServices::Get<UI_Evolutions>()->Close();
        Restart();
        EXPECT_EQ(Saved(c.kind).Count(), 1);
        EXPECT_TRUE(Allowed()) << "the stage from the save plays no sequence";
        engine->GetScene().Destroy(pet->Object());
        Frame();
    }
}

TEST_F(ShippedPet, PayingTheBabyEvolvesItIntoAFlyingAdult) {
    engine->Preferences().SetString(land->Path() + Pet::SUFFIX, DragonSmallState::NAME);
    Pet& p = Make();
    Balance("Wood").Balance(p.RequiredBaby());
    StandAtThePet();
    ASSERT_TRUE(StepUntil([&] { return Stage() == DragonGrownState::NAME; }, 8));
    EXPECT_TRUE(p.Grown()->InSequence());
    EXPECT_FALSE(Allowed());
    // StepUntil() stopped on the frame of the change, so the adult is still above the spot where
    // the baby stood.
    const engine::Vec3 baby = p.Small()->Baby()->GetTransform().Position();
    const engine::Vec3 adult = p.Grown()->Adult()->GetTransform().Position();
    EXPECT_FLOAT_EQ(adult.x, baby.x);
    EXPECT_FLOAT_EQ(adult.z, baby.z);
    EXPECT_FLOAT_EQ(adult.y, AdultDragon::VERTICAL_OFFSET);
    EXPECT_EQ(Record("Grove").Count(), 0);
    // Just past the two-second reveal, so the count goes from 0 to 1 within this step.
    Step(2.05f);
    EXPECT_EQ(Record("Grove").Count(), 1);
    MonoServices::Get<UI_Evolutions>()->Close();
    EXPECT_TRUE(Allowed());
    StandAway();
    Step(2);
    EXPECT_GT(p.Grown()->Adult()->GetTransform().Position().y, 5) << "lifted off after its pause";
}

}  // namespace
