#include "app/Game.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <ostream>

#include "app/Autoplayer.h"
#include "content/CheckContent.h"
#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/assets/AssetsRoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/files/DataFolder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/core/ObjectPools.h"
#include "game/persistence/IIncrementalNumber.h"
#include "game/flow/LevelManager.h"

#ifndef HATCHVALE_DEFAULT_ASSETS
#define HATCHVALE_DEFAULT_ASSETS "assets"
#endif

namespace Hatchvale::App {

namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Services and pools are kept by class for the run; a run starts them afresh.
void ForgetRun() {
    MonoServices::Clear();
    ObjectPools::Restart();
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << Usage();
        return 0;
    }
    Debugger::HandOutNamedLoggers(options.gameLog);
    const std::uint64_t seed = options.seed ? *options.seed : ClockSeed();
    engine::Random::SeedMain(seed);

    engine::SetAssetsRoot(options.assetsDir ? std::filesystem::path(*options.assetsDir)
                                            : std::filesystem::path(HATCHVALE_DEFAULT_ASSETS));
    Content::ContentLibrary content;
    try {
        if (!std::filesystem::is_directory(engine::AssetsRoot()))
            throw std::runtime_error("the asset folder " + engine::AssetsRoot().string() + " does not exist");
        content.Load(engine::AssetsRoot());
    } catch (const std::exception& e) {
        err << "hatchvale: " << e.what() << "\n";
        return 1;
    }
    engine::AssetLibrary::SetMain(&content.Assets());
    struct ClearMain {
        ~ClearMain() { engine::AssetLibrary::SetMain(nullptr); }
    } clearMain;

    if (options.checkContent) {
        try {
            ForgetRun();
            Content::CheckContent(content, out);
            ForgetRun();
        } catch (const std::exception& e) {
            err << "hatchvale: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }

    std::unique_ptr<engine::PreferencesStore> store;
    try {
        if (options.dataDir) engine::DataFolder::Set(*options.dataDir);
        std::string notice;
        store = engine::PreferencesStore::OpenFile(engine::DataFolder::File(STORE_FILE), &notice);
        if (!notice.empty()) err << "hatchvale: " << notice << "\n";
    } catch (const std::exception& e) {
        err << "hatchvale: cannot keep the save: " << e.what() << "\n";
        return 1;
    }

    // The autoplayer plays until its levels are done, within an hour of game time unless told.
    double seconds = options.seconds ? *options.seconds : (options.bot && options.levels ? BOT_SECONDS : DEFAULT_PLAY_SECONDS);
    long long frames = options.frames ? *options.frames
                                      : static_cast<long long>(std::llround(seconds / HEADLESS_FRAME_TIME));
    if (!options.headless)
        out << "hatchvale: the game window comes in a later version; running the headless game for "
            << frames * HEADLESS_FRAME_TIME << " s instead.\n";

    ForgetRun();
    {
        engine::Engine engine(std::move(store));
        engine::PhysicsWorld physics;
        engine.AddFixedStepSystem(&physics);
        Content::BuildMainScene(engine.GetScene(), content);
        std::optional<Autoplayer> bot;
        if (options.bot) bot.emplace();
        int firstLevel = -1;
        long long ran = 0;
        const long long minute = static_cast<long long>(std::llround(60.0 / HEADLESS_FRAME_TIME));
        for (; ran < frames; ++ran) {
            if (bot) bot->Step();
            engine.Frame(HEADLESS_FRAME_TIME);
            const LevelManager* levels = MonoServices::Get<LevelManager>();
            const int current = levels ? levels->LevelNumber()->Current() : 0;
            if (firstLevel < 0) firstLevel = current;
            if (bot && (ran + 1) % minute == 0)
                out << "bot: " << (ran + 1) / minute << " min: " << bot->Progress() << "\n";
            if (bot && options.levels && current - firstLevel >= *options.levels) {
                ++ran;
                break;
            }
        }
        frames = ran;
        int level = 0;
        if (const LevelManager* levels = MonoServices::Get<LevelManager>()) level = levels->LevelNumber()->Current();
        if (bot) out << "bot: finished " << (level - firstLevel) << " level(s) in " << engine::Time::Now() << " s: " << bot->Progress() << "\n";
        char line[320];
        std::snprintf(line, sizeof line,
                      "hatchvale: ran %lld frames headless (%.2f s of game time), seed %llu, level %d, %zu objects, save in %s\n",
                      frames, engine::Time::Now(), static_cast<unsigned long long>(seed), level,
                      engine.GetScene().ObjectCount(), engine.Preferences().File().string().c_str());
        out << line;
        engine.RemoveFixedStepSystem(&physics);
    }
    ForgetRun();
    return 0;
}

}  // namespace Hatchvale::App
