/*
 * Hands out one counter per resource type, each of which looks up its strip entry again on every
 * call. The component is registered from Awake until OnDestroy, and its counters reach Entry
 * through their owner. Since no counter holds on to an entry, entries may come and go between
 * calls.
 */
#include "game/ui/UI_ResourceCounters.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"
#include "game/harvest/ResourceCounters.h"
#include "game/ui/UI_Resource.h"
#include "game/ui/UI_SpecificResourceProvider.h"

namespace Hatchvale {

void UI_ResourceCounters::Awake() { ResourceCounters::Register(*this); }

void UI_ResourceCounters::OnDestroy() { ResourceCounters::Unregister(*this); }

IResourceCounter* UI_ResourceCounters::Get(const ResourceType* type) {
    if (!type) return nullptr;
    for (Counter& counter : _counters)
        if (counter.Type() == type) return &counter;
    // The pointer handed out leads into _counters, so it holds only while that container keeps its
    // elements in place.
    return &_counters.emplace_back(*this, type);
}

UI_Resource* UI_ResourceCounters::Entry(const ResourceType* type) const {
    if (!_provider) return nullptr;
    Resources* resources = MonoServices::Get<Resources>();
    IResource* balance = resources ? resources->Get(type) : nullptr;
    // A kind with nothing in the balance has no entry, which makes Showing false and Play do
    // nothing.
    if (!balance || balance->Balance() <= 0) return nullptr;
    return _provider->Get(type);
}

bool UI_ResourceCounters::Counter::Showing() const {
    const UI_Resource* entry = _owner->Entry(_type);
    return entry && entry->IsActiveAndEnabled() && entry->Attraction() && engine::Camera::Main();
}

engine::Vec3 UI_ResourceCounters::Counter::AttractionPosition() const {
    const UI_Resource* entry = _owner->Entry(_type);
    const engine::Camera* camera = engine::Camera::Main();
    // The default vector looks like any other position, so only Showing tells a caller whether
    // there is a target.
    if (!entry || !entry->Attraction() || !camera) return {};
    engine::Transform& attraction = *entry->Attraction();
    // The strip may have laid itself out again since the last frame (an entry came or went).
    if (auto* rect = attraction.Object().GetComponent<engine::RectTransform>()) rect->Refresh();
    const engine::Vec3 screen = attraction.Position();
    // The attraction's position is taken as screen coordinates; its own z is replaced by DISTANCE
    // as the depth for the camera.
    return camera->ScreenToWorldPoint({screen.x, screen.y, DISTANCE});
}

void UI_ResourceCounters::Counter::Play() {
    if (UI_Resource* entry = _owner->Entry(_type)) entry->Play();
}

}  // namespace Hatchvale
