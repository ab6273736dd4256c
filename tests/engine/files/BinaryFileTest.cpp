/*
 * Round-trips a small struct through BinaryFile in a temporary folder and checks that missing,
 * empty, damaged and foreign files are told apart. Tests either call Save, or build a payload by
 * hand and frame it with WriteAtomically under the struct's type name, which lets a malformed
 * payload get as far as the decoder. Load then reports a BinaryLoadResult and, for unreadable
 * files, a message. The hand-built payloads mirror the struct's serialize order, so the two have
 * to change together.
 */
#include "engine/files/BinaryFile.h"

#include <gtest/gtest.h>

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/kit/FileBytes.h"
#include "tests/kit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Saved {
    int level = 0;
    float volume = 0;
    std::string name;
    std::vector<int> counts;
    std::map<std::string, double> rates;

    bool operator==(const Saved&) const = default;
    template <class Archive>
    void serialize(Archive& archive) {
        // This order is the byte layout that Payload writes by hand: two 4-byte values, then a
        // length-prefixed name, list and map.
        archive(level, volume, name, counts, rates);
    }
};

Saved Sample() { return {7, 0.25f, "Emberwing", {1, 2, 3}, {{"wood", 1.5}, {"stone", -2.0}}}; }

using kit::ReadBytes;
using kit::WriteBytes;

