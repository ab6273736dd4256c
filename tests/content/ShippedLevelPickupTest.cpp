#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/harvest/Pickable.h"
#include "tests/content/ShippedLevel.h"

using namespace Hatchvale;
using namespace Hatchvale::Testing::ShippedLevels;

namespace {

// A pickup collected on an open land stays collected when the game is closed and started again:
// it is neither laid out nor paid a second time.
TEST_F(ShippedLevel, ACollectedPickupStaysCollectedOverARestart) {
    const std::string key = "Land_1_Pickup_0";  // the Wood bundle on the 10-Wood land left of the one below the start
    auto pickupsOn = [](Game& game, const std::string& path) {
        std::vector<Pickable*> found;
        for (Pickable* pickup : game.LandAt(1)->Object().GetComponentsInChildren<Pickable>(true))
            if (pickup->Path() == path && !pickup->Object().Destroyed()) found.push_back(pickup);
        return found;
    };
    {
        Game game(content, Store());
        game.engine->Preferences().SetString("Land_1_State", "_Land_Unlocked_State");
        game.Frame();
    }
    int wood = 0;
    {
        Game game(content, Store());
        ASSERT_TRUE(game.LandAt(1)->Available());
        std::vector<Pickable*> pickups = pickupsOn(game, key);
        ASSERT_EQ(pickups.size(), 1u);
        engine::Ref<engine::SceneObject> pickup(&pickups.front()->Object());
        const int before = game.Balance("Wood").Balance();
        game.Player(pickup->GetTransform().Position());
        for (int i = 0; i < 30 && pickup.Alive(); ++i) game.Frame();
        ASSERT_FALSE(pickup.Alive());
        wood = game.Balance("Wood").Balance();
        EXPECT_GT(wood, before);
        EXPECT_EQ(game.engine->Preferences().GetInt(key), 1);
    }
    Game again(content, Store());
    again.Frame();
    EXPECT_TRUE(pickupsOn(again, key).empty());
    EXPECT_EQ(again.Balance("Wood").Balance(), wood);
}

}  // namespace
