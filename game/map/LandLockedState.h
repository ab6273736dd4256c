#pragma once
// A land waiting to be bought: its locked look, and a purchase paid on the pads at the middle of
// the edges it shares with open lands. When the purchase completes the land's machine moves on to the unlocked state,
// and the unlock sound plays as this state ends.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/ISaveableState.h"
#include "game/economy/AcquireType.h"
#include "game/economy/IAcquirable.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Audio;
class HarvesterDetector;
class ILand;
class ILandPriceTag;
class IResourceParticlePlayer;
class LandNeighbours;
class PayPads;
class ResourceType;

class LandLockedState : public engine::Component, public ISaveableState {
public:
    static inline const std::string NAME = "_Land_Locked_State";
    // Raised when any land's purchase completes, after its machine has moved on.
    static inline engine::Signal<> OnBought;

    void Initialize(LandNeighbours& neighbours, ILand& land);
    // Hides the locked look for good (a land that is unlocked from the start).
    void Lock();

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;
    const std::string& Name() const override { return NAME; }
    bool Saveable() const override { return true; }
    bool Loadable() override { return true; }

    // The purchase of the current stay in this state; null before Begin.
    IAcquirable* Acquirable() const { return _acquirable.get(); }
    // What the land costs, as authored.
    AcquireType Type() const { return _type; }
    const ResourceType* Resource() const { return _resource; }
    int Required() const { return _required; }

    // Authored.
    void SetVisuals(ILandPriceTag* visuals) { _visuals = visuals; }
    void SetDetector(HarvesterDetector* detector) { _detector = detector; }
    void SetPlayer(IResourceParticlePlayer* player) { _player = player; }
    void SetObj(engine::SceneObject* obj) { _obj = obj; }
    void SetType(AcquireType type) { _type = type; }
    void SetResource(const ResourceType* resource) { _resource = resource; }
    void SetRequired(int required) { _required = required; }
    // The template's Audio (on its prototype).
    void SetAudio(Audio* audio) { _audio = audio; }
    void SetPads(PayPads* pads) { _pads = pads; }
    PayPads* Pads() const { return _pads; }

private:
    void Transition();
    void ShowLook(bool shown);

    ILandPriceTag* _visuals = nullptr;
    HarvesterDetector* _detector = nullptr;
    IResourceParticlePlayer* _player = nullptr;
    engine::SceneObject* _obj = nullptr;
    AcquireType _type = AcquireType::Resource;
    const ResourceType* _resource = nullptr;
    int _required = 0;
    Audio* _audio = nullptr;
    PayPads* _pads = nullptr;

    LandNeighbours* _neighbours = nullptr;
    // Shared with the price tag, which must be able to tell when it is gone. Kept after End: the
    // purchase is still raising OnAcquired when the machine ends this state.
    std::shared_ptr<IAcquirable> _acquirable;
    IStateMachine* _states = nullptr;
    ILand* _land = nullptr;
    bool _subscribed = false;
};

}  // namespace Hatchvale
