#pragma once
// Every packaged data asset of one kind under a folder of the asset library, loaded once at
// construction and kept in the library's order (file-name order).
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/TypeName.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

template <class T>
class ResourcesDatabase {
public:
    std::vector<const T*> Data;

    explicit ResourcesDatabase(const std::string& path) {
        if (engine::AssetLibrary* library = engine::AssetLibrary::Main(); library && library->HasFolder(path))
            Data = library->Folder<T>(path);
        if (Data.empty())
            Debugger::Logger<WarningLogger>().Log("Resource :: " + engine::TypeName<T>() +
                                                  " Is Null Or Empty. Must Fix.");
    }
};

}  // namespace Hatchvale
