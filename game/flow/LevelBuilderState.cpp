#include "game/flow/LevelBuilderState.h"

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "game/core/Debugger.h"
#include "game/core/IStateMachine.h"
#include "game/core/MonoServices.h"
#include "game/core/ObjectPools.h"
#include "game/core/Poolable.h"
#include "game/core/WaitTime.h"
#include "game/economy/Resources.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MapLevel.h"
#include "game/flow/PlayingState.h"
#include "game/flow/UI_Title.h"
#include "game/persistence/PreferencesBoolPersistence.h"
#include "game/flow/UI_Fader.h"
#include "game/map/Map.h"
#include "game/player/Movement.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Evolutions.h"

namespace Hatchvale {

LevelBuilderState::LevelBuilderState(engine::Scene& scene, WaitTime* wait, const ResourceType* type)
    : _scene(&scene), _wait(wait), _type(type) {}

// _map is a plain pointer into the object that _root follows weakly, so it is handed out only
// while that object is alive.
Hatchvale::Map* LevelBuilderState::Map() const { return _root.Alive() ? _map : nullptr; }

void LevelBuilderState::Begin(bool /*starting*/) {
    if (UI_Fader* fader = MonoServices::Get<UI_Fader>()) fader->FadeInInstantly();

    if (engine::SceneObject* previous = _root.Get()) _scene->Destroy(*previous);
    _root = nullptr;
    _map = nullptr;

    if (Resources* resources = MonoServices::Get<Resources>())
        if (IResource* land = resources->Get(_type)) land->Balance(0);

    const LevelManager* levels = MonoServices::Get<LevelManager>();
    const MapLevel* level = levels ? levels->GetCurrent<MapLevel>() : nullptr;
    if (level) {
        if (const engine::Template* map = level->Map()) {
            engine::SceneObject& root = _scene->Instantiate(*map, engine::Vec3::Zero(), engine::Quat::Identity());
            _root = &root;
            _map = root.GetComponent<Hatchvale::Map>();
            if (!_map)
                Debugger::Logger<WarningLogger>().Log(
                    "Map Template " + map->Name() + " Of Level " + level->Name() + " Has No Map. Must Fix.", &root);
        } else {
            Debugger::Logger<WarningLogger>().Log("Level " + level->Name() + " Has No Map Template Named " +
                                                  level->MapTemplate + ". Must Fix.");
        }
        // The evolutions list shows this level's lines; the book every kind, in the order the
        // levels bring them, open on this level's.
        if (UI_Evolutions* evolutions = MonoServices::Get<UI_Evolutions>()) evolutions->Init(level->Evolutions);
        if (UI_Book* book = MonoServices::Get<UI_Book>()) {
            std::vector<const DragonEvolutionSettings*> order;
            for (const Level* each : levels->Levels())
                if (const auto* map = dynamic_cast<const MapLevel*>(each))
                    order.insert(order.end(), map->Book.begin(), map->Book.end());
            book->Init(level->Book, order);
        }
    }

    // Copies destroyed with the previous map leave gaps, so the pools are topped up at every build.
    for (const PoolWarm& warm : _pools)
        if (warm.Template) ObjectPools::Get(*warm.Template).Warm(warm.Copies);

    if (!_wait) {
        Debugger::Logger<WarningLogger>().Log("LevelBuilderState Has No WaitTime. Building At Once. Must Fix.");
        Bruh();
        return;
    }
    _wait->Begin(WAIT, [this] { Bruh(); });
}

// The second half of the build, once the fresh map has stood for WAIT seconds.
void LevelBuilderState::Bruh() {
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    const MapLevel* level = levels ? levels->GetCurrent<MapLevel>() : nullptr;
    if (Hatchvale::Map* map = Map(); map && level) {
        map->SetTheme(level->Theme);
        map->Initialize();
        map->Begin();
    }
    // Wherever the last level ended, play starts on this map's starting land.
    if (Movement* movement = MonoServices::Get<Movement>()) {
        const Hatchvale::Map* map = Map();
        movement->Restart(map ? std::optional(map->GetStartingPosition()) : std::nullopt);
    }
    OnBegin.Raise();
    // The game's title, at a run's first build, stands between the build and play.
    if (UI_Title* title = UI_Title::Current(); title && title->Holds()) {
        const bool underWay =
            levels && levels->LevelNumber() &&
            PreferencesBoolPersistence(PlayingState::TourKey(levels->LevelNumber()->Current()), false).Load();
        title->Show(underWay, [this] {
            if (_states) _states->Set<PlayingState>();
        });
        return;
    }
    if (_states) _states->Set<PlayingState>();
}

}  // namespace Hatchvale
