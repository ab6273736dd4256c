#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/persistence/SaveManager.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/TempFolder.h"

namespace {

using namespace Hatchvale;

// One run of the game over a store file: the engine and the save manager. Dropping it and making
// another over the same file is a quit and a new start.
struct Session {
    explicit Session(const std::filesystem::path& file) : engine(engine::PreferencesStore::OpenFile(file)) {
        engine::Scene::BuildScope build(engine.GetScene());
        saves = &engine.GetScene().CreateObject("Services").AddComponent<SaveManager>();
    }
    void Frame() { engine.Frame(1 / 60.f); }  // commits the store

    engine::Engine engine;
    SaveManager* saves = nullptr;
};

struct WalletTest : ::testing::Test {
    // The store, and the lock file beside it, go with the folder.
    kit::TempFolder folder{"hatchvale-wallet"};
    std::filesystem::path file = folder / "store.db";
};

TEST_F(WalletTest, GetHandsOutOneInstanceReadOnce) {
    Session run(file);
    run.engine.Preferences().SetInt(Gems::KEY, 40);
    EXPECT_EQ(Wallet::Find<Gems>(), nullptr) << "finding makes nothing";
    Gems& first = Wallet::Get<Gems>();
    EXPECT_EQ(Wallet::Find<Gems>(), &first);
    run.engine.Preferences().SetInt(Gems::KEY, 99);
    Gems& second = Wallet::Get<Gems>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Amount(), 40) << "a later Get does not read the store again";
    Wallet::Restart();
    EXPECT_EQ(Wallet::Find<Gems>(), nullptr) << "forgotten with the rest";
}

TEST_F(WalletTest, SaveAndLoadReachEveryCurrencyCreated) {
    Session run(file);
    Wallet::Get<Keys>().Add(2);
    Wallet::Get<Gems>().Add(5);
    run.engine.Preferences().DeleteAll();
    Wallet::Save();
    EXPECT_EQ(run.engine.Preferences().GetInt(Keys::KEY), 2);
    EXPECT_EQ(run.engine.Preferences().GetInt(Gems::KEY), 5);
    run.engine.Preferences().SetInt(Keys::KEY, 1);
    run.engine.Preferences().SetInt(Gems::KEY, 8);
    Wallet::Load();
    EXPECT_EQ(Wallet::Get<Keys>().Amount(), 1);
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 8);
}

TEST_F(WalletTest, AmountsSurviveARestart) {
    {
        Session run(file);
        Wallet::Get<Gems>().Add(150);
        Wallet::Get<Keys>().Add(2);
        run.Frame();
    }
    Session next(file);
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 150);
    EXPECT_EQ(Wallet::Get<Keys>().Amount(), 2);
}

// The store is wiped at every level's end; quitting right after must not cost the player gems or
// keys, while the level's own progress is still wiped.
TEST_F(WalletTest, AmountsSurviveTheEndOfLevelWipeAndAQuitRightAfter) {
    {
        Session run(file);
        Wallet::Get<Gems>().Add(150);
        Wallet::Get<Keys>().Add(2);
        run.engine.Preferences().SetInt("Resource-Wood", 70);
        run.Frame();
        run.saves->Clear();
        run.Frame();
    }
    Session next(file);
    EXPECT_EQ(Wallet::Get<Gems>().Amount(), 150);
    EXPECT_EQ(Wallet::Get<Keys>().Amount(), 2);
    EXPECT_EQ(next.engine.Preferences().GetInt("Resource-Wood", -1), -1);
}

TEST_F(WalletTest, ACurrencyMadeBeforeTheSaveManagerStillFollowsTheWipe) {
    engine::Engine engine(engine::PreferencesStore::InMemory());
    {
        Testing::LogCapture log;
        Wallet::Get<Keys>().Add(1);  // no save manager yet: the currency says it looked for one
        ASSERT_FALSE(log.warnings.empty());
        for (const std::string& line : log.warnings)
            EXPECT_NE(line.find("Hatchvale::SaveManager"), std::string::npos) << line;
    }
    SaveManager* saves = nullptr;
    {
        engine::Scene::BuildScope build(engine.GetScene());
        saves = &engine.GetScene().CreateObject("Services").AddComponent<SaveManager>();
    }
    Wallet::Get<Keys>().Add(1);
    saves->Clear();
    EXPECT_EQ(engine.Preferences().GetInt(Keys::KEY), 2);
}

TEST_F(WalletTest, AForgottenCurrencyNoLongerListensToTheWipe) {
    Session run(file);
    Wallet::Get<Gems>().Add(3);
    Wallet::Restart();
    run.saves->Clear();
    EXPECT_EQ(run.saves->OnDeleted.Count(), 0u);
    EXPECT_EQ(run.engine.Preferences().GetInt(Gems::KEY, -1), -1);
}

}  // namespace
