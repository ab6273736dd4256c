// The browser's entry point: the same content, game and playthrough as the executable, played on
// the page's canvas. The page's switches arrive as arguments ("bot", "seed=7", "fast=8",
// "measure"); the assets and the font are packed into the module's file system, and the save
// lives in the browser (engine/platform/web/WebSave.h says what a reload can lose).
//
// Frames advance by the fixed frame time of the headless runs: each animation frame runs as many
// fixed frames as the page's clock has moved on (at most MAX_CATCH_UP_SECONDS of them, so a tab
// that was hidden does not make the game leap), so the game plays at the same pace on a 60 Hz and
// a 120 Hz screen, and on a slow phone as on a fast one.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/Game.h"
#include "app/Playthrough.h"
#include "game/flow/UI_Title.h"
#include "app/Replay.h"
#include "content/CheckContent.h"
#include "content/ContentLibrary.h"
#include "content/looks/Looks.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetsRoot.h"
#include "engine/core/Random.h"
#include "engine/files/DataFolder.h"
#include "engine/files/SaveTransfer.h"
#include "engine/platform/web/WebBackend.h"
#include "engine/platform/web/WebPacing.h"
#include "engine/platform/web/WebSaveFile.h"
#include "engine/render/LookLibrary.h"
#include "engine/render/Screen.h"
#include "game/core/Debugger.h"

namespace {

using namespace Hatchvale;
using namespace Hatchvale::App;

constexpr double MAX_CATCH_UP_SECONDS = 0.25;
// Where the page puts the file of ?replay=FILE (prelude.js), and the replay's own save.
constexpr const char* REPLAY_FILE = "/replay.txt";
constexpr const char* REPLAY_SAVE = "/replay-save";
constexpr int REPLAY_WIDTH = 540, REPLAY_HEIGHT = 960;
// Where ?record keeps the run's input until the page asks for it (hatchvale_recording).
constexpr const char* RECORD_FILE = "/recording.txt";
constexpr double STEP_BUDGET_MS = 40.0;

using Backend = engine::WebBackend;

struct WebGame {
    Content::ContentLibrary content;
    std::unique_ptr<Backend::Window> platform;
    std::unique_ptr<Playthrough> playthrough;
    Backend::Audio audio;
    Backend::Storage save;
    Backend::Haptics haptics;
    engine::WebPacing pacing;
    int fast = 0;          // fixed frames per animation frame regardless of the clock; 0: real time
    bool measure = false;  // each frame waits for its drawing, so its time includes the drawing
    bool paused = false;
    bool replaying = false, replayDone = false;  // ?replay=FILE: a recorded run's input, to its end
    bool recording = false;                      // ?record: the run's input kept, as --record keeps it
    bool overlay = false;
    double worldScale = 0;  // ?worldscale=F: the world always drawn at F of the canvas; 0: as the frames ask
    double lastSeconds = -1;
    double owedSeconds = 0;
    // Totals since the start, for measuring: frames drawn, game steps, and their times.
    long long drawn = 0, steps = 0;
    double stepMs = 0, drawMs = 0, saveMs = 0, eventsMs = 0, audioMs = 0;
    // The first step of each frame alone: it follows the drawing, which has taken the processor's
    // caches, and costs several times a step that follows another.
    double firstStepMs = 0;
    std::vector<std::string> lines;

