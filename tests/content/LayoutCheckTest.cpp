#include "content/LayoutCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/MapLayout.h"
#include "content/PetRecipes.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLibrary.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"

using namespace Hatchvale;
using namespace Hatchvale::Content;

namespace {

// One egg that hatches a baby kind and grows into an adult kind: two dragon kinds at most.
struct OneEgg {
    engine::AssetLibrary assets;
    OneEgg() {
        auto evolution = std::make_unique<DragonEvolutionSettings>();
        evolution->Baby = assets.Add("Baby", std::make_unique<DragonType>());
        evolution->Adult = assets.Add("Adult", std::make_unique<DragonType>());
        auto pet = std::make_unique<PetAsset>();
        pet->Evolution = assets.Add("Line", std::move(evolution));
        assets.Add("Egg", std::move(pet));
    }
};

LegendEntry Entry(char symbol, LandKind land, PriceKind kind = PriceKind::Resource, int amount = 1,
                  std::vector<std::string> contents = {}) {
    LegendEntry e;
    e.Symbol = std::string(1, symbol);
    e.Land = land;
    e.Price.Kind = kind;
    e.Price.Amount = amount;
    e.Contents = std::move(contents);
    return e;
}

// Whether some order of purchases reaches the portal: prices in lands count bought lands, prices
// in dragons count the kinds the reached eggs hatch into, and only lands next to a reached land
// can be bought.
TEST(LayoutCheck, APortalIsReachedOnlyIfSomeOrderOfPurchasesGetsThere) {
    struct Case {
        const char* title;
        std::vector<std::string> rows;
        const char* refused;  // part of the message, or nullptr when the layout can be played
    };
    const Case cases[] = {
        {"next to the start", {"SaP"}, nullptr},
        {"behind two lands bought elsewhere", {"SlP", "a~~", "a~~"}, nullptr},
        {"behind lands that no one can get to", {"SlP", "~~~", "aa~"}, "the portal at column 2 can never be reached"},
        {"after an egg's two kinds", {"SedP"}, nullptr},
        {"after three kinds from one egg", {"SeDP"}, "reaches 1 egg(s) of 2 dragon kind(s)"},
        {"after a price in lands met only through a price in dragons", {"SdlP", "e~~~"}, nullptr},
        {"with no portal at all", {"Saa"}, "no land holds a \"Portal\""},
    };
    OneEgg egg;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MapLayout layout;
        layout.Rows = c.rows;
        layout.Legend = {Entry('S', LandKind::Starting),
                         Entry('a', LandKind::Locked),
                         Entry('P', LandKind::Locked, PriceKind::Resource, 1, {"Portal"}),
                         Entry('l', LandKind::Locked, PriceKind::Lands, 2),
                         Entry('d', LandKind::Locked, PriceKind::Dragons, 2),
                         Entry('D', LandKind::Locked, PriceKind::Dragons, 3),
                         Entry('e', LandKind::Locked, PriceKind::Resource, 1, {std::string(PET_PREFIX) + "Egg"}),
                         Entry('~', LandKind::None)};
        std::string message;
        try {
            CheckLayoutCanBePlayed(layout, "Layouts/Test.json", egg.assets);
        } catch (const engine::AssetError& e) {
            message = e.what();
        }
        if (!c.refused) {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_NE(message.find("Layouts/Test.json: field"), std::string::npos) << message;
            EXPECT_NE(message.find(c.refused), std::string::npos) << message;
        }
    }
}

}  // namespace
