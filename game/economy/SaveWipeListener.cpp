/*
 * Holds at most one subscription to the save manager's OnDeleted, kept as a weak reference plus
 * the token needed to remove it.
 */
#include "game/economy/SaveWipeListener.h"

#include <utility>

#include "game/core/MonoServices.h"

namespace Hatchvale {

bool SaveWipeListener::Listen(std::function<void()> onDeleted) {
    // Drops an earlier hook first, as overwriting its token would leave it impossible to
    // unsubscribe.
    Stop();
    SaveManager* saves = MonoServices::Get<SaveManager>();
    if (!saves) return false;
    _token = saves->OnDeleted.Subscribe(std::move(onDeleted));
    _saves = saves;
    return true;
}

void SaveWipeListener::Stop() {
    if (SaveManager* saves = _saves.Get()) saves->OnDeleted.Unsubscribe(_token);
    _saves.Reset();
}

}  // namespace Hatchvale
