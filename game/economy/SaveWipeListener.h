#pragma once
// Hooks an owner's reset to SaveManager::OnDeleted for the owner's lifetime. The save manager is
// a scene component that may be destroyed before or after the owner (the scene tears services
// down in its own order), so the hook holds it weakly and lets go only while it is still there.
#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/Ref.h"
#include "game/persistence/SaveManager.h"

namespace Hatchvale {

class SaveWipeListener {
public:
    SaveWipeListener() = default;
    ~SaveWipeListener() { Stop(); }
    SaveWipeListener(const SaveWipeListener&) = delete;
    SaveWipeListener& operator=(const SaveWipeListener&) = delete;

    // Subscribes `onDeleted` to the registered save manager; false when there is none (the
    // registry has said so already).
    bool Listen(std::function<void()> onDeleted);
    void Stop();
    bool Listening() const { return _saves.Alive(); }

private:
    engine::Ref<SaveManager> _saves;
    engine::SignalToken _token;
};

}  // namespace Hatchvale
