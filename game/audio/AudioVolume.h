#pragma once
// Sits next to a sound source: remembers the source's authored volume as the loudest any fade
// goes, and keeps the source's mute on the global Volume while enabled.
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Hatchvale {

class AudioVolume : public engine::Component {
public:
    static constexpr float MIN = 0;

    // The source's volume as authored, read when this component is created.
    float Max() const { return _max; }
    // Sets the source's volume, clamped to MIN..Max.
    void Set(float volume);
    engine::AudioSource* Source() const { return _source; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVolumeUpdated(bool muted);

    engine::AudioSource* _source = nullptr;  // the one on this scene object
    float _max = 1;
};

}  // namespace Hatchvale
