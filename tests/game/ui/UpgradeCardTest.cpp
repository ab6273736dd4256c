/*
 * Exercises the upgrades panel end to end in a small scene: raising the building's opened event
 * fills the holder with cards, taps on a card's button spend Wood, and the closed event empties
 * the holder again. The fixture wires services, panel, building and settings by hand, and the
 * tests read results back from the card objects' texts and images. The asset library's main
 * pointer and the time scale outlive a single test, so the fixture's destructor resets both. One
 * test needs no scene and checks only the multiplier text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/core/TimeScaler.h"
#include "game/economy/IResource.h"
#include "game/economy/ResourceMultiplierUpgrade.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/economy/Upgrades.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/UI_Button.h"
#include "tests/kit/InstantPress.h"
#include "game/ui/UI_ResourceMultiplierUpgrade.h"
#include "game/ui/UI_Settings.h"
#include "game/ui/UI_UpgradeProvider.h"
#include "game/ui/UI_Upgrades.h"
#include "game/ui/UI_UpgradesHolder.h"
#include "game/player/HarvesterDetector.h"

namespace {

using namespace Hatchvale;
constexpr engine::Rgba ON_FORE{0, 1, 0, 1}, ON_BACK{0, 0.5f, 0, 1}, OFF_FORE{0.5f, 0.5f, 0.5f, 1},
    OFF_BACK{0.2f, 0.2f, 0.2f, 1};

using kit::InstantPress;

// The upgrades panel over two multiplier upgrades paid in Wood, and a card template as the game's.
struct UpgradeCardTest : ::testing::Test {
    // Wood has to be in the library before the upgrades are made, since each takes the pointer
    // both as what it improves and as what it costs. The prices 10 and 1000 lie on either side of
    // the 25 Wood used below.
    UpgradeCardTest() {
        library.RegisterKind<ResourceType>("Resources");
        wood = library.Add("Resources", "Wood", std::make_unique<ResourceType>());
        engine::AssetLibrary::SetMain(&library);
        cheap = std::make_unique<ResourceMultiplierUpgrade>("Cheap", wood, wood, 10);
        dear = std::make_unique<ResourceMultiplierUpgrade>("Dear", wood, wood, 1000);
        card = std::make_unique<engine::Template>(
            "Card", [](engine::Scene& s, engine::SceneObject* p) -> engine::SceneObject& {
                // The order in which children are created matters, because Text() finds them by
                // index: Cost is 0, Description 1, Buy 2 and Title 3. A new child belongs at the
                // end, or the indices in the tests must move with it.
                engine::SceneObject& root = s.CreateObject("Card", p);
                auto& ui = root.AddComponent<UI_ResourceMultiplierUpgrade>();
                engine::SceneObject& cost = s.CreateObject("Cost", &root);
                engine::SceneObject& description = s.CreateObject("Description", &root);
                engine::SceneObject& buy = s.CreateObject("Buy", &root);
                auto& button = buy.AddComponent<UI_Button>();
                button.SetAnimation(&buy.AddComponent<InstantPress>());
                ui.SetTexts(&cost.AddComponent<engine::Text>(), &description.AddComponent<engine::Text>());
                ui.SetBuy(&button);
                ui.SetTitle(&s.CreateObject("Title", &root).AddComponent<engine::Text>());
                // The first image sits on the Buy object and the second on the card's root; Fore()
                // and Back() look for them there.
                ui.SetImages(&buy.AddComponent<engine::Image>(), &root.AddComponent<engine::Image>());
                ui.SetActivateColors(ON_FORE, ON_BACK);
                ui.SetDeactivateColors(OFF_FORE, OFF_BACK);
                return root;
            });
        provider.Groups({{cheap.get(), card->PrototypeComponent<UI_Upgrade>()},
                         {dear.get(), card->PrototypeComponent<UI_Upgrade>()}});
        engine::Scene& scene = engine.GetScene();
        // Stays open until the constructor returns, so all objects below are created and wired
        // within one scope.
        engine::Scene::BuildScope load(scene);
        engine::SceneObject& services = scene.CreateObject("Services");
        services.AddComponent<SaveManager>();
        services.AddComponent<Resources>();
        engine::SceneObject& panelObject = scene.CreateObject("Panel");
        panel = &panelObject.AddComponent<UI_Upgrades>();
        visuals = &scene.CreateObject("Visuals", &panelObject);
        holder = &visuals->AddComponent<UI_UpgradesHolder>();
        holder->SetProvider(&provider);
        panel->SetVisuals(visuals);
        panel->SetHolder(holder);
        engine::SceneObject& buildingObject = scene.CreateObject("Building");
        building = &buildingObject.AddComponent<Upgrades>();
        building->SetDetector(&buildingObject.AddComponent<HarvesterDetector>());
        // The tests count on this order: Card(0) is the cheap upgrade and Card(1) the dear one.
        building->SetUpgrades({cheap.get(), dear.get()});
        engine::SceneObject& settingsObject = scene.CreateObject("Settings");
        settings = &settingsObject.AddComponent<UI_Settings>();
        settingsVisuals = &scene.CreateObject("SettingsVisuals", &settingsObject);
        settings->SetVisuals(settingsVisuals);
    }
    // The body runs before the members are destroyed, so the main library pointer is cleared while
    // the library still exists. Resuming keeps a changed time scale from reaching the next test.
    ~UpgradeCardTest() override {
        TimeScaler::Resume();
        engine::AssetLibrary::SetMain(nullptr);
    }
    // The unchecked cast holds because both provider groups use the same card template. The index
    // isn't checked either, so the panel must be open: after closing, the content is empty.
    UI_ResourceMultiplierUpgrade& Card(int i) {
        return static_cast<UI_ResourceMultiplierUpgrade&>(*holder->Content()[static_cast<std::size_t>(i)]);
    }
    // A child without a text component gives a marker string, so a wrong index shows up as a
    // readable mismatch instead of a null dereference.
    static std::string Text(UI_ResourceMultiplierUpgrade& c, int child) {
        const auto* text =
            c.Object().GetTransform().Child(static_cast<std::size_t>(child)).Object().GetComponent<engine::Text>();
        return text ? text->Value() : "(no text)";
    }
    // No colour in use has negative channels, so a missing image can't pass for a correct tint.
    static engine::Rgba Tint(const engine::Image* image) {
        return image ? image->Color() : engine::Rgba{-1, -1, -1, -1};
    }
    static engine::Rgba Fore(UI_ResourceMultiplierUpgrade& c) {
        return Tint(c.BuyButton()->Object().GetComponent<engine::Image>());
    }
    static engine::Rgba Back(UI_ResourceMultiplierUpgrade& c) { return Tint(c.Object().GetComponent<engine::Image>()); }
    void Frame() { engine.Frame(1 / 60.f); }

    // Members are destroyed in reverse order, so the engine and its scene go before the provider,
    // template, upgrades and library that the scene's components refer to. The raw pointers
    // further down own nothing.
    engine::AssetLibrary library;
    const ResourceType* wood = nullptr;
    std::unique_ptr<ResourceMultiplierUpgrade> cheap, dear;
    std::unique_ptr<engine::Template> card;
    UI_UpgradeProvider provider;
    engine::Engine engine;
    UI_Upgrades* panel = nullptr;
    engine::SceneObject* visuals = nullptr;
    UI_UpgradesHolder* holder = nullptr;
    Upgrades* building = nullptr;
    UI_Settings* settings = nullptr;
    engine::SceneObject* settingsVisuals = nullptr;
};

// Exact comparison suits colours that are expected back just as they were set, with no arithmetic
// in between.
bool Same(engine::Rgba a, engine::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(UpgradeCardText, WritesBothMultipliersWithOneDecimal) {
    // The second value carries float noise, which must not reach the text.
    EXPECT_EQ(UI_ResourceMultiplierUpgrade::Description(1.2f, 1.3000001f), "\u00D71.2 \u2192 \u00D71.3");
    EXPECT_EQ(UI_ResourceMultiplierUpgrade::Description(1.0f, 1.1f), "\u00D71.0 \u2192 \u00D71.1");
    // 1.25 is exactly halfway between two tenths and must give 1.3, whereas formatting that rounds
    // ties to even would give 1.2.
    EXPECT_EQ(UI_ResourceMultiplierUpgrade::Description(1.25f, 1.35f), "\u00D71.3 \u2192 \u00D71.4");
}

TEST_F(UpgradeCardTest, CardsShowPriceAndChangeAndAreTintedByWhetherTheyCanBeBought) {
    MonoServices::Get<Resources>()->Get(wood)->Balance(25);
    Upgrades::OnOpened.Raise(*building);
    EXPECT_TRUE(visuals->ActiveSelf());
    ASSERT_EQ(holder->Content().size(), 2u);
    // The tints are checked only after a frame has run, both here and after the purchase.
    Frame();
    EXPECT_EQ(Text(Card(0), 0), "10");
    EXPECT_EQ(Text(Card(0), 3), "Wood per swing");
    EXPECT_EQ(Text(Card(0), 1), "\u00D71.0 \u2192 \u00D71.1");
    EXPECT_TRUE(Same(Fore(Card(0)), ON_FORE) && Same(Back(Card(0)), ON_BACK));
    EXPECT_TRUE(Same(Fore(Card(1)), OFF_FORE) && Same(Back(Card(1)), OFF_BACK));

    engine::PointerEventData tap;
    Card(1).BuyButton()->OnPointerDown(tap);  // cannot be bought: nothing changes
    Card(1).BuyButton()->OnPointerUp(tap);
    // A refused tap must neither raise the price nor take Wood, so both are checked.
    EXPECT_EQ(dear->CurrentCost(), 1000);
    EXPECT_EQ(MonoServices::Get<Resources>()->Get(wood)->Balance(), 25);

    Card(0).BuyButton()->OnPointerDown(tap);
    Card(0).BuyButton()->OnPointerUp(tap);
    // Read before the next frame: the purchase itself has to rewrite the price and multipliers. It
    // took 10 of the 25 Wood, leaving 15.
    EXPECT_EQ(Text(Card(0), 0), "95");
    EXPECT_EQ(Text(Card(0), 1), "\u00D71.1 \u2192 \u00D71.2");
    Frame();
    EXPECT_TRUE(Same(Fore(Card(0)), OFF_FORE)) << "15 Wood left, the next costs 95";

    Upgrades::OnClosed.Raise();
    EXPECT_FALSE(visuals->ActiveSelf());
    EXPECT_TRUE(holder->Content().empty());
}

TEST_F(UpgradeCardTest, SettingsStopScaledTimeAndClosingRestoresExactlyOne) {
    EXPECT_FALSE(settingsVisuals->ActiveSelf()) << "starts hidden";
    // Disturbs the scale before the settings open, so the exact 1.0 expected after closing shows
    // that nothing of this change is left.
    TimeScaler::Increase(0.6f);
    settings->Open();
    EXPECT_TRUE(settingsVisuals->ActiveSelf());
    const double before = engine::Time::Now();
    Frame();
    EXPECT_EQ(engine::Time::Now(), before) << "scaled time stands still";
    settings->Close();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(settingsVisuals->ActiveSelf());
}

}  // namespace