TEST(BinaryFile, SavedObjectLoadsBackAndReplacesTheOldFile) {
    kit::TempFolder folder;
    const fs::path file = folder / "save.bin";
    // Differs from Sample in each field, so anything surviving from the first save would break the
    // comparison below.
    BinaryFile::Save(file, Saved{1, 1.f, "old", {9}, {}});
    BinaryFile::Save(file, Sample());

    Saved loaded;
    std::string error;
    ASSERT_EQ(BinaryFile::Load(file, loaded, &error), BinaryLoadResult::Loaded) << error;
    EXPECT_EQ(loaded, Sample());
    // Nothing but the file itself is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(BinaryFile, EachKindOfFailureIsReportedApart) {
    kit::TempFolder folder;
    const fs::path file = folder / "save.bin";
    BinaryFile::Save(file, Sample());
    // Kept in memory so that each case can damage a fresh copy of the same valid bytes.
    const std::string good = ReadBytes(file);

    struct Case {
        const char* name;
        std::function<void()> prepare;
        BinaryLoadResult expected;
    };
    const std::vector<Case> cases = {
        {"missing", [&] { fs::remove(file); }, BinaryLoadResult::Missing},
        {"empty", [&] { WriteBytes(file, ""); }, BinaryLoadResult::Empty},
        {"garbage", [&] { WriteBytes(file, "definitely not a saved object, just some text"); },
         BinaryLoadResult::Unreadable},
        {"cut short", [&] { WriteBytes(file, good.substr(0, good.size() - 3)); }, BinaryLoadResult::Unreadable},
        {"one byte flipped",
         [&] {
             std::string bytes = good;
             // Flips a single bit and keeps the file's length, so a comparison of sizes alone
             // could not notice the damage.
             bytes[bytes.size() - 5] ^= 0x10;
             WriteBytes(file, bytes);
         },
         BinaryLoadResult::Unreadable},
        {"a folder",
         [&] {
             // The file has to go first, because a directory cannot be created under a name
             // already taken.
             fs::remove(file);
             fs::create_directory(file);
         },
         BinaryLoadResult::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all copes with a file, a folder or nothing at all, so the cases do not depend on
        // their order.
        fs::remove_all(file);
        WriteBytes(file, good);
        c.prepare();
        Saved loaded;
        std::string error;
        EXPECT_EQ(BinaryFile::Load(file, loaded, &error), c.expected);
        // Missing and Empty are ordinary outcomes and leave the message blank; only Unreadable has
        // to explain itself.
        EXPECT_EQ(error.empty(), c.expected != BinaryLoadResult::Unreadable) << error;
    }
}

// A payload as the saved object's own header frames it: the checksum is right, so only the
// decoder stands between a bad length and an allocation of that size.
std::string Payload(std::uint64_t nameLength, std::uint64_t countsLength) {
    std::string bytes(1, '\1');  // little-endian
    // Appends the lowest byte first, matching the order mark above: put(7, 4) gives 07 00 00 00.
    auto put = [&](std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    put(7, 4);  // level
    put(0, 4);  // volume
    // The stated length is independent of the five letters that follow, and the list's length of
    // the single number after it. Only Payload(5, 1) is consistent.
    put(nameLength, 8);
    bytes += "Ember";
    put(countsLength, 8);
    put(1, 4);
    put(0, 8);  // no rates
    return bytes;
}

TEST(BinaryFile, LengthBeyondTheFileIsRefusedBeforeAnythingIsAllocated) {
    kit::TempFolder folder;
    const fs::path file = folder / "save.bin";
    struct Case {
        const char* name;
        std::string payload;
        const char* says;
    };
    // In the last case 25 bytes follow the name's length: 5 letters, 8 for the list's length, 4
    // for its number and 8 for the empty map. Asking for 26 is one too many. The message for the
    // list quotes its element count, not its size in bytes.
    const Case cases[] = {
        {"a name of a terabyte", Payload(1ull << 40, 1), "a length of 1099511627776 with only"},
        {"a list of 2^36 numbers", Payload(5, 1ull << 36), "a length of 68719476736 with only"},
        {"a name one byte longer than what is left", Payload(5 + 4 + 8 + 8 + 1, 1), "with only 25 bytes left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryFile::WriteAtomically(file, c.payload, typeid(Saved).name());
        Saved loaded;
        std::string error;
        EXPECT_EQ(BinaryFile::Load(file, loaded, &error), BinaryLoadResult::Unreadable);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // The same framing with true lengths loads, which shows that the refusals above come from the
    // lengths and not from the hand-made payload.
    BinaryFile::WriteAtomically(file, Payload(5, 1), typeid(Saved).name());
    Saved loaded;
    std::string error;
    ASSERT_EQ(BinaryFile::Load(file, loaded, &error), BinaryLoadResult::Loaded) << error;
    EXPECT_EQ(loaded, (Saved{7, 0, "Ember", {1}, {}}));
}

TEST(BinaryFile, FileWrittenOnABigEndianMachineLoads) {
    kit::TempFolder folder;
    const fs::path file = folder / "save.bin";
    std::ostringstream bytes(std::ios::binary);
    {
        // The inner scope destroys the archive before the stream is read, since cereal only
        // guarantees complete output by then.
        cereal::PortableBinaryOutputArchive archive(bytes, cereal::PortableBinaryOutputArchive::Options::BigEndian());
        archive(Sample());
    }
    BinaryFile::WriteAtomically(file, bytes.str(), typeid(Saved).name());
    Saved loaded;
    std::string error;
    ASSERT_EQ(BinaryFile::Load(file, loaded, &error), BinaryLoadResult::Loaded) << error;
    EXPECT_EQ(loaded, Sample());
}

TEST(BinaryFile, ObjectOfAnotherKindIsUnreadable) {
    kit::TempFolder folder;
    const fs::path file = folder / "save.bin";
    BinaryFile::Save(file, std::vector<int>{1, 2, 3});
    Saved loaded;
    std::string error;
    EXPECT_EQ(BinaryFile::Load(file, loaded, &error), BinaryLoadResult::Unreadable);
    EXPECT_FALSE(error.empty());
}

TEST(BinaryFile, FailedSaveNamesTheFileAndLeavesTheOldOne) {
    kit::TempFolder folder;
    // The parent folder "absent" is never created, so there is nowhere to put the file.
    const fs::path missingFolder = folder / "absent" / "save.bin";
    try {
        BinaryFile::Save(missingFolder, Sample());
        ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missingFolder.string()), std::string::npos) << e.what();
    }

    // The target is a folder: the rename fails, the temporary file is cleaned up.
    const fs::path blocked = folder / "blocked";
    // A folder with something in it cannot be replaced by renaming a file over it, and its content
    // shows that nothing was lost.
    fs::create_directories(blocked / "inside");
    EXPECT_THROW(BinaryFile::Save(blocked, Sample()), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // The one entry is "blocked" itself, so neither failed save left a temporary file or created
    // "absent".
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace engine
