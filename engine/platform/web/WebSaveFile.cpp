#include "engine/platform/web/WebSaveFile.h"

#include <emscripten/emscripten.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <system_error>

#include "engine/files/SaveTransfer.h"
#include "engine/prefs/PreferencesStore.h"

// The JavaScript inside EM_JS and EM_ASM is not C++, and the formatter breaks it ("===" into
// "== ="): this file keeps its hand layout.
// clang-format off
namespace engine {

namespace {

namespace fs = std::filesystem;

const char* const OUTGOING = "/transfer/out.sqlite";
const char* const INCOMING = "/transfer/in/preferences.sqlite";

fs::path g_store;

EM_JS(void, hv_save_download, (const char* path), { Module.hvSave.download(UTF8ToString(path)); });
EM_JS(void, hv_file_download, (const char* path, const char* name, const char* type),
      { Module.hvSave.download(UTF8ToString(path), UTF8ToString(name), UTF8ToString(type)); });
EM_JS(void, hv_save_pick, (), { Module.hvSave.pick(); });
EM_JS(void, hv_save_say, (const char* text), { Module.hvSave.say(UTF8ToString(text)); });

void Clear(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder, ignored);
}

// A copy of the store as one consistent file: SQLite writes it from what a reader sees now, the
// log included, so the copy never needs the log beside it.
void SaveToFile() {
    Clear("/transfer");
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open_v2(g_store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        const std::string sql = std::string("VACUUM INTO '") + OUTGOING + "'";
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) error = message ? message : "unknown error";
        sqlite3_free(message);
    }
    sqlite3_close(db);
    if (!error.empty()) {
        hv_save_say(("The save could not be copied to a file (" + error + ").").c_str());
        return;
    }
    hv_save_download(OUTGOING);
}

}  // namespace

void WebSaveFile::Install(const fs::path& storeFile) {
    g_store = storeFile;
    SaveTransfer::Main().saveToFile = &SaveToFile;
    SaveTransfer::Main().openFile = [] { hv_save_pick(); };
}

void WebSaveFile::Download(const fs::path& file, const std::string& name, const std::string& type) {
    hv_file_download(file.string().c_str(), name.c_str(), type.c_str());
}

}  // namespace engine

// The page calls this with the chosen file written to INCOMING: 1 when it may become the save,
// 0 when it was refused (and the player was told why).
extern "C" EMSCRIPTEN_KEEPALIVE int hatchvale_check_save_file() {
    using namespace engine;
    std::string reason;
    {
        FILE* file = std::fopen(INCOMING, "rb");
        char header[16] = {};
        const bool sqlite = file && std::fread(header, 1, sizeof header, file) == sizeof header &&
                            std::memcmp(header, "SQLite format 3", 16) == 0;
        if (file) std::fclose(file);
        if (!sqlite) reason = "it is not a save file at all";
    }
    if (reason.empty()) {
        try {
            std::string notice;
            auto store = PreferencesStore::OpenFile(INCOMING, &notice, PreferencesStore::Writer::Caller);
            // The desktop would set this file aside and start afresh: here it is refused instead.
            if (!notice.empty()) reason = "it is damaged or not this game's";
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    if (reason.empty()) return 1;
    hv_save_say(("This file cannot be opened as a Hatchvale save (" + reason + "); your game is kept as it was.").c_str());
    return 0;
}
// clang-format on
