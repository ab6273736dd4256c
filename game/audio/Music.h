#pragma once
// Background music: one copy of the music's Audio, taken from its pool when this component is
// created and kept for the run.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Hatchvale {

class Audio;

class Music : public engine::Component {
public:
    void Play();
    void Stop();
    // The copy in use; null before this component is created or when none could be taken.
    Audio* Instance() const { return _audio.Get(); }

    // Authored: the music's Audio template (the Audio on its prototype), and whether it starts
    // as soon as this component is created.
    void SetAudio(Audio* audioTemplate) { _template = audioTemplate; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

protected:
    void Awake() override;

private:
    bool HasInstance() const;

    Audio* _template = nullptr;
    bool _playOnAwake = false;
    // The copy stands at the scene root, outside this object's tree: it may go first.
    engine::Ref<Audio> _audio;
};

}  // namespace Hatchvale
