#pragma once
// Saving one object to a file of its own with cereal's portable binary archive, and loading it
// back. A save goes to a temporary file in the same folder that is synced and then renamed over
// the target, so a crash leaves either the old file or the new one, never a torn mix. The file
// starts with a small header (tag, format version, the saved type, length, CRC-32) so that a
// damaged file, or one holding another kind of object, is reported as unreadable instead of
// decoding into a wrong object (or into a size field read as gigabytes).
#include <cereal/archives/portable_binary.hpp>

#include "engine/files/SavedObjectArchive.h"

#include <exception>
#include <filesystem>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

enum class BinaryLoadResult {
    Loaded,
    Missing,     // no file at the path
    Empty,       // a file of zero bytes
    Unreadable,  // cannot be opened, damaged, or not a saved object of this kind
};

class BinaryFile {
public:
    // Replaces `file` with `value`. Throws std::runtime_error naming the file when it cannot be
    // written; the previous file is then left as it was.
    template <class T>
    static void Save(const std::filesystem::path& file, const T& value) {
        std::ostringstream bytes(std::ios::binary);
        {
            cereal::PortableBinaryOutputArchive archive(bytes);
            archive(value);
        }
        // str(), not view(): the browser build's C++ library has no view() yet, and a save is rare.
        WriteAtomically(file, bytes.str(), typeid(T).name());
    }

    // Reads `value` from `file`. Only on Loaded does `value` hold the saved object; on
    // Unreadable, `error` (when given) receives the reason.
    template <class T>
    static BinaryLoadResult Load(const std::filesystem::path& file, T& value, std::string* error = nullptr) {
        std::string payload;
        BinaryLoadResult result = ReadPayload(file, payload, typeid(T).name(), error);
        if (result != BinaryLoadResult::Loaded) return result;
        ViewBuffer buffer(payload);
        try {
            detail::SavedObjectInputArchive archive(buffer);
            archive(value);
        } catch (const std::exception& e) {
            if (error) *error = std::string("cannot decode the saved object: ") + e.what();
            return BinaryLoadResult::Unreadable;
        }
        if (buffer.sgetc() != std::streambuf::traits_type::eof()) {
            if (error) *error = "the saved object is followed by data it does not use";
            return BinaryLoadResult::Unreadable;
        }
        return BinaryLoadResult::Loaded;
    }

    // The untyped halves: header, checksum, the temporary file and the rename.
    // `type` names the saved kind of object; a load for another kind refuses the file.
    static void WriteAtomically(const std::filesystem::path& file, std::string_view payload, std::string_view type);
    static BinaryLoadResult ReadPayload(const std::filesystem::path& file, std::string& payload, std::string_view type,
                                        std::string* error);

private:
    // Reads a string in place, without copying it into a stream.
    class ViewBuffer : public std::streambuf {
    public:
        explicit ViewBuffer(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
    };
};

}  // namespace engine
