// The binary file reader. The first byte picks how the rest is used: as a whole file (header,
// length and checksum checks), or as the payload of a well-formed file, so that the decoder
// behind the checksum is reached too (a file written by a newer or a broken build).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/files/BinaryFile.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/SavedRecord.h"

using HatchvaleFuzz::SavedRecord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto file = HatchvaleFuzz::Scratch() / "saved.bin";
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        engine::BinaryFile::WriteAtomically(file, rest, typeid(SavedRecord).name());
    } else {
        HatchvaleFuzz::WriteFile(file, data + 1, size - 1);
    }
    SavedRecord saved;
    std::string error;
    engine::BinaryFile::Load(file, saved, &error);
    return 0;
}
