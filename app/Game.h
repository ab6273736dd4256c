#pragma once
// Start-up and the frame loop of the executable.
#include <iosfwd>

#include "app/CommandLine.h"

namespace Hatchvale::App {

inline constexpr const char* STORE_FILE = "preferences.sqlite";
inline constexpr float HEADLESS_FRAME_TIME = 1.0f / 60.0f;
inline constexpr double DEFAULT_PLAY_SECONDS = 10.0;
// The autoplayer's allowance of game time for each level it is asked to finish.
inline constexpr double BOT_SECONDS = 3600.0;

// Runs the game as the options say; returns the process exit code.
int Run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Hatchvale::App
