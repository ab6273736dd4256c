/*
 * Drives a run frame by frame. The constructor sets the wall clock, builds the main scene, and
 * only then adjusts what it finds there. Step settles the frame's length, time, screen and
 * touches, gives them to the recorder, runs the engine, then counts the frame and reports on it.
 * RunHeadless repeats Step against the headless backend, and Finish closes the outputs and writes
 * the summary. Recording and replay are both indexed by the run's frame counter, so they must be
 * attached before the first Step to cover the whole run.
 */
#include "app/Playthrough.h"

#include <cstdio>
#include <ostream>

#include "app/Game.h"
#include "app/PanelOpener.h"
#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/core/HeapInUse.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/Screen.h"
#include "game/audio/Haptics.h"
#include "game/audio/Moments.h"
#include "game/core/MonoServices.h"
#include "game/debug/GameDebugger.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayingState.h"
#include "game/flow/UI_Title.h"
#include "game/persistence/IIncrementalNumber.h"

namespace Hatchvale::App {

Playthrough::Playthrough(std::unique_ptr<engine::PreferencesStore> store, Content::ContentLibrary& content,
                         const Options& options, std::uint64_t seed, std::ostream& out)
    : _engine(std::move(store)),
      _content(content),
      _panel(options.panel),
      _levels(options.levels),
      _seed(seed),
      _out(out),
      _reportHeap(options.headless) {
    // A run that must come out the same every time sees a clock that does too.
    if (options.wallClock)
        _clock = WallClockSource(*options.wallClock);
    else if (options.headless || options.seed || options.replay)
        _clock = WallClockSource(FIXED_WALL_CLOCK);
    // Set before the scene is built, so that anything reading the wall clock during the build
    // already gets this run's time. The step is 0 because no frame has passed.
    engine::WallClock::Set(_clock.Next(0));
    _engine.AddFixedStepSystem(&_physics);
    Content::BuildMainScene(_engine.GetScene(), content);
    if (GameDebugger* debugger = MonoServices::Get<GameDebugger>()) debugger->KeysEnabled(options.debugKeys);
    if (options.bot) _bot.emplace();
    // The title is for a player: a run nobody watches skips it, and so does one meant to come out
    // the same every time (seeded, recorded or replayed: a recording plays again without it, and
    // the title waits on a person).
    if (UI_Title* title = UI_Title::Current())
        title->Offer(!options.headless && !options.bot && !options.demo && !options.seed && !options.record &&
                     !options.replay && !options.icon);
    if (options.killAfter)
        if (const auto moment = KillAfter::Parse(*options.killAfter))
            _killAfter.emplace(*moment, options.killAfterFrames);
}

// The engine holds the address of the physics world, which is declared after it and so destroyed
// before it. The engine has to let go of it first.
Playthrough::~Playthrough() { _engine.RemoveFixedStepSystem(&_physics); }

bool Playthrough::Playing() const {
    auto* flow = MonoServices::Get<InGameStateManager>();
    return flow && flow->Current() == flow->State<PlayingState>();
}

int Playthrough::Level() const {
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    return levels ? levels->LevelNumber()->Current() : 0;
}

// The recorder is kept only if its file opens, because Step and Finish take its presence to mean
// that a recording is under way.
std::string Playthrough::Record(const std::filesystem::path& file) {
    _recorder.emplace();
    std::string error = _recorder->Open(file, _seed);
    if (!error.empty()) _recorder.reset();
    return error;
}

// Dropping the recorder, even after a failed close, keeps Finish from closing it a second time.
// With no recording under way the result is empty.
std::string Playthrough::EndRecording() {
    std::string error;
    if (_recorder && !_recorder->Close(_frames, error)) error = "the replay could not be written in full: " + error;
    _recorder.reset();
    return error;
}

std::string Playthrough::Stats(const std::filesystem::path& file) {
    _stats.emplace();
    std::string error = _stats->Open(file);
    if (!error.empty()) _stats.reset();
    return error;
}

bool Playthrough::Step(float deltaTime) {
    if (_replay) {
        // Frames are numbered from 0: a replay of 100 plays 0 to 99, and the next call stops here
        // without running the engine.
        if (_frames >= _replay->Frames()) return false;
        deltaTime = _replay->Frame(_frames, _engine.GetInput());
    }
    // Advanced even when a replay's recorded time takes its place, so a frame without one falls
    // back on a clock that has kept up with the run.
    engine::WallTime now = _clock.Next(deltaTime);
    if (_replay)
        if (const std::optional<engine::WallTime> recorded = _replay->Clock(_frames)) now = *recorded;
    engine::WallClock::Set(now);
    // A recording's touches were made on its screen: the replay lays the game out for it too.
    if (_replay)
        if (const auto screen = _replay->Screen(_frames)) {
            engine::Screen::Size(screen->width, screen->height);
            engine::Screen::Insets(screen->insets);
        }
    // Before the recorder, so that the autoplayer's touches are in the recording of the same frame
    // the engine receives them in.
    if (_bot) _bot->Step();
    if (_recorder) {
        // All three go under the number this frame has before the count goes up, the same number a
        // replay is asked for.
        _recorder->Clock(_frames, now);
        _recorder->Screen(_frames, engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Insets());
        _recorder->Frame(_frames, deltaTime, _engine.GetInput().Pushed());
    }
    _engine.Frame(deltaTime);
    ++_frames;
    if (_stats) _stats->Sample(engine::Time::Now());
    if (_killAfter) _killAfter->Frame(_engine.Preferences());
    // Half a second into play, once the day's key has had its moment to show.
    if (_panel && Playing() && ++_playingFrames > PANEL_AFTER_FRAMES) {
        // The count rises only in frames spent in play, so with a limit of 30 the panel opens on
        // the 31st of them. The request is dropped whether or not the panel opened: it is tried
        // once.
        OpenPanel(_engine.GetScene(), _content, *_panel);
        _panel.reset();
    }
    const int current = Level();
    if (_firstLevel < 0) _firstLevel = current;
    if (_bot) {
        // One line of progress per minute of game time.
        const int minutes = static_cast<int>(engine::Time::Now() / 60.0);
        // At 125 s of game time the minute is 2, printed once because _minutesReported then holds
        // 2. Minute 0 gets no line.
        if (minutes > _minutesReported) {
            _minutesReported = minutes;
            _out << "bot: " << minutes << " min: " << _bot->Progress() << "\n";
            _out.flush();
        }
        if (current != _lastLevel) {
            // _lastLevel is -1 until the first frame is done, so the first level seen only sets
            // the marks below and reports nothing.
            if (_lastLevel >= 0) {
                _out << "bot: level " << _lastLevel << " finished at " << engine::Time::Now() << " s, after "
                     << engine::Time::Now() - _levelStarted << " s; eggs hatched "
                     << _bot->EggsHatched() - _hatchedBefore << ", babies evolved "
                     << _bot->BabiesEvolved() - _evolvedBefore << "\n";
                // What a long run watches for leaks (see HeapInUse.h for why not the resident size).
                if (const auto heap = _reportHeap ? engine::HeapInUse() : std::nullopt)
                    _out << "bot: heap in use " << *heap << " bytes\n";
            }
            // The autoplayer's counts are totals, so the next report subtracts these: 12 hatched
            // at the start and 17 at the end gives 5.
            _hatchedBefore = _bot->EggsHatched();
            _evolvedBefore = _bot->BabiesEvolved();
            _lastLevel = current;
            _levelStarted = engine::Time::Now();
        }
        // Counted from the level seen after the first frame: a save that starts on level 7 with 2
        // levels asked for stops on reaching 9. Without the autoplayer this limit is not looked
        // at.
        if (_levels && current - _firstLevel >= *_levels) return false;
    }
    return true;
}

void Playthrough::RunHeadless(long long frames) {
    using Backend = engine::HeadlessBackend;
    Backend::Window window;
    Backend::Audio audio;
    Backend::Storage storage;
    Backend::Clock clock(HEADLESS_FRAME_TIME);
    const std::vector<std::string> overlay;
    // `frames` is a total for the run, so frames already stepped before this call count towards
    // it.
    while (_frames < frames && window.PumpEvents(_engine.GetInput())) {
        // While the storage holds the step back, the rest of the loop still runs but _frames stays
        // put, so waiting uses up none of the frames asked for.
        if (storage.MayStep() && !Step(HEADLESS_FRAME_TIME)) break;
        clock.Tick();
        audio.Render(HEADLESS_FRAME_TIME);
        window.Draw(overlay);
        window.Present();
        storage.EndFrame(clock.Seconds());
    }
}

// The vibrations the run sent, moment by moment with their strength: the recorded list of a run
// without a device.
std::string Playthrough::VibrationSummary() {
    if (!Haptics::Enabled()) return "vibrations: none, vibration is off";
    std::string line = "vibrations:";
    for (std::size_t i = 0; i < Moments::COUNT; ++i) {
        // The moments are taken to be numbered from 0 to COUNT - 1, so the enum must have no gaps.
        const auto moment = static_cast<Moment>(i);
        line += std::string(i ? ", " : " ") + Moments::Name(moment) + " " + Moments::Name(Moments::StrengthOf(moment)) +
                " " + std::to_string(Moments::Count(moment));
    }
    return line;
}

std::string Playthrough::Finish(const char* how) {
    const int level = Level();
    std::string failed, error;
    // A failed close is noted rather than returned at once, so the recording is still closed and
    // the summary still printed.
    if (_stats && !_stats->Close(error))
        failed += "hatchvale: the statistics could not be written in full: " + error + "\n";
    if (_recorder) {
        if (!_recorder->Close(_frames, error))
            failed += "hatchvale: the replay could not be written in full: " + error + "\n";
        else
            _out << "hatchvale: recorded " << _frames << " frames of input in " << _recorder->File().string() << "\n";
    }
    // If no step ran, _firstLevel is still -1. The current level then takes its place, giving 0
    // levels finished rather than level + 1.
    if (_bot)
        _out << "bot: finished " << (level - (_firstLevel < 0 ? level : _firstLevel)) << " level(s) in "
             << engine::Time::Now() << " s: " << _bot->Progress() << "\n"
             << "bot: " << _bot->DragonSummary() << "\n"
             << "bot: chests opened " << _bot->ChestsOpened() << ", upgrades bought " << _bot->UpgradesBought()
             << ", skins bought " << _bot->SkinsBought() << ", keys bought " << _bot->KeysBought() << ", trades "
             << _bot->Trades() << "\n";
    if (_bot) _out << "bot: " << VibrationSummary() << "\n";
    char line[360];
    // Writes at most 359 characters and the terminator, so a longer line, as from a long save
    // path, is cut at the end.
    std::snprintf(line, sizeof line,
                  "hatchvale: ran %lld frames %s (%.2f s of game time), seed %llu, level %d, %zu objects, save in %s\n",
                  _frames, how, engine::Time::Now(), static_cast<unsigned long long>(_seed), level,
                  _engine.GetScene().ObjectCount(), _engine.Preferences().File().string().c_str());
    _out << line;
    return failed;
}

}  // namespace Hatchvale::App
