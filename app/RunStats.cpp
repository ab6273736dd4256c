/*
 * Turns the live game into rows of comma-separated numbers. Open writes the header, Sample appends
 * at most one row per call, and Close reports whether the writing succeeded. Header and rows both
 * take their resource columns from Kinds, so they line up only while it yields the same types in
 * the same order. Without an open file, Sample does nothing and Close returns false.
 */
#include "app/RunStats.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "game/core/MonoServices.h"
#include "game/persistence/SaveableStateMachine.h"
#include "game/dragons/DragonEggState.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/Pet.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/economy/Wallet.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/LevelManager.h"
#include "game/map/ILand.h"
#include "game/map/Map.h"
#include "game/persistence/IIncrementalNumber.h"

namespace Hatchvale::App {

namespace {

// The resource kinds a player holds (the unlocked-lands count is not one).
std::vector<const ResourceType*> Kinds() {
    std::vector<const ResourceType*> kinds;
    if (engine::AssetLibrary* assets = engine::AssetLibrary::Main())
        for (const ResourceType* type : assets->Folder<ResourceType>("Resources"))
            if (type->engine::DataAsset::Name() != "UnlockedLands") kinds.push_back(type);
    return kinds;
}

}  // namespace

RunStats::~RunStats() {
    // Covers a run that ends without Close; a failure to write the last rows goes unreported here.
    if (_file) std::fclose(_file);
}

std::string RunStats::Open(const std::filesystem::path& file) {
    _path = file;
    _file = std::fopen(file.string().c_str(), "w");
    if (!_file) return "cannot write the statistics " + file.string() + ": " + std::strerror(errno);
    std::fprintf(_file, "second,level,lands_open,lands");
    for (const ResourceType* type : Kinds()) std::fprintf(_file, ",%s", type->engine::DataAsset::Name().c_str());
    std::fprintf(_file, ",gems,keys,pets_hatched,pets_grown\n");
    return {};
}

void RunStats::Sample(double now) {
    if (!_file) return;
    const auto second = static_cast<long long>(std::floor(now));
    // Starting from -1, a first call at 0.4 writes second 0, and one at 0.9 is skipped. A jump to
    // 3.2 writes only second 3; the seconds between get no rows.
    if (second <= _second) return;
    _second = second;
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    auto* flow = MonoServices::Get<InGameStateManager>();
    LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    const Map* map = builder ? builder->Map() : nullptr;
    int open = 0, lands = 0, hatched = 0, grown = 0;
    if (map) {
        for (ILand* land : map->Lands()) {
            ++lands;
            open += land->Available() ? 1 : 0;
        }
        std::vector<Pet*> pets;
        map->Object().GetComponentsInChildren(pets, false);
        for (const Pet* pet : pets) {
            const SaveableStateMachine* states = pet->States();
            const IState* current = states ? states->Current() : nullptr;
            // A pet without a current state counts as neither. A grown pet also counts as hatched,
            // so grown never exceeds hatched.
            if (!current || current == pet->Egg()) continue;
            ++hatched;
            grown += current == pet->Grown() ? 1 : 0;
        }
    }
    std::fprintf(_file, "%lld,%d,%d,%d", second, levels ? levels->LevelNumber()->Current() : 0, open, lands);
    Resources* resources = MonoServices::Get<Resources>();
    for (const ResourceType* type : Kinds()) {
        // A missing resource still prints 0, which keeps the later columns in place.
        IResource* r = resources ? resources->Get(type) : nullptr;
        std::fprintf(_file, ",%d", r ? r->Balance() : 0);
    }
    std::fprintf(_file, ",%d,%d,%d,%d\n", Wallet::Get<Gems>().Amount(), Wallet::Get<Keys>().Amount(), hatched, grown);
}

bool RunStats::Close() {
    if (!_file) return false;
    // The error flag must be read before fclose, which ends the stream. Closing flushes buffered
    // rows and can itself fail, so both results count.
    const bool ok = std::ferror(_file) == 0;
    const bool closed = std::fclose(_file) == 0;
    // Keeps the destructor from closing the file a second time.
    _file = nullptr;
    return ok && closed;
}

}  // namespace Hatchvale::App
