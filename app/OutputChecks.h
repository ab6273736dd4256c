#pragma once
// The checks on the files and folders a run will write, made before it plays: what the command
// line names must be somewhere a run may write, and never the save or the game's assets.
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace Hatchvale::App {

// Run before the first frame: makes the folders the pictures go into and proves each can be
// written. Returns one line naming the flag and the folder, or nothing when all is well.
std::string CheckOutputFolders(const Options& options);
// Run once the save and the assets are known: refuses an output (--record, --stats, --screenshot,
// --screenshot-every) that would write over the save (the store, its log, its index or its lock
// file, by any path to them) or into the asset folder. One line naming the flag, or nothing.
std::string CheckOutputPaths(const Options& options, const std::filesystem::path& store,
                             const std::filesystem::path& assets);

}  // namespace Hatchvale::App
