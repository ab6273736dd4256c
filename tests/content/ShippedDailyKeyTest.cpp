#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/rewards/DailyKey.h"
#include "tests/content/ShippedLevel.h"

namespace {

using namespace Hatchvale;
using namespace Hatchvale::Testing::ShippedLevels;

constexpr long long NOON = 1798804800;  // 2027-01-01 12:00 UTC
constexpr long long DAY = 86400;

// The game as started on a given local date: the key comes with the first frames of play, once.
TEST_F(ShippedLevel, TheFirstStartOfADayGivesAKeyWithItsScreen) {
    const struct {
        long long at;
        int utcOffset;
        int keys;  // held after the start
    } starts[] = {
        {NOON, 0, 1},
        {NOON + 3600, 0, 1},          // later the same day
        {NOON + 11 * 3600, 3600, 2},  // 23:00 UTC, but already the next day where the player is
        {NOON + DAY + 3600, 0, 2},    // that same day again, by a clock without the offset
        {NOON + 2 * DAY, 0, 3},
    };
    int expected = 0;
    for (const auto& start : starts) {
        SCOPED_TRACE(start.at);
        engine::WallClock::Set({start.at, start.utcOffset});
        Game game(content, Store());
        ASSERT_TRUE(game.Playing());
        for (int i = 0; i < 3; ++i) game.Frame();
        EXPECT_EQ(Wallet::Get<Keys>().Amount(), start.keys);
        auto* daily = game.engine->GetScene().FindFirstActive<DailyKey>();
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(daily->Showing(), start.keys > expected);
        expected = start.keys;
    }
}

}  // namespace
