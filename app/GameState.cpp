/*
 * Builds the JSON text front to back, formatting each piece into one reused buffer and appending
 * it before the next overwrites it. The services, the asset library and the active scene are
 * looked up afresh on each call and tested for null, so a missing one leaves a zero, an empty
 * group or a null instead of stopping the call.
 */
#include "app/GameState.h"

#include <cstdio>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/economy/Resources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/LevelManager.h"
#include "game/harvest/Harvester.h"
#include "game/map/ILand.h"
#include "game/map/Map.h"
#include "game/persistence/IIncrementalNumber.h"

namespace Hatchvale::App {

std::string GameStateJson() {
    std::string json = "{";
    char text[160];
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    std::snprintf(text, sizeof text, "\"level\":%d", levels ? levels->LevelNumber()->Current() : 0);
    json += text;

    auto* flow = MonoServices::Get<InGameStateManager>();
    // The map is reached through the flow's builder state; if any link is null, both counts stay
    // 0, the same as for a map with no lands.
    LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    int open = 0, lands = 0;
    if (Map* map = builder ? builder->Map() : nullptr)
        for (ILand* land : map->Lands()) {
            ++lands;
            open += land->Available() ? 1 : 0;
        }
    std::snprintf(text, sizeof text, ",\"lands\":%d,\"landsOpen\":%d", lands, open);
    json += text;

    json += ",\"balances\":{";
    Resources* resources = MonoServices::Get<Resources>();
    // Cleared only after an entry is written, so a skipped type leaves no stray comma: balances 3
    // and 0 give "A":3,"B":0.
    bool first = true;
    if (engine::AssetLibrary* assets = engine::AssetLibrary::Main())
        for (const ResourceType* type : assets->Folder<ResourceType>("Resources")) {
            const std::string& name = type->engine::DataAsset::Name();
            if (name == "UnlockedLands") continue;
            // A type without a resource is still listed, with balance 0.
            IResource* r = resources ? resources->Get(type) : nullptr;
            std::snprintf(text, sizeof text, "%s\"%s\":%d", first ? "" : ",", name.c_str(), r ? r->Balance() : 0);
            json += text;
            first = false;
        }
    json += "}";

    engine::Scene* scene = engine::Scene::Active();
    const Harvester* player = scene ? scene->FindFirstActive<Harvester>() : nullptr;
    if (player) {
        const engine::Vec3 p = player->Object().GetTransform().Position();
        std::snprintf(text, sizeof text, ",\"player\":[%.4f,%.4f,%.4f]", static_cast<double>(p.x),
                      static_cast<double>(p.y), static_cast<double>(p.z));
        json += text;
    } else {
        // The key stays present without a character, so readers must accept null as well as three
        // numbers.
        json += ",\"player\":null";
    }
    return json + "}";
}

}  // namespace Hatchvale::App
