/*
 * Plays the wardrobe screen of the main scene the way a player would and checks what follows from
 * it. A press goes in through a card's button event. The outcome is read back from four places
 * that have to agree: the card's state, the gem balance, the mesh names on the renderers and the
 * stored preferences. Within each test the steps build on one another, so the balance and the worn
 * skin left by one press are the starting point of the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "MainSceneGame.h"
#include "engine/render/Renderer.h"
#include "game/core/MonoServices.h"
#include "game/core/TimeScaler.h"
#include "game/dragons/Skin.h"
#include "game/dragons/Skins.h"
#include "game/economy/Gems.h"
#include "game/economy/Wallet.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_SkinCard.h"
#include "game/ui/UI_Wardrobe.h"

namespace {

using namespace Hatchvale;
using Hatchvale::Testing::MainSceneGame;

struct Wardrobe : MainSceneGame {
    UI_Wardrobe* wardrobe = nullptr;

    void SetUp() override {
        MainSceneGame::SetUp();
        wardrobe = engine->GetScene().FindFirstActive<UI_Wardrobe>();
        // A fatal failure in SetUp makes gtest skip the test body, so the helpers below can use
        // the pointer unchecked.
        ASSERT_NE(wardrobe, nullptr);
        ASSERT_GE(wardrobe->Cards().size(), 8u) << "a card for every shipped skin";
    }
    void TearDown() override {
        // Runs even when a test stops before it closes the wardrobe, and while the game still
        // stands.
        TimeScaler::Resume();
        MainSceneGame::TearDown();
    }
    // Finds a card by the skin it shows, passing over cards that show none. A wrong name throws
    // with that name in the message, so callers get a reference and need no null check.
    UI_SkinCard& Card(const char* name) const {
        for (UI_SkinCard* card : wardrobe->Cards())
            if (card->Shown() && card->Shown()->SkinName() == name) return *card;
        throw std::logic_error(std::string("no card for ") + name);
    }
    // Raises the button's event directly, without any touch input, so it also works in a test that
    // never opens the wardrobe.
    void Press(const char* name) const { Card(name).Button()->OnPressed.Raise(); }
    int Gems() const { return Wallet::Get<Hatchvale::Gems>().Amount(); }
    // Empties the wallet before adding, so the balance ends at exactly the amount whatever the
    // scene started with.
    void SetGems(int amount) const {
        Wallet::Get<Hatchvale::Gems>().Remove(Gems());
        Wallet::Get<Hatchvale::Gems>().Add(amount);
    }
    std::string PlayerMesh() const {
        Harvester* player = engine->GetScene().FindFirstActive<Harvester>();
        if (!player) throw std::logic_error("no player");
        auto* renderer = player->Object().GetComponent<engine::Renderer>();
        if (!renderer) throw std::logic_error("the player draws nothing");
        return renderer->Mesh();
    }
    // The fallback of -1 tells a key that was never written from one stored as 0.
    int Stored(const std::string& key) const { return engine->Preferences().GetInt(key, -1); }
};

TEST_F(Wardrobe, BuysWithGemsAndWearsOneSkinPerSlotAtOnce) {
    const int ranger = Card("Ranger").Shown()->Cost(), voyager = Card("Voyager").Shown()->Cost();
    // Just enough for both skins: buying Ranger leaves Voyager's price, and buying Voyager leaves
    // 0.
    SetGems(ranger + voyager);
    wardrobe->Open();
    EXPECT_TRUE(wardrobe->IsOpen());
    EXPECT_EQ(Card("Ranger").State(), SkinState::Affordable);
    EXPECT_EQ(Card("GoldenScales").State(), SkinState::TooDear);
    EXPECT_EQ(PlayerMesh(), "Player");

    Press("GoldenScales");
    EXPECT_EQ(Gems(), ranger + voyager) << "too dear: nothing happens";
    EXPECT_FALSE(Card("GoldenScales").Shown()->Unlocked());

    Press("Ranger");
    EXPECT_EQ(Gems(), voyager) << "the wardrobe spends the price";
    EXPECT_EQ(Stored("Unlocked_Skin-Ranger"), 1);
    EXPECT_EQ(Card("Ranger").State(), SkinState::Owned);
    // The first press bought the skin; a second one on an owned skin wears it.
    Press("Ranger");
    EXPECT_EQ(Card("Ranger").State(), SkinState::Worn);
    EXPECT_EQ(Stored("Equiped_Skin-Ranger"), 1);
    EXPECT_EQ(PlayerMesh(), Skin::LookName("Player", Card("Ranger").Shown())) << "worn at once in the world";

    Press("Voyager");
    Press("Voyager");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Card("Voyager").State(), SkinState::Worn);
    EXPECT_EQ(Card("Ranger").State(), SkinState::Owned) << "one skin worn per slot";
    // Expects a stored 0, not the -1 of an absent key: taking a skin off is written down.
    EXPECT_EQ(Stored("Equiped_Skin-Ranger"), 0);
    EXPECT_EQ(PlayerMesh(), "Player@Voyager");
    EXPECT_EQ(Card("Frost").State(), SkinState::TooDear);

    Press("Voyager");
    EXPECT_EQ(Card("Voyager").State(), SkinState::Owned) << "tapping the worn skin takes it off";
    EXPECT_EQ(PlayerMesh(), "Player");
    // Wears Voyager again so that the wipe below has a worn skin to keep.
    Press("Voyager");

    // The end-of-level wipe keeps what was bought and worn.
    MonoServices::Get<SaveManager>()->Clear();
    EXPECT_EQ(Stored("Unlocked_Skin-Ranger"), 1);
    EXPECT_EQ(Stored("Unlocked_Skin-Voyager"), 1);
    EXPECT_EQ(Stored("Equiped_Skin-Voyager"), 1);
    EXPECT_EQ(Stored("Equiped_Skin-Ranger"), 0);
    wardrobe->Close();
    EXPECT_FALSE(wardrobe->IsOpen());
}

TEST_F(Wardrobe, ADragonColouringDressesEveryDragonAndComesOff) {
    engine::SceneObject& pet = engine->GetScene().Instantiate(content.Template("Pet_SproutToGrove"), nullptr);
    // Counts exact mesh names, so "Sprout@Frost" does not count for the empty suffix. A result of
    // 2 stands for baby and adult together.
    auto dressed = [&](const std::string& suffix) {
        int n = 0;
        for (engine::Renderer* renderer : pet.GetComponentsInChildren<engine::Renderer>(true)) {
            const std::string& mesh = renderer->Mesh();
            if (mesh == "Sprout" + suffix || mesh == "Grove" + suffix) ++n;
        }
        return n;
    };
    EXPECT_EQ(dressed(""), 2) << "the baby and the adult in their own colours";
    Skin& frost = *Card("Frost").Shown();
    SetGems(frost.Cost());
    Press("Frost");
    Press("Frost");
    ASSERT_TRUE(frost.Equiped());
    EXPECT_EQ(dressed("@Frost"), 2) << "both change the moment the colouring is worn";
    EXPECT_EQ(PlayerMesh(), "Player") << "the player's slot is apart";
    // Made after the colouring was put on, so it has to pick up the look on creation and not
    // through the change that reached the first pet.
    engine::SceneObject& another = engine->GetScene().Instantiate(content.Template("Pet_EmberToInferno"), nullptr);
    int ember = 0;
    for (engine::Renderer* renderer : another.GetComponentsInChildren<engine::Renderer>(true))
        ember += renderer->Mesh() == "Ember@Frost" || renderer->Mesh() == "Inferno@Frost";
    EXPECT_EQ(ember, 2) << "every kind, and a dragon made later too";
    Press("Frost");
    EXPECT_EQ(dressed(""), 2) << "taken off";
}

}  // namespace
