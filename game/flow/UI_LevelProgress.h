#pragma once
// The level's progress under its goal: a bar of the lands opened out of the lands the level has
// for sale, with "opened/all" beside it, kept up to date as lands open.
#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class ResourceType;
class UI_IntLabel;

class UI_LevelProgress : public engine::Component {
public:
    // Authored: the label it fills (a slider) and the kind that counts opened lands.
    void SetLabel(UI_IntLabel* label) { _label = label; }
    void SetLands(const ResourceType* lands) { _lands = lands; }

    int Opened() const { return _opened; }
    int ForSale() const { return _forSale; }

    void Update() override;

private:
    void Count();

    UI_IntLabel* _label = nullptr;
    const ResourceType* _lands = nullptr;
    engine::Ref<engine::SceneObject> _map;
    std::size_t _landCount = 0;
    int _forSale = -1;
    int _opened = -1;
};

}  // namespace Hatchvale
