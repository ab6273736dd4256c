#pragma once
// One entry of the resource strip: the balance of one kind, the point its particles fly to, a pop
// when one lands, and a floating label for every gain. Gains within GAIN_MERGE_SECONDS of the
// start of a label add up on that label. Entries are pooled, one template per kind: an entry
// reads its kind's balance once, when it is first made.
#include "engine/core/Signal.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/Poolable.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Hatchvale {

class IResource;
class ResourceType;
class UI_IntLabel;
class UI_ResourceGain;
class UI_ResourceGainAnimation;
class WaitTime;

class UI_Resource : public Poolable {
public:
    static constexpr float GAIN_MERGE_SECONDS = 0.16f;

    UI_Resource() = default;

    // Raised after each gain is shown.
    engine::Signal<> OnGained;

    const ResourceType* Type() const { return _type; }
    engine::Transform* Attraction() const { return _attraction; }
    // The pop of a landing particle.
    void Play();
    // Which side new gain labels drift to: +x when true.
    void SetDirection(bool right) { _right = right; }
    bool Right() const { return _right; }
    // Sends every gain label still over this entry back to its pool; done when the entry leaves
    // the strip, so a label never freezes under a hidden entry and shows up stale with it later.
    void ReturnGains();

    // Authored.
    void SetType(const ResourceType* type) { _type = type; }
    void SetLabel(UI_IntLabel* label) { _label = label; }
    void SetAttraction(engine::Transform* attraction) { _attraction = attraction; }
    void SetAnimation(UI_ResourceGainAnimation* animation) { _animation = animation; }
    void SetWait(WaitTime* wait) { _wait = wait; }
    void SetGain(UI_ResourceGain* gain) { _gain = gain; }
    void SetHolder(engine::RectTransform* holder) { _holder = holder; }
    void SetFromTo(const Vector3FromTo* fromTo) { _fromTo = fromTo; }
    void SetDefaultRight(bool defaultRight) { _defaultRight = defaultRight; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(IResource& resource);
    void Gain(int amount);
    void MakeRoomForGains();

    const ResourceType* _type = nullptr;
    UI_IntLabel* _label = nullptr;
    engine::Transform* _attraction = nullptr;
    UI_ResourceGainAnimation* _animation = nullptr;
    WaitTime* _wait = nullptr;
    UI_ResourceGain* _gain = nullptr;
    engine::RectTransform* _holder = nullptr;
    const Vector3FromTo* _fromTo = nullptr;
    bool _defaultRight = true;

    // This entry's own path: the drift side is written into it, and must not leak into the asset
    // that every entry shares.
    Vector3FromTo _useFromTo;
    bool _right = true;
    IResource* _resource = nullptr;
    UI_ResourceGain* _gainObj = nullptr;
};

}  // namespace Hatchvale
