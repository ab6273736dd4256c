#pragma once
// Playing in a window: the SDL back end's window (or its offscreen surface), in real time or as
// fast as frames draw, screenshots, the F1 overlay, and the self-playing demo where no display
// opens.
#include <functional>
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace Hatchvale::App {

class Playthrough;

inline constexpr double DEMO_SCREENSHOT_SECONDS = 10.0;
inline constexpr float LONGEST_FRAME = 0.1f;  // a stalled window does not make the game leap

// Opens the window the options ask for. Where no display opens, it says so in one line and turns
// `play` into the self-playing demo on the offscreen renderer (the autoplayer plays one level and
// a picture is written every 10 s into the demo folder); where even that cannot draw, the demo
// runs headless (`play.headless` set). Returns nullptr only in that last case.
std::unique_ptr<engine::SdlPlatform> OpenWindow(Options& play, std::ostream& out, std::ostream& err);

// Draws `playthrough` until the window closes, `seconds` of play have passed (when a bound was
// given, or always offscreen), the screenshot was taken or the autoplayer is done. Returns the
// exit code. `firstFrameShown` is called once, when the second frame begins (the first is up).
int RunWindow(engine::SdlPlatform& window, Playthrough& playthrough, const Options& options, double seconds,
              std::ostream& out, std::ostream& err, const std::function<void()>& firstFrameShown);

}  // namespace Hatchvale::App
