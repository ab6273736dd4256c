// A store whose file is deleted under the running game (the whole data folder, or the file
// alone, or the file replaced by another) says so once and writes everything it holds to a new
// store at the same path: a restart then finds all of it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/Poll.h"
#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Collects each log message, whatever its level, from construction until destruction, which puts
// the previous sink back. The sink captures this, so the object must not be copied or moved while
// it is installed.
struct LogLines {
    std::vector<std::string> lines;
    // Initialising this member installs the sink, so it has to stay below lines: the vector is
    // then already built when the first message arrives.
    Log::Sink previous =
        Log::SetSink([this](LogLevel, std::string_view message, const SceneObject*) { lines.emplace_back(message); });
    ~LogLines() { Log::SetSink(previous); }
};

TEST(PreferencesStoreVanished, ADeletedStoreIsWrittenAgainWithEverythingInIt) {
    enum class Gone { Folder, File, Replaced };
    struct Case {
        const char* name;
        Gone gone;
        PreferencesStore::Writer writer;
    };
    const Case cases[] = {
        {"the data folder deleted", Gone::Folder, PreferencesStore::Writer::StorageThread},
        {"the store file deleted", Gone::File, PreferencesStore::Writer::StorageThread},
        {"the store file replaced", Gone::Replaced, PreferencesStore::Writer::StorageThread},
        {"the data folder deleted, written on the frame thread", Gone::Folder, PreferencesStore::Writer::Caller},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::TempFolder temp;
        const fs::path file = temp / "data" / "prefs.db";
        {
            // Declared before the store, so it is destroyed after it and still catches what the
            // store logs while closing.
            LogLines log;
            auto store = PreferencesStore::OpenFile(file, nullptr, c.writer);
            for (int i = 0; i < 50; ++i) store->SetInt("kept " + std::to_string(i), i);
            store->SetString("level", "4");
            store->Commit();
            // Everything must have landed before the file goes. The 50 keys are then no longer
            // pending, and can come back only if the store writes again what it had already saved.
            ASSERT_TRUE(kit::PollUntil([&] {
                store->Commit();
                return !store->HasPendingWrites();
            }));
            switch (c.gone) {
                case Gone::Folder: fs::remove_all(temp / "data"); break;
                case Gone::File: fs::remove(file); break;
                case Gone::Replaced: {
                    // The replacement is a complete store with a key of its own, closed before the
                    // rename puts it at the held path.
                    auto other = PreferencesStore::OpenFile(temp / "other.db");
                    other->SetInt("from another save", 1);
                    other.reset();
                    fs::rename(temp / "other.db", file);
                    break;
                }
            }
            store->SetInt("after", 5);
            // Frames go on until the store has noticed and written everything again.
            ASSERT_TRUE(kit::PollUntil(
                [&] {
                    // In the replaced case a file exists at the path from the start, so there the
                    // log line and the empty batch decide.
                    store->Commit();
                    return !log.lines.empty() && fs::exists(file) && !store->HasPendingWrites();
                },
                std::chrono::seconds(60)));
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(
                log.lines[0].find("The preferences store " + file.string() + " was deleted while the game was running"),
                std::string::npos)
                << log.lines[0];
        }
        auto again = PreferencesStore::OpenFile(file);
        // No key was written as -1, so a lost "kept 0" cannot pass for its value 0.
        for (int i = 0; i < 50; ++i) EXPECT_EQ(again->GetInt("kept " + std::to_string(i), -1), i);
        EXPECT_EQ(again->GetString("level"), "4");
        EXPECT_EQ(again->GetInt("after", -1), 5);
        // The new store must not take in keys from the file that replaced the old one.
        EXPECT_FALSE(again->HasKey("from another save"));
    }
}

}  // namespace
}  // namespace engine
