#pragma once
// One run of the game: the engine with its physics, the main scene, and the autoplayer when it
// plays. The headless loop and the window loop both advance it one frame at a time. What the run
// keeps by class (services, pools, settings read, currencies) goes with its engine (engine::Run),
// so a second run in one process reads its own save, not the last one's.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplayer.h"
#include "app/CommandLine.h"
#include "app/KillAfter.h"
#include "app/Replay.h"
#include "app/RunStats.h"
#include "app/WallClockSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"

namespace Hatchvale::Content {
class ContentLibrary;
}

namespace Hatchvale::App {

class Playthrough {
public:
    Playthrough(std::unique_ptr<engine::PreferencesStore> store, Content::ContentLibrary& content,
                const Options& options, std::uint64_t seed, std::ostream& out);
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    // The autoplayer's touches (or a replay's events), then one engine frame of `deltaTime`
    // seconds (a replay's own step). Returns false once the autoplayer has finished the levels it
    // was asked for, or the replay its frames.
    bool Step(float deltaTime);
    // Keeps this run's input in `file`; an empty string, or what went wrong.
    std::string Record(const std::filesystem::path& file);
    // Closes the recording here, at the frames run so far (play goes on unrecorded); an empty
    // string, or why the file could not be written in full.
    std::string EndRecording();
    // Writes the run's state to `file` once a simulated second; an empty string, or what went wrong.
    std::string Stats(const std::filesystem::path& file);
    // Plays a recording's input in place of the player's.
    void Replay(ReplayPlayer replay) { _replay.emplace(std::move(replay)); }
    void RunHeadless(long long frames);
    // The autoplayer's summary and the one-line summary of the run. Returns one line for each
    // output that could not be written in full (empty when all were).
    std::string Finish(const char* how);

    engine::Engine& GetEngine() { return _engine; }
    long long Frames() const { return _frames; }
    int Level() const;
    // Whether a level is being played (not built, not reported).
    bool Playing() const;
    bool BotPlays() const { return _bot.has_value(); }
    static std::string VibrationSummary();

private:
    engine::Engine _engine;
    engine::PhysicsWorld _physics;
    std::optional<Autoplayer> _bot;
    std::optional<ReplayRecorder> _recorder;
    std::optional<ReplayPlayer> _replay;
    std::optional<RunStats> _stats;
    std::optional<KillAfter> _killAfter;
    Content::ContentLibrary& _content;
    std::optional<std::string> _panel;  // to open once play begins
    static constexpr int PANEL_AFTER_FRAMES = 30;
    int _playingFrames = 0;
    WallClockSource _clock;
    std::optional<int> _levels;
    std::uint64_t _seed;
    std::ostream& _out;
    bool _reportHeap;  // headless runs only: the soak reads it, a player has no use for it
    int _firstLevel = -1;
    long long _frames = 0;
    int _minutesReported = 0;
    int _lastLevel = -1;  // the level being played, to report each level's time
    double _levelStarted = 0;
    int _hatchedBefore = 0;  // the autoplayer's dragon counts when the level began
    int _evolvedBefore = 0;
};

}  // namespace Hatchvale::App
