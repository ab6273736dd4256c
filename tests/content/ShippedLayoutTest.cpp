#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/ExchangerSettings.h"
#include "content/MapLayout.h"
#include "content/PetRecipes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"
#include "game/harvest/Harvest.h"

namespace fs = std::filesystem;
using namespace Hatchvale::Content;

namespace {

// What a land's contents bring once the land is open: the resources its harvestables pay, what its
// exchangers give for what they take, and the dragon kinds its pet raises with what it produces.
struct Yield {
    std::set<const Hatchvale::ResourceType*> harvested;
    std::vector<const ExchangerSettings*> exchangers;
    std::vector<const PetAsset*> pets;
};

Yield YieldOf(ContentLibrary& content, const LegendEntry& entry) {
    Yield y;
    for (const std::string& name : entry.Contents) {
        if (name.rfind(PET_PREFIX, 0) == 0) {
            if (const PetAsset* pet = content.Assets().Find<PetAsset>(name.substr(std::string(PET_PREFIX).size())))
                y.pets.push_back(pet);
            continue;
        }
        if (name.rfind("Exchanger_", 0) == 0) {
            if (const ExchangerSettings* e = content.Assets().Find<ExchangerSettings>(name.substr(10)))
                y.exchangers.push_back(e);
            continue;
        }
        if (const Hatchvale::Harvest* harvest = content.Template(name).PrototypeComponent<Hatchvale::Harvest>())
            y.harvested.insert(harvest->Resource());
    }
    return y;
}

// Every land of every shipped level can be bought by some play. Starting from the starting and
// instant lands, a land is bought when it borders an owned one and its price can be met: a
// resource that something on an owned land yields, a count of lands already bought (the starting
// and instant lands not counted, to stay on the safe side), or a count of dragon kinds that the
// pets on owned lands raise (a pet raises its baby and its adult kind, paid in a resource it can
// get). The portal's land is among them.
TEST(ShippedLayouts, EveryLandCanBeBoughtBySomePlay) {
    engine::Scene scene;  // where the templates' prototypes are read
    ContentLibrary content;
    content.Load(fs::path(HATCHVALE_SOURCE_DIR) / "assets");
    const auto layouts = content.Assets().Folder<MapLayout>("Layouts");
    ASSERT_FALSE(layouts.empty());
    for (const MapLayout* layout : layouts) {
        SCOPED_TRACE(layout->engine::DataAsset::Name());
        auto entry = [&](int r, int c) -> const LegendEntry* {
            if (r < 0 || c < 0 || r >= layout->RowCount() || c >= layout->Columns()) return nullptr;
            const LegendEntry* e = layout->Find(layout->Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            return e && e->Land != LandKind::None ? e : nullptr;
        };
        std::set<std::pair<int, int>> owned;
        int lands = 0;
        bool portal = false;
        for (int r = 0; r < layout->RowCount(); ++r)
            for (int c = 0; c < layout->Columns(); ++c)
                if (const LegendEntry* e = entry(r, c)) {
                    ++lands;
                    if (e->Land == LandKind::Starting || e->Land == LandKind::Instant) owned.insert({r, c});
                    portal |= std::find(e->Contents.begin(), e->Contents.end(), "Portal") != e->Contents.end();
                }
        ASSERT_TRUE(portal) << "no portal";
        const int free = static_cast<int>(owned.size());
        for (bool grew = true; grew;) {
            grew = false;
            // What the owned lands yield, grown until nothing more comes in.
            std::set<const Hatchvale::ResourceType*> earned;
            std::set<const Hatchvale::DragonType*> kinds;
            std::vector<Yield> yields;
            for (const auto& [r, c] : owned)
                if (const LegendEntry* e = entry(r, c)) yields.push_back(YieldOf(content, *e));
            for (bool more = true; more;) {
                more = false;
                auto earn = [&](const Hatchvale::ResourceType* type) { more |= type && earned.insert(type).second; };
                for (const Yield& y : yields) {
                    for (const auto* type : y.harvested) earn(type);
                    for (const ExchangerSettings* e : y.exchangers)
                        if (earned.count(e->From)) earn(e->To);
                    for (const PetAsset* pet : y.pets) {
                        if (!pet->Evolution || !earned.count(pet->Resource)) continue;
                        for (const Hatchvale::DragonType* kind : {pet->Evolution->Baby, pet->Evolution->Adult}) {
                            if (!kind || !kinds.insert(kind).second) continue;
                            more = true;
                            for (const auto& s : kind->Settings().ResourceSettings()) earn(s.Resource);
                        }
                    }
                }
            }
            for (int r = 0; r < layout->RowCount(); ++r)
                for (int c = 0; c < layout->Columns(); ++c) {
                    const LegendEntry* e = entry(r, c);
                    if (!e || owned.count({r, c})) continue;
                    const bool beside = owned.count({r - 1, c}) || owned.count({r + 1, c}) || owned.count({r, c - 1}) ||
                                        owned.count({r, c + 1});
                    bool payable = false;
                    switch (e->Price.Kind) {
                        case PriceKind::Resource: payable = earned.count(e->Price.Resource) > 0; break;
                        case PriceKind::Lands:
                            payable = static_cast<int>(owned.size()) - free >= e->Price.Amount;
                            break;
                        case PriceKind::Dragons: payable = static_cast<int>(kinds.size()) >= e->Price.Amount; break;
                    }
                    if (beside && payable) {
                        owned.insert({r, c});
                        grew = true;
                    }
                }
        }
        EXPECT_EQ(static_cast<int>(owned.size()), lands) << "some land can never be bought";
    }
}

}  // namespace
