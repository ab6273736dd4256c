#pragma once
// The gems that burst from a chest at its reveal and are drawn to the screen's attractor; each
// gem that arrives dies, and every other one chimes.
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class ParticleEmitter;
}

namespace Hatchvale {

class Audio;
class UI_Attractor;
class UI_GemReward;
class UI_Rewards;
class WaitTime;

class UI_GemRewardParticleResponse : public engine::Component {
public:
    static constexpr float ARRIVAL_DISTANCE = 0.38f;

    // Authored.
    void SetReward(UI_GemReward* reward) { _reward = reward; }
    void SetParticle(engine::ParticleEmitter* particle) { _particle = particle; }
    void SetWaitTime(WaitTime* wait) { _waitTime = wait; }
    void SetAudio(Audio* audio) { _audio = audio; }
    void SetWaitAmount(float seconds) { _waitAmount = seconds; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InsertAttractor(UI_Rewards& screen);
    void Play();
    void Attract();
    void Stop();
    engine::Routine Co_Particles();

    UI_GemReward* _reward = nullptr;
    engine::ParticleEmitter* _particle = nullptr;
    WaitTime* _waitTime = nullptr;
    Audio* _audio = nullptr;
    float _waitAmount = 0.3f;
    UI_Attractor* _attractor = nullptr;
    engine::RoutineHandle _running;
    std::vector<engine::Particle> _read;  // reserved once: the attraction allocates nothing
};

}  // namespace Hatchvale
