/*
 * Samples the running game into a CSV table. Open writes the header, and Sample, called as game
 * time moves on, adds at most one row for each whole second. Both build their resource columns
 * from Kinds, so the asset library has to be in place before Open and hold the same resources
 * afterwards, or rows and header no longer match. A service that is not there gives zeros, which
 * keeps the columns in place.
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
    // Stays empty without a main asset library. The exclusion goes by the asset's name, so
    // renaming that asset would add a column.
    std::vector<const ResourceType*> kinds;
    if (engine::AssetLibrary* assets = engine::AssetLibrary::Main())
        for (const ResourceType* type : assets->Folder<ResourceType>("Resources"))
            if (type->engine::DataAsset::Name() != "UnlockedLands") kinds.push_back(type);
    return kinds;
}

}  // namespace

std::string RunStats::Open(const std::filesystem::path& file) {
    _path = file;
    std::string error;
    if (!_file.Open(file, error)) return "cannot write the statistics: " + error;
    // The column order here is repeated by the three prints in Sample.
    _file.Printf("second,level,lands_open,lands");
    for (const ResourceType* type : Kinds()) _file.Printf(",%s", type->engine::DataAsset::Name().c_str());
    _file.Printf(",gems,keys,pets_hatched,pets_grown\n");
    return {};
}

void RunStats::Sample(double now) {
    if (!_file.IsOpen()) return;
    const auto second = static_cast<long long>(std::floor(now));
    // _second starts at -1, so time 0 gets a row. Seconds that were jumped over are not filled in:
    // samples at 2.9 and then 5.1 write rows 2 and 5.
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
            // Pets without a current state or still in their egg are left out, and a grown pet
            // counts as hatched too: five pets, two of them eggs and one grown, give 3 and 1.
            if (!current || current == pet->Egg()) continue;
            ++hatched;
            grown += current == pet->Grown() ? 1 : 0;
        }
    }
    _file.Printf("%lld,%d,%d,%d", second, levels ? levels->LevelNumber()->Current() : 0, open, lands);
    Resources* resources = MonoServices::Get<Resources>();
    for (const ResourceType* type : Kinds()) {
        IResource* r = resources ? resources->Get(type) : nullptr;
        _file.Printf(",%d", r ? r->Balance() : 0);
    }
    _file.Printf(",%d,%d,%d,%d\n", Wallet::Get<Gems>().Amount(), Wallet::Get<Keys>().Amount(), hatched, grown);
}

bool RunStats::Close(std::string& error) { return _file.Close(error); }

}  // namespace Hatchvale::App
