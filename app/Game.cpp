#include "app/Game.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <thread>
#include <ostream>

#include "app/OutOfMemory.h"
#include "app/OutputChecks.h"
#include "app/Playthrough.h"
#include "app/Window.h"
#include "content/CheckContent.h"
#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "content/looks/Looks.h"
#include "engine/render/LookLibrary.h"
#include "engine/assets/AssetsRoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/files/DataFolder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "game/core/Debugger.h"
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

// A recording to play in place of the player, when one is asked for; false, having said why,
// when it cannot be read.
bool LoadReplay(const Options& options, std::optional<ReplayPlayer>& replay, std::ostream& err) {
    if (!options.replay) return true;
    replay.emplace();
    if (const std::string error = replay->Load(*options.replay); !error.empty()) {
        err << "hatchvale: " << error << "\n";
        return false;
    }
    return true;
}

// Every asset under the asset folder; false, having said why, when one cannot be loaded.
bool LoadContent(const Options& options, Content::ContentLibrary& content, std::ostream& err) {
    engine::SetAssetsRoot(options.assetsDir ? std::filesystem::path(*options.assetsDir)
                                            : std::filesystem::path(HATCHVALE_DEFAULT_ASSETS));
    try {
        if (!std::filesystem::is_directory(engine::AssetsRoot()))
            throw std::runtime_error("the asset folder " + engine::AssetsRoot().string() + " does not exist");
        MemoryTask task("load the assets");
        content.Load(engine::AssetsRoot());
        Content::CheckAssets(content);  // play refuses what the content check refuses
    } catch (const std::exception& e) {
        err << "hatchvale: " << e.what() << "\n";
        return false;
    }
    return true;
}