    void Frame(double nowSeconds);
};

std::unique_ptr<WebGame> g_game;

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WebGame::Frame(double nowSeconds) {
    const double elapsed = lastSeconds < 0 ? HEADLESS_FRAME_TIME : nowSeconds - lastSeconds;
    lastSeconds = nowSeconds;
    // A frame changes the save only while at most two frames of changes are unconfirmed; its time
    // is owed and caught up on once the browser's storage confirms them.
    const bool stepping = !paused && !replayDone && save.MayStep();
    int budget = 0;
    if (fast > 0) {
        budget = fast;
    } else {
        // A gap longer than MAX_CATCH_UP_SECONDS (a hidden tab, a stall) is not caught up on.
        owedSeconds = std::min(owedSeconds + elapsed, MAX_CATCH_UP_SECONDS);
        budget = static_cast<int>((owedSeconds + 1e-6) / HEADLESS_FRAME_TIME);
    }
    if (!stepping) budget = 0;
    engine::Input& input = playthrough->GetEngine().GetInput();
    const double stepStart = Now();
    // Events wait for a frame that runs, so a touch is never dropped between two animation frames.
    // A replay's input is the recording's alone.
    if (budget > 0 && !replaying) platform->PumpEvents(input);
    const double eventsEnd = Now();
    eventsMs += eventsEnd - stepStart;
    int count = 0;
    // As many steps as the clock asks for, while they fit in the frame's STEP_BUDGET_MS: on a
    // slow device the game keeps real time with fewer, dearer frames (and a lower drawing
    // resolution, see pacing) and only slows down past that.
    while (count < budget && (count == 0 || Now() - eventsEnd < STEP_BUDGET_MS)) {
        if (!playthrough->Step(HEADLESS_FRAME_TIME)) {
            replayDone = true;
            break;
        }
        if (count == 0) firstStepMs += Now() - eventsEnd;
        if (input.GetKeyDown(engine::Key::F1)) overlay = !overlay;
        ++count;
    }
    if (fast <= 0) owedSeconds -= static_cast<double>(count) * HEADLESS_FRAME_TIME;
    steps += count;
    const double audioStart = Now();
    audio.Render(static_cast<float>(static_cast<double>(count) * HEADLESS_FRAME_TIME));
    audioMs += Now() - audioStart;
    // Measuring wants every frame drawn alike, and a replay the screen it was recorded on.
    if (!measure && !replaying && worldScale <= 0) pacing.Frame(elapsed, *platform);
    const double drawStart = Now();
    stepMs += drawStart - stepStart;
    lines.clear();
    if (overlay) {
        char text[128];
        std::snprintf(text, sizeof text, "draw calls %d, triangles %zu, %dx%d", platform->LastFrame().drawCalls,
                      platform->LastFrame().triangles, platform->Width(), platform->Height());
        lines.emplace_back(text);
    }
    platform->Draw(lines);
    platform->Present();
    drawMs += Now() - drawStart;
    ++drawn;
    const double saveStart = Now();
    save.EndFrame(nowSeconds);
    saveMs += Now() - saveStart;
}

int Start(const std::vector<std::string>& args) {
    Options options;
    std::uint64_t seed = static_cast<std::uint64_t>(Now() * 1000.0);
    bool seeded = false;
    auto game = std::make_unique<WebGame>();
    for (const std::string& a : args) {
        const std::size_t eq = a.find('=');
        const std::string key = a.substr(0, eq), value = eq == std::string::npos ? "" : a.substr(eq + 1);
        if (key == "bot")
            options.bot = true;
        else if (key == "debug")
            options.debugKeys = true;
        else if (key == "seed") {
            seed = std::strtoull(value.c_str(), nullptr, 10);
            seeded = true;
        } else if (key == "fast")
            game->fast = std::max(0, std::atoi(value.c_str()));
        else if (key == "measure")
            game->measure = true;
        else if (key == "replay")
            game->replaying = true;
        else if (key == "record")
            game->recording = true;
        else if (key == "worldscale")
            game->worldScale = std::clamp(std::atof(value.c_str()), MIN_WORLD_SCALE, 1.0);
        else
            std::cerr << "hatchvale: the page's switch '" << a << "' means nothing; it is left alone\n";
    }
    Debugger::HandOutNamedLoggers(false);
    engine::Random::SeedMain(seed);
    engine::SetAssetsRoot("/assets");
    try {
        game->content.Load(engine::AssetsRoot());
        Content::CheckAssets(game->content);  // play refuses what the content check refuses
        game->content.PrepareSounds();        // now, not in the first frame that plays one
    } catch (const std::exception& e) {
        std::cerr << "hatchvale: " << e.what() << "\n";
        return 1;
    }
    engine::AssetLibrary::SetMain(&game->content.Assets());
    Content::MakeLooks(engine::LookLibrary::Main());
    std::string error;
    game->platform = Backend::Window::Open(engine::LookLibrary::Main(), error);
    if (!game->platform) {
        std::cerr << "hatchvale: " << error << "\n";
        return 1;
    }
    game->platform->FinishFrames(game->measure);
    if (!game->platform->Notice().empty()) std::cerr << "hatchvale: " << game->platform->Notice() << "\n";
    if (game->worldScale > 0)
        game->platform->SetResolution(engine::WebPacing::MAX_RATIO, engine::WebPacing::PIXEL_BUDGET, game->worldScale);
    // A replay starts from a fresh save of its own, never the player's, and keeps it in memory's
    // folder only (its store file is what "Save to a file" hands out).
    std::optional<ReplayPlayer> replay;
    if (game->replaying) {
        replay.emplace();
        if (const std::string problem = replay->Load(REPLAY_FILE); !problem.empty()) {
            std::cerr << "hatchvale: " << problem << "\n";
            return 1;
        }
        seed = replay->Seed();
        engine::Random::SeedMain(seed);
    }
    std::unique_ptr<engine::PreferencesStore> store;
    if (replay) try {
            store = engine::PreferencesStore::OpenFile(std::string(REPLAY_SAVE) + "/" + STORE_FILE, nullptr,
                                                       engine::PreferencesStore::Writer::Caller);
            engine::WebSaveFile::Install(store->File());
        } catch (const std::exception& e) {
            std::cerr << "hatchvale: cannot start the replay's save (" << e.what() << ")\n";
            return 1;
        }
    else
        try {
            engine::DataFolder::Set(engine::WebSave::FOLDER);
            std::string notice;
            store = engine::PreferencesStore::OpenFile(engine::DataFolder::File(STORE_FILE), &notice);
            if (!notice.empty()) std::cerr << "hatchvale: " << notice << "\n";
            game->save.Attach(*store);
            engine::WebSaveFile::Install(store->File());
        } catch (const std::exception& e) {
            // Without a store that lasts, the game still plays; it only forgets on reload.
            std::cerr << "hatchvale: cannot keep the save in this browser (" << e.what() << "); playing without one\n";
            store = engine::PreferencesStore::InMemory();
        }
    game->playthrough = std::make_unique<Playthrough>(std::move(store), game->content, options, seed, std::cout);
    if (game->recording && !replay)
        if (const std::string problem = game->playthrough->Record(RECORD_FILE); !problem.empty()) {
            std::cerr << "hatchvale: " << problem << "; playing without recording\n";
            game->recording = false;
        }
    // As on the desktop, a seeded, recorded or replayed run is one to come out the same: no title.
    if (UI_Title* title = UI_Title::Current(); title && (seeded || game->replaying || game->recording))
        title->Offer(false);
    if (replay) {
        game->playthrough->Replay(std::move(*replay));
        // Recordings are made headless, where the screen is engine::Screen's own default.
        engine::Screen::Size(REPLAY_WIDTH, REPLAY_HEIGHT);
    }
    std::cout << "hatchvale: " << game->platform->Description() << ", seed " << seed << "\n";
    // The game lives as long as the page: its vibration stays installed.
    engine::HapticDevice::Install(&game->haptics);
    g_game = std::move(game);
    Backend::Window::RunFrames([](double nowSeconds) { g_game->Frame(nowSeconds); });
    return 0;
}

}  // namespace

