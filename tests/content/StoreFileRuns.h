#pragma once
// The real main scene over a store file, one run at a time: a test plays a run, ends it as a
// quit would, and starts the game again over the same save.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/PlayingState.h"
#include "tests/content/LevelCycle.h"
#include "tests/kit/Frames.h"
#include "tests/kit/TempFolder.h"

namespace Hatchvale::Testing {

struct StoreFileRuns : ::testing::Test {
    static constexpr float FRAME = 1.0f / 60;

    // One start of the game; its end is the quit.
    struct Run {
        std::unique_ptr<engine::Engine> engine;
        std::unique_ptr<engine::PhysicsWorld> physics = std::make_unique<engine::PhysicsWorld>();
        Run(Content::ContentLibrary& content, const std::filesystem::path& store)
            : engine(std::make_unique<engine::Engine>(engine::PreferencesStore::OpenFile(store))) {
            engine->AddFixedStepSystem(physics.get());
            Content::BuildMainScene(engine->GetScene(), content);
        }
        ~Run() {
            engine->RemoveFixedStepSystem(physics.get());
            engine.reset();
        }
        void Frame() { engine->Frame(FRAME); }
        template <class Done>
        bool FramesUntil(Done done, float seconds) {
            return kit::RepeatUntil(done, static_cast<int>(seconds / FRAME), [&] { Frame(); });
        }
        static bool Playing() { return LevelPlaying(); }
        engine::PreferencesStore& Store() { return engine->Preferences(); }
    };

    Content::ContentLibrary content;
    kit::TempFolder temp{"hatchvale-runs"};
    std::filesystem::path store = temp.Path() / "preferences.sqlite";

    void SetUp() override {
        content.Load(std::filesystem::path(HATCHVALE_SOURCE_DIR) / "assets");
        engine::AssetLibrary::SetMain(&content.Assets());
    }
    void TearDown() override { engine::AssetLibrary::SetMain(nullptr); }
};

}  // namespace Hatchvale::Testing
