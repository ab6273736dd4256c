/*
 * Finds the screen element for a reward by comparing classes, and hands out an active copy from
 * the matching prototype's pool.
 */
#include "game/rewards/RewardVisuals.h"

#include <typeinfo>

#include "game/core/Debugger.h"
#include "game/rewards/Reward.h"
#include "game/rewards/UI_Reward.h"

namespace Hatchvale {

UI_Reward* RewardVisuals::Get(const Reward& reward) const {
    for (const RewardAndUIGroup& group : _groups) {
        // typeid of the dereferenced objects gives their runtime class, so a class derived from
        // the template's does not match.
        if (!group.Reward || !group.UI_Reward || typeid(*group.Reward) != typeid(reward)) continue;
        return group.UI_Reward->Get<UI_Reward>(PoolCopy::Active);
    }
    Debugger::Logger<WarningLogger>().Log("UI_Reward For Reward :: " + reward.TemplateName() +
                                          " Was Not Found. Must Fix.");
    return nullptr;
}

}  // namespace Hatchvale