// The page's read-only hooks (window.hatchvale in index.html).
extern "C" const char* hatchvale_state() {
    static std::string text;
    if (!g_game) return "null";
    text = GameStateJson();
    char timing[400];
    std::snprintf(
        timing, sizeof timing,
        ",\"drawn\":%lld,\"steps\":%lld,\"stepMs\":%.3f,\"drawMs\":%.3f,\"saveMs\":%.3f,\"eventsMs\":%.3f,\"audioMs\":%"
        ".3f,\"firstStepMs\":%.3f,\"replayDone\":%s,\"width\":%d,\"height\":%d,\"worldScale\":%.3f}",
        g_game->drawn, g_game->steps, g_game->stepMs, g_game->drawMs, g_game->saveMs, g_game->eventsMs, g_game->audioMs,
        g_game->firstStepMs, g_game->replayDone ? "true" : "false", g_game->platform->Width(),
        g_game->platform->Height(), static_cast<double>(g_game->platform->WorldScale()));
    text.pop_back();
    text += timing;
    return text.c_str();
}

// The settings' "Save to a file" (0) and "Open a save file" (1), as their buttons press them.
extern "C" void hatchvale_transfer(int which) {
    const engine::SaveTransfer& transfer = engine::SaveTransfer::Main();
    if (!transfer.Offered()) return;
    which == 0 ? transfer.saveToFile() : transfer.openFile();
}

// ?record: ends the recording at the frames played so far and hands it to the player as a
// download, a file the desktop plays with --replay. Play goes on, no longer recorded.
extern "C" void hatchvale_recording() {
    if (!g_game || !g_game->recording) return;
    g_game->recording = false;
    if (const std::string problem = g_game->playthrough->EndRecording(); !problem.empty()) {
        std::cerr << "hatchvale: " << problem << "\n";
        return;
    }
    engine::WebSaveFile::Download(RECORD_FILE, "hatchvale-recording.txt", "text/plain");
}

extern "C" void hatchvale_pause(int on) {
    if (g_game) g_game->paused = on != 0;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Start(args);
}
