#pragma once
// A station that trades one resource for another while the player stands in it: once a second,
// `required` of the spent kind go in and `gain` of the gained kind come out, with a particle each
// way. With too little of the spent kind it simply waits.
#include "engine/scene/Component.h"

namespace Hatchvale {

class HarvesterDetector;
class IResource;
class IResourceParticlePlayer;
class ResourceType;
class IExchangeView;

class Exchanger : public engine::Component {
public:
    static constexpr float TIME = 1.0f;

    void Update() override;

    const ResourceType* From() const { return _resourceType; }
    const ResourceType* To() const { return _goldType; }
    int Required() const { return _required; }
    int Gain() const { return _gain; }
    HarvesterDetector* Detector() const { return _detector; }

    // Authored.
    void SetPlayer(IResourceParticlePlayer* player) { _player = player; }
    void SetFromIndicatorPlayer(IResourceParticlePlayer* player) { _fromIndicatorPlayer = player; }
    void SetUI(IExchangeView* ui) { _UI = ui; }
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    void SetFrom(const ResourceType* type) { _resourceType = type; }
    void SetTo(const ResourceType* type) { _goldType = type; }
    void SetRequired(int required) { _required = required; }
    void SetGain(int gain) { _gain = gain; }

protected:
    void Awake() override;

private:
    IResourceParticlePlayer* _player = nullptr;
    IResourceParticlePlayer* _fromIndicatorPlayer = nullptr;
    IExchangeView* _UI = nullptr;
    HarvesterDetector* _detector = nullptr;
    const ResourceType* _resourceType = nullptr;
    const ResourceType* _goldType = nullptr;
    int _required = 0;
    int _gain = 0;
    IResource* _resource = nullptr;
    IResource* _gold = nullptr;
    // Full at the start, so the first exchange comes on the first frame the player can pay.
    float _timer = TIME;
};

}  // namespace Hatchvale