// --check-content: builds and describes every level, plays none. The exit code.
int CheckAllContent(Content::ContentLibrary& content, std::ostream& out, std::ostream& err) {
    try {
        Content::CheckContent(content, out);
    } catch (const std::exception& e) {
        err << "hatchvale: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// The save's folder, and without --headless the window or the demo that stands in for it (which
// may change `play`); false, having said why, when either fails.
bool OpenWindowAndSaveFolder(Options& play, std::unique_ptr<engine::SdlPlatform>& window, std::ostream& out,
                             std::ostream& err) {
    try {
        if (play.dataDir) engine::DataFolder::Set(*play.dataDir);
        if (!play.headless) {
            Content::MakeLooks(engine::LookLibrary::Main());
            window = OpenWindow(play, out, err);
            // The demo plays on a save of its own, so it never moves the player's game on.
            if (play.demo && !play.dataDir) engine::DataFolder::Set(std::filesystem::path(*play.demoDir) / "save");
        }
    } catch (const std::exception& e) {
        err << "hatchvale: " << e.what() << "\n";
        return false;
    }
    return true;
}

// An output aimed at the save or at an asset, said in one line; empty when there is none.
std::string OutputOverSaveOrAssets(const Options& play) {
    try {
        return CheckOutputPaths(play, engine::DataFolder::File(STORE_FILE), engine::AssetsRoot());
    } catch (const std::exception&) {
        return {};  // no data folder: opening the save says so
    }
}

// The save in the data folder; null, having said why, when it cannot be kept.
std::unique_ptr<engine::PreferencesStore> OpenSave(std::ostream& err) {
    try {
        MemoryTask task("open the save");
        std::string notice;
        auto store = engine::PreferencesStore::OpenFile(engine::DataFolder::File(STORE_FILE), &notice);
        if (!notice.empty()) err << "hatchvale: " << notice << "\n";
        return store;
    } catch (const std::bad_alloc&) {
        err << "hatchvale: not enough memory to open the save\n";
    } catch (const engine::PreferencesStore::InUse& inUse) {
        // Two copies on one save would each overwrite the other's progress.
        err << "another copy of Hatchvale is using this save: " << inUse.File().parent_path().string() << "\n";
    } catch (const std::exception& e) {
        err << "hatchvale: cannot keep the save: " << e.what() << "\n";
    }
    return nullptr;
}

// How many seconds of game time the run may last at most.
double PlaySeconds(const Options& play, bool replaying) {
    // The autoplayer plays until its levels are done, within an hour of game time a level unless told.
    double seconds = play.seconds ? *play.seconds
                                  : (play.bot && play.levels ? BOT_SECONDS * static_cast<double>(*play.levels)
                                                             : DEFAULT_PLAY_SECONDS);
    if (play.frames) seconds = static_cast<double>(*play.frames) * HEADLESS_FRAME_TIME;
    // A replay runs to its last frame, or to --frames or --seconds if those come first.
    if (replaying && !play.frames && !play.seconds) seconds = BOT_SECONDS * 1000;
    return seconds;
}

// One playthrough on `store`, in the window or headless, with what it records. The exit code.
int Play(const Options& play, std::unique_ptr<engine::PreferencesStore> store, Content::ContentLibrary& content,
         std::optional<ReplayPlayer> replay, std::uint64_t seed, engine::SdlPlatform* window, std::ostream& out,
         std::ostream& err) {
    const double seconds = PlaySeconds(play, replay.has_value());
    Playthrough playthrough(std::move(store), content, play, seed, out);
    if (replay) playthrough.Replay(std::move(*replay));
    if (play.record)
        if (const std::string error = playthrough.Record(*play.record); !error.empty()) {
            err << "hatchvale: " << error << "\n";
            return 1;
        }
    if (play.stats)
        if (const std::string error = playthrough.Stats(*play.stats); !error.empty()) {
            err << "hatchvale: " << error << "\n";
            return 1;
        }
    int code = 0;
    if (window) {
        // A window plays sound: its samples are made on a second thread once the first frame is
        // up (nothing is heard before it), and a run that ends sooner stops leaving the rest
        // unmade. A headless run only times its voices and makes none.
        std::jthread sounds;
        code = RunWindow(*window, playthrough, play, seconds, out, err, [&sounds, &content] {
            sounds = std::jthread([&content](const std::stop_token& stop) {
                content.PrepareSounds([&stop] { return stop.stop_requested(); });
            });
        });
    } else {
        const long long frames =
            play.frames ? *play.frames : static_cast<long long>(std::llround(seconds / HEADLESS_FRAME_TIME));
        playthrough.RunHeadless(frames);
    }
    if (const std::string failed =
            playthrough.Finish(window ? (window->Offscreen() ? "offscreen" : "in the window") : "headless");
        !failed.empty()) {
        err << failed;
        return 1;
    }
    return code;
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << Usage();
        return 0;
    }
    Debugger::HandOutNamedLoggers(options.gameLog);
    std::optional<ReplayPlayer> replay;
    if (!LoadReplay(options, replay, err)) return 1;
    const std::uint64_t seed = replay ? replay->Seed() : options.seed ? *options.seed : ClockSeed();
    engine::Random::SeedMain(seed);

    Content::ContentLibrary content;
    if (!LoadContent(options, content, err)) return 1;
    engine::AssetLibrary::SetMain(&content.Assets());
    struct ClearMain {
        ~ClearMain() { engine::AssetLibrary::SetMain(nullptr); }
    } clearMain;
    if (options.checkContent) return CheckAllContent(content, out, err);

    Options play = options;
    std::unique_ptr<engine::SdlPlatform> window;
    if (!OpenWindowAndSaveFolder(play, window, out, err)) return 1;
    if (const std::string error = OutputOverSaveOrAssets(play); !error.empty()) {
        err << "hatchvale: " << error << "\n";
        return 2;
    }
    std::unique_ptr<engine::PreferencesStore> store = OpenSave(err);
    if (!store) return 1;
    return Play(play, std::move(store), content, std::move(replay), seed, window.get(), out, err);
}

}  // namespace Hatchvale::App
