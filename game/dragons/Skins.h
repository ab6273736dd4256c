#pragma once
// The skins found in their asset folder, each with its saved flags ready from set-up on.
#include <optional>
#include <string>
#include <vector>

#include "game/core/MonoService.h"
#include "game/dragons/Skin.h"
#include "game/persistence/ResourcesDatabase.h"

namespace Hatchvale {

class Skins : public MonoService {
public:
    static constexpr const char* FOLDER = "Skins";

    void Init();
    void Save();
    void Load();

    // In the folder's order.
    const std::vector<Skin*>& Current() const { return _skins; }

protected:
    void Initialization() override;

private:
    std::optional<ResourcesDatabase<Skin>> _database;
    std::vector<Skin*> _skins;
};

}  // namespace Hatchvale
