#pragma once
// Hands the resource strip's entries to the resource particles as their counters. An entry lives
// on the screen canvas, in pixels; a particle flies in the world, so each entry's attraction point
// is taken through the main camera onto a plane a fixed distance in front of the lens, where a
// burst reads as flying into the strip.
#include <deque>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/harvest/IResourceCounter.h"

namespace Hatchvale {

class ResourceType;
class UI_Resource;
class UI_SpecificResourceProvider;

class UI_ResourceCounters : public engine::Component, public IResourceCounterProvider {
public:
    // How far in front of the camera the strip's points lie in the world.
    static constexpr float DISTANCE = 6.0f;

    // The counter of `type`; it reports itself hidden while the strip shows no entry of that kind.
    IResourceCounter* Get(const ResourceType* type) override;
    // The entry of `type` now shown, or null; asks the strip only for kinds that have a balance,
    // since the strip shows nothing else and warns about a missing entry.
    UI_Resource* Entry(const ResourceType* type) const;

    // Authored.
    void SetProvider(const UI_SpecificResourceProvider* provider) { _provider = provider; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class Counter : public IResourceCounter {
    public:
        Counter(const UI_ResourceCounters& owner, const ResourceType* type) : _owner(&owner), _type(type) {}
        bool Showing() const override;
        engine::Vec3 AttractionPosition() const override;
        void Play() override;
        const ResourceType* Type() const { return _type; }

    private:
        const UI_ResourceCounters* _owner;
        const ResourceType* _type;
    };

    const UI_SpecificResourceProvider* _provider = nullptr;
    // One counter per kind asked for, made the first time and kept: particles hold no pointer to
    // it across frames, but a deque keeps the handed-out ones where they are anyway.
    std::deque<Counter> _counters;
};

}  // namespace Hatchvale
