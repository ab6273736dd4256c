#pragma once
// The browser's "Save to a file" and "Open a save file" (engine/files/SaveTransfer.h). Saving
// hands the player a copy of the store file as the desktop keeps it (one file, its log folded
// in), which the desktop plays with --data-dir. Opening checks the chosen file exactly as the
// desktop checks a store it opens; a file the desktop would set aside (damaged, another program's,
// not SQLite at all) is refused with one message and the save in play is kept. A file that passes
// becomes the save: the page puts it in place of the copy in IndexedDB, drops the journal, and
// starts again on it.
#include <filesystem>
#include <string>

namespace engine {

class WebSaveFile {
public:
    // Offers both through SaveTransfer::Main(), for the store at `storeFile`.
    static void Install(const std::filesystem::path& storeFile);
    // Hands the player `file`, one the game wrote in the module's file system, as a download
    // named `name` of the media type `type`.
    static void Download(const std::filesystem::path& file, const std::string& name, const std::string& type);
};

}  // namespace engine
