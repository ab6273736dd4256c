#pragma once
// One object kept in a file of its own in the data folder, written with the engine's binary
// file helpers. T is default-constructible and serialisable with cereal (a `serialize` member).
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/DataFolder.h"

namespace Hatchvale {

template <class T>
class BinaryPersistence {
public:
    // `name` is a plain file name inside the data folder.
    explicit BinaryPersistence(std::string name) : _path(engine::DataFolder::File(name)) {}

    // Replaces the file; throws std::runtime_error naming it when it cannot be written.
    void Save(const T& data) { engine::BinaryFile::Save(_path, data); }

    // The saved object, or a fresh T when there is none; an unreadable file also gives a fresh T,
    // with a warning that names it (the file stays until the next Save replaces it).
    T Load() {
        T data{};
        std::string error;
        switch (engine::BinaryFile::Load(_path, data, &error)) {
            case engine::BinaryLoadResult::Loaded: return data;
            case engine::BinaryLoadResult::Missing:
            case engine::BinaryLoadResult::Empty: return T{};
            case engine::BinaryLoadResult::Unreadable: break;
        }
        engine::Log::Warning("Cannot read the saved file " + _path.string() + " (" + error +
                             "); starting from a fresh one.");
        return T{};
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Hatchvale
