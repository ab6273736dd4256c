// Writes the seed corpora that the shipped assets cannot give, one folder per target under the
// folder given: fuzz_seeds OUT.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <typeinfo>
#include <vector>
#include <iterator>

#include "engine/files/BinaryFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "fuzz/SavedRecord.h"
#include "game/dragons/DragonData.h"

namespace fs = std::filesystem;

namespace {

// The parent folders are made first because an output stream does not create them, and binary mode
// keeps NUL and newline bytes as they are.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds OUT\n";
        return 2;
    }
    const fs::path out = argv[1];

    // A store as the game leaves it, with every kind of value, checkpointed into the main file.
    const fs::path work = out / "work";
    // Clearing the folder keeps a database from an interrupted run out of the seed.
    fs::remove_all(work);
    fs::create_directories(work);
    {
        // This scope ends the store's life before its file is read back below.
        auto store = engine::PreferencesStore::OpenFile(work / "prefs.db");
        store->SetInt("CurrentLevelNumber", 3);
        store->SetFloat("MusicVolume", 0.5f);
        store->SetString("Dragon_Ember", "{\"Count\":2,\"Unlocked\":true,\"UnlockedThisLevel\":false}");
        // The values cycle through 0, 1 and 2: Land_4 gets 1 and Land_39 gets 0.
        for (int i = 0; i < 40; ++i) store->SetInt("Land_" + std::to_string(i), i % 3);
        store->Commit();
    }
    Write(out / "store_open" / "game.db", ReadAll(work / "prefs.db"));

    // A saved file whole (first byte even) and its payload alone (first byte odd).
    HatchvaleFuzz::SavedRecord record{7, "Ember", {1.5f, -2.0f}, {{"Wood", 12}, {"Stone", 3}}};
    engine::BinaryFile::Save(work / "saved.bin", record);
    const std::string whole = ReadAll(work / "saved.bin");
    Write(out / "binary_file" / "whole", std::string(1, '\0') + whole);
    // The payload is taken from byte 28 on, so this offset must match what Save writes ahead of
    // it; on a file shorter than that, substr throws std::out_of_range.
    Write(out / "binary_file" / "payload", std::string(1, '\1') + whole.substr(28));
    fs::remove_all(work);

    int n = 0;
    // The default record, an ordinary one and one with the largest 32-bit count become record0 to
    // record2.
    for (const Hatchvale::DragonData& d : {Hatchvale::DragonData{}, Hatchvale::DragonData{2, true, false},
                                           Hatchvale::DragonData{2147483647, true, true}})
        Write(out / "dragon_record" / ("record" + std::to_string(n++)), d.ToJson());

    const std::vector<std::vector<std::string>> lines = {
        {"--headless", "--frames", "600", "--seed", "3", "--data-dir", "/tmp/d"},
        {"--bot", "--levels", "2", "--seconds", "2.5", "--game-log"},
        {"--window", "540x960", "--screenshot-every", "1", "shots", "--fullscreen"},
        {"--check-content", "--assets", "a", "--help"},
    };
    n = 0;
    for (const auto& words : lines) {
        std::string joined;
        // Words are joined by single NUL bytes with none in front, so "--levels", "2" becomes
        // "--levels", NUL, "2". The separator is built by count because a "\0" literal would
        // convert to an empty string.
        for (const std::string& w : words) joined += (joined.empty() ? "" : std::string(1, '\0')) + w;
        Write(out / "command_line" / ("line" + std::to_string(n++)), joined);
    }
    return 0;
}
