#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "content/ContentLibrary.h"
#include "content/MapLayout.h"

namespace fs = std::filesystem;
using namespace Hatchvale::Content;

namespace {

// Eggs cannot be bought yet, so no dragon is ever raised: every shipped level must be finishable
// with resources and land counts alone. Starting from the starting and instant lands, a land is
// bought when it borders an owned one and is priced in resources, or in a count of lands already
// owned (the starting and instant lands not counted, to stay on the safe side); dragon-priced
// lands are never bought. The portal's land must be among the lands so reached.
TEST(ShippedLayouts, EveryPortalCanBeReachedWithoutDragons) {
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
        std::pair<int, int> portal{-1, -1};
        for (int r = 0; r < layout->RowCount(); ++r)
            for (int c = 0; c < layout->Columns(); ++c)
                if (const LegendEntry* e = entry(r, c)) {
                    if (e->Land == LandKind::Starting || e->Land == LandKind::Instant) owned.insert({r, c});
                    if (std::find(e->Contents.begin(), e->Contents.end(), "Portal") != e->Contents.end()) portal = {r, c};
                }
        ASSERT_NE(portal.first, -1) << "no portal";
        const int free = static_cast<int>(owned.size());
        for (bool grew = true; grew;) {
            grew = false;
            for (int r = 0; r < layout->RowCount(); ++r)
                for (int c = 0; c < layout->Columns(); ++c) {
                    const LegendEntry* e = entry(r, c);
                    if (!e || owned.count({r, c})) continue;
                    const bool beside = owned.count({r - 1, c}) || owned.count({r + 1, c}) || owned.count({r, c - 1}) ||
                                        owned.count({r, c + 1});
                    const bool payable = e->Price.Kind == PriceKind::Resource ||
                                         (e->Price.Kind == PriceKind::Lands &&
                                          static_cast<int>(owned.size()) - free >= e->Price.Amount);
                    if (beside && payable) {
                        owned.insert({r, c});
                        grew = true;
                    }
                }
        }
        EXPECT_TRUE(owned.count(portal)) << "the portal's land needs dragons, or more lands than can be bought";
    }
}

}  // namespace
