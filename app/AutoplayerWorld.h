#pragma once
// What the autoplayer knows of the map it plays: the things on it that it plans with, each kind
// in hierarchy order, inactive ones included. It is gathered once when a map is built and
// gathered again only when the map's tree changes shape (an object made, destroyed or moved to
// another parent, a component added), so a step reads lists instead of walking the whole map.
// Readers skip what is not active in the hierarchy, which leaves exactly what a walk over the
// active objects finds, in the same order.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"

namespace Hatchvale {
class BookBuilding;
class Exchanger;
class Harvest;
class Harvestable;
class Harvester;
class Land;
class LandLockedState;
class Map;
class Pet;
class Pickable;
class Portal;
class Upgrades;
}  // namespace Hatchvale

namespace Hatchvale::App {

// The components of one type in the whole scene, kept root by root and gathered again for a root
// only when its tree changed shape; FirstActive answers as Scene::FindFirstActive does.
template <class T>
class SceneList {
public:
    T* FirstActive(engine::Scene& scene) {
        const std::vector<engine::SceneObject*>& roots = scene.Roots();
        if (&scene != _scene) _roots.clear();
        _scene = &scene;
        _roots.resize(roots.size());
        // A root is looked at (and its list made current) only when no earlier root answered.
        for (std::size_t i = 0; i < roots.size(); ++i) {
            Kept& kept = _roots[i];
            if (kept.root != roots[i] || kept.version != roots[i]->TreeVersion()) {
                kept.root = roots[i];
                kept.version = roots[i]->TreeVersion();
                kept.items.clear();
                roots[i]->GetComponentsInChildren(kept.items, true);
            }
            for (T* item : kept.items)
                if (item->Object().ActiveInHierarchy()) return item;
        }
        return nullptr;
    }

private:
    struct Kept {
        const engine::SceneObject* root = nullptr;
        std::uint64_t version = 0;
        std::vector<T*> items;
    };
    const engine::Scene* _scene = nullptr;
    std::vector<Kept> _roots;
};

class AutoplayerWorld {
public:
    // Brings the lists up to date for `map`; cheap when neither the map nor the tree changed.
    void Refresh(const Map& map);
    // The first active harvester of the scene in hierarchy order: the player's character.
    Harvester* Player(engine::Scene& scene);
    // Whether a listed component is one a walk over the active objects would find.
    static bool Active(const engine::Component& component);

    std::vector<Portal*> portals;
    std::vector<Harvest*> harvests;
    std::vector<Harvestable*> harvestables;  // beside each harvest: the one on its object, or null
    std::vector<Pickable*> pickables;
    std::vector<Pet*> pets;
    std::vector<Exchanger*> exchangers;
    std::vector<BookBuilding*> books;
    std::vector<Upgrades*> upgrades;
    // The locked state under a land, inactive ones included, or null.
    LandLockedState* LockedStateOf(const Land& land) const;

    // How often the lists were gathered, for the benchmarks.
    int Gathered() const { return _gathered; }

private:
    const Map* _map = nullptr;
    std::uint64_t _treeVersion = 0;
    SceneList<Harvester> _players;
    std::unordered_map<const Land*, LandLockedState*> _lockedStates;
    int _gathered = 0;
};

}  // namespace Hatchvale::App
