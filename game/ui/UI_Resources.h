#pragma once
// The automatic resource strip: one entry for every kind whose balance is above zero, taken from
// that kind's entry pool the moment the balance first rises and given back when it falls to zero.
// Kinds listed in the discludes, or without an entry template, are never shown.
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class DiscludeResources;
class IResource;
class Resources;
class ResourceType;
class UI_Resource;
class UI_ResourceProvider;

class UI_Resources : public engine::Component {
public:
    // Brings the entry of one balance up to date: adds it, removes it or leaves it.
    void Single(IResource& resource);
    void Multiple(const std::vector<IResource*>& resources);
    // The shown entry of `type`, or null with a warning.
    UI_Resource* Get(const ResourceType* type) const;
    std::size_t Count() const { return _dictionary.size(); }

    // Authored.
    void SetHolder(engine::RectTransform* holder) { _holder = holder; }
    void SetDiscludes(const DiscludeResources* discludes) { _discludes = discludes; }
    void SetProvider(const UI_ResourceProvider* provider) { _provider = provider; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Arrange();
    std::vector<std::pair<const ResourceType*, UI_Resource*>>::const_iterator Find(const ResourceType* type) const;

    engine::RectTransform* _holder = nullptr;
    const DiscludeResources* _discludes = nullptr;
    const UI_ResourceProvider* _provider = nullptr;
    // A handful of kinds at most: a list reserved for every kind, so an entry coming and going in
    // play never allocates (a map would make a node each time).
    std::vector<std::pair<const ResourceType*, UI_Resource*>> _dictionary;
    Resources* _resources = nullptr;
};

}  // namespace Hatchvale
