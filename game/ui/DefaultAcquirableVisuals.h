#pragma once
// Places the price tag of a purchase under a holder, taken from the pool of the tag template for
// the purchase's resource (or the dragon tag), and gives it back when the purchase completes.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/economy/IAcquirableVisuals.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class IAcquirable;
class ResourceType;
class UI_AcquireProvider;
class UI_Buy;

class DefaultAcquirableVisuals : public engine::Component, public IAcquirableVisuals {
public:
    void Initialize(const ResourceType* resource) override { _resource = resource; }
    // Takes a tag if none is held and shows `acquirable` on it.
    void Set(const std::shared_ptr<IAcquirable>& acquirable) override;
    engine::Transform* Icon() const override;
    // The tag now shown, or null.
    UI_Buy* Buy() const { return _buy.Get(); }
    void Tick() override {}

    // Authored.
    void SetHolder(engine::SceneObject* holder) { _holder = holder; }
    void SetProvider(const UI_AcquireProvider* provider) { _provider = provider; }
    // The tag template's UI_Buy (on its prototype) for purchases priced in dragons.
    void SetDragons(UI_Buy* dragons) { _dragons = dragons; }

protected:
    void OnDestroy() override;
    // Where the tag hangs (this object when none was authored).
    engine::SceneObject& Holder() { return _holder ? *_holder : Object(); }
    // The purchase shown, while it lasts.
    std::shared_ptr<IAcquirable> Shown() const { return _acquirable.lock(); }
    // The same, to read now and not hold: no count taken (which costs an atomic operation
    // twice, for every tag every frame).
    const IAcquirable* ShownNow() const { return _acquirable.expired() ? nullptr : _shown; }

private:
    void ReturnNeeded();
    void StopListening();

    engine::SceneObject* _holder = nullptr;
    const UI_AcquireProvider* _provider = nullptr;
    UI_Buy* _dragons = nullptr;
    engine::Ref<UI_Buy> _buy;
    const ResourceType* _resource = nullptr;
    std::weak_ptr<IAcquirable> _acquirable;
    IAcquirable* _shown = nullptr;  // what _acquirable points at, while it lives
};

}  // namespace Hatchvale
