#pragma once
// Which screen element shows which kind of reward: the first group whose reward template is of
// exactly the reward's class.
#include <vector>

namespace Hatchvale {

class Reward;
class UI_Reward;

struct RewardAndUIGroup {
    const Hatchvale::Reward* Reward = nullptr;  // only its class matters
    Hatchvale::UI_Reward* UI_Reward = nullptr;  // the element template (a prototype)
};

class RewardVisuals {
public:
    // A shown element for `reward` from its template's pool, or null (reported) when no group
    // matches.
    UI_Reward* Get(const Reward& reward) const;

    void SetGroups(std::vector<RewardAndUIGroup> groups) { _groups = std::move(groups); }

private:
    std::vector<RewardAndUIGroup> _groups;
};

}  // namespace Hatchvale
