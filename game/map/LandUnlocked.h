#pragma once
// The open look of a land and the objects that belong to it. Unlocking shows the look and pops
// its parts up one after another; every unlocked land also counts itself in the balance that
// counts unlocked lands (instantly unlocked lands excepted).
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "game/map/Placeable.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformScaleSetter;
class ResourceType;
class Vector3FromTo;

class LandUnlocked : public engine::Component {
public:
    // Half the side of a land: how far from the centre, measured flat, an object still belongs.
    static constexpr float REACH = 2.5f;
    // Between two parts of the pop-up, after the previous one has finished.
    static constexpr float PAUSE = 0.1f;

    void Initialize();
    // The placeables standing on this land, moved under the holder, that carry a T, in the order
    // the overlap query returned them.
    template <class T>
    std::vector<T*> InsertObjectAndSearch();
    void Lock();
    void Unlock();
    void UnlockInstantlyWithAdding();
    void UnlockInstantlyWithoutAdding();
    bool Unlocked() const { return _unlocked; }
    // Counts every land's locks and unlocks, so the map knows when to look again at which lands
    // need their tick.
    static std::uint64_t Changes() { return _changes; }

    // Whether the pop-up is running.
    bool Animating() const { return RoutineRunning(_routine); }
    const std::vector<PercentageBasedTransformScaleSetter*>& Positions() const { return _positions; }

    // Authored.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetHolder(engine::Transform* holder) { _holder = holder; }
    void SetAnimation(PercentageAnimation* animation) { _animation = animation; }
    void SetResourceType(const ResourceType* resourceType) { _resourceType = resourceType; }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }
    void SetScale(const Vector3FromTo* scale) { _scale = scale; }

protected:
    void OnDestroy() override;

private:
    // Every placeable within reach, moved under the holder.
    std::vector<Placeable*> Insert();
    void Set(float percentage);
    engine::Routine Co_Animation();
    void ShowVisuals(bool shown);

    engine::SceneObject* _visuals = nullptr;
    engine::Transform* _holder = nullptr;
    PercentageAnimation* _animation = nullptr;
    const ResourceType* _resourceType = nullptr;
    const DurationCurve* _durationCurve = nullptr;
    const Vector3FromTo* _scale = nullptr;

    bool _unlocked = false;
    static inline std::uint64_t _changes = 0;
    bool _subscribed = false;
    std::vector<PercentageBasedTransformScaleSetter*> _positions;
    engine::RoutineHandle _routine;
    std::size_t _index = 0;
};

template <class T>
std::vector<T*> LandUnlocked::InsertObjectAndSearch() {
    std::vector<T*> found;
    for (Placeable* placeable : Insert())
        if (T* t = placeable->Object().GetComponent<T>()) found.push_back(t);
    return found;
}

}  // namespace Hatchvale
