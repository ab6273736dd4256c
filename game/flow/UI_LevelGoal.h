#pragma once
// The level's badge and its goal on the HUD: "Level 3", and what the portal's land still needs
// ("Portal: open 7 / 9 lands", "Portal: 80 Wood", "Portal: raise 2 dragons"), or "Portal open!"
// once it is bought. The texts are rebuilt only when a figure changes.
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace Hatchvale {

class LandLockedState;
class Land;

class UI_LevelGoal : public engine::Component {
public:
    void SetBadge(engine::Text* badge) { _badge = badge; }
    void SetGoal(engine::Text* goal) { _goal = goal; }

    void Update() override;

private:
    void FindPortal();
    std::string Describe() const;

    engine::Text* _badge = nullptr;
    engine::Text* _goal = nullptr;
    engine::Ref<engine::SceneObject> _map;  // the map the portal's land was looked up on
    std::size_t _landCount = 0;
    Land* _portalLand = nullptr;
    LandLockedState* _portalState = nullptr;
    std::array<int, 4> _shown{-1, -1, -1, -1};  // level, open, current, required as last written
};

}  // namespace Hatchvale
