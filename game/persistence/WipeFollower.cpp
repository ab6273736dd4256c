/*
 * Unsubscribes the token from the save manager's signal, provided the Ref still yields one.
 */
#include "game/persistence/WipeFollower.h"

#include "game/persistence/SaveManager.h"

namespace Hatchvale {

WipeFollower::~WipeFollower() {
    if (SaveManager* saves = saveManager.Get()) saves->OnDeleted.Unsubscribe(token);
}

}  // namespace Hatchvale
