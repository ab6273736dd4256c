#pragma once
// The cards of the upgrades panel, one per upgrade of the building, taken from their pools.
#include <vector>

#include "engine/scene/Component.h"

namespace Hatchvale {

class Upgrade;
class UI_Upgrade;
class UI_UpgradeProvider;

class UI_UpgradesHolder : public engine::Component {
public:
    void Add(const std::vector<Upgrade*>& upgrades);
    void Clear();

    const std::vector<UI_Upgrade*>& Content() const { return _content; }

    // Authored.
    void SetProvider(const UI_UpgradeProvider* provider) { _provider = provider; }

private:
    const UI_UpgradeProvider* _provider = nullptr;
    std::vector<UI_Upgrade*> _content;
};

}  // namespace Hatchvale
