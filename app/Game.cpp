#include "app/Game.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <ostream>

#include "content/AssetKinds.h"
#include "content/MainScene.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetsRoot.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/files/DataFolder.h"
#include "engine/runtime/Engine.h"
#include "game/core/Debugger.h"

#ifndef HATCHVALE_DEFAULT_ASSETS
#define HATCHVALE_DEFAULT_ASSETS "assets"
#endif

namespace Hatchvale::App {

namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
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

    engine::SetAssetsRoot(options.assetsDir ? std::filesystem::path(*options.assetsDir)
                                            : std::filesystem::path(HATCHVALE_DEFAULT_ASSETS));
    engine::AssetLibrary library;
    Content::RegisterAssetKinds(library);
    try {
        if (!std::filesystem::is_directory(engine::AssetsRoot()))
            throw std::runtime_error("the asset folder " + engine::AssetsRoot().string() + " does not exist");
        library.Load(engine::AssetsRoot());
    } catch (const std::exception& e) {
        err << "hatchvale: " << e.what() << "\n";
        return 1;
    }
    engine::AssetLibrary::SetMain(&library);

    double seconds = options.seconds ? *options.seconds : DEFAULT_PLAY_SECONDS;
    long long frames = options.frames ? *options.frames
                                      : static_cast<long long>(std::llround(seconds / HEADLESS_FRAME_TIME));
    if (!options.headless)
        out << "hatchvale: the game window comes in a later version; running the headless game for "
            << frames * HEADLESS_FRAME_TIME << " s instead.\n";

    int status = 0;
    {
        engine::Engine engine(std::move(store));
        Content::BuildMainScene(engine.GetScene());
        for (long long i = 0; i < frames; ++i) engine.Frame(HEADLESS_FRAME_TIME);
        char line[256];
        std::snprintf(line, sizeof line, "hatchvale: ran %lld frames headless (%.2f s of game time), seed %llu, %zu objects, save in %s\n",
                      frames, engine::Time::Now(), static_cast<unsigned long long>(seed),
                      engine.GetScene().ObjectCount(), engine.Preferences().File().string().c_str());
        out << line;
    }
    engine::AssetLibrary::SetMain(nullptr);
    return status;
}

}  // namespace Hatchvale::App
