// The store's open path over a damaged or foreign database file: whatever the file holds, the
// store opens (keeping what reads back, or moving the file aside and starting fresh) or throws a
// one-line error, and the store it gives can be read, written and committed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/prefs/PreferencesStore.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = HatchvaleFuzz::Scratch() / "store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "prefs.db";
    HatchvaleFuzz::WriteFile(file, data, size);
    std::string notice;
    std::unique_ptr<engine::PreferencesStore> store;
    try {
        store = engine::PreferencesStore::OpenFile(file, &notice);
    } catch (const std::runtime_error&) {
        return 0;
    }
    store->GetInt("CurrentLevelNumber");
    store->GetString("Wood");
    store->SetInt("CurrentLevelNumber", 2);
    store->SetString("Dragon_Ember", "{\"Count\":1}");
    store->Commit();
    store.reset();
    return 0;
}
