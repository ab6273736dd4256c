/*
 * Plays the gem burst of a chest and pulls it to the screen's attractor. The element's prepare
 * signal supplies the attractor, and its reveal signal starts the burst. After an optional wait a
 * routine switches the force fields on and checks the live particles each frame until none is
 * left. Disabling the component ends the routine and turns the fields off.
 */
#include "game/rewards/UI_GemRewardParticleResponse.h"

#include <span>

#include "engine/core/Math.h"
#include "engine/particles/ForceField.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/core/WaitTime.h"
#include "game/rewards/UI_Attractor.h"
#include "game/rewards/UI_GemReward.h"
#include "game/rewards/UI_Rewards.h"

namespace Hatchvale {

void UI_GemRewardParticleResponse::Awake() {
    if (_particle) _read.resize(static_cast<std::size_t>(_particle->MaxParticles()));
}

void UI_GemRewardParticleResponse::OnEnable() {
    // Clears gems left from an earlier use before the element shows again.
    if (_particle) _particle->Clear();
    if (!_reward) return;
    _reward->OnRewardDisplayed.Subscribe(this, &UI_GemRewardParticleResponse::Play);
    _reward->OnPrepared.Subscribe(this, &UI_GemRewardParticleResponse::InsertAttractor);
}

void UI_GemRewardParticleResponse::OnDisable() {
    if (_reward) {
        _reward->OnRewardDisplayed.Unsubscribe(this, &UI_GemRewardParticleResponse::Play);
        _reward->OnPrepared.Unsubscribe(this, &UI_GemRewardParticleResponse::InsertAttractor);
    }
    Stop();
    if (_particle) _particle->UseForceFields(false);
}

void UI_GemRewardParticleResponse::InsertAttractor(UI_Rewards& screen) { _attractor = screen.Attractor(); }

void UI_GemRewardParticleResponse::Play() {
    if (_particle) _particle->Play();
    if (_waitTime)
        _waitTime->Begin(_waitAmount, [this] { Attract(); });
    else
        Attract();
}

void UI_GemRewardParticleResponse::Attract() {
    // Ends a routine still running, so that two never share the read buffer.
    Stop();
    _running = StartRoutine(Co_Particles());
}

void UI_GemRewardParticleResponse::Stop() {
    StopRoutine(_running);
    _running = {};
}

engine::Routine UI_GemRewardParticleResponse::Co_Particles() {
    engine::ForceField* field = _attractor ? _attractor->Field() : nullptr;
    // Without an attractor or its field the gems simply live out their normal time.
    if (!_particle || !field) co_return;
    // Switched on only after the wait, so the gems first fly freely.
    _particle->UseForceFields(true);
    // Covers an emitter that was set, or whose maximum grew, after Awake.
    if (_read.size() < static_cast<std::size_t>(_particle->MaxParticles()))
        _read.resize(static_cast<std::size_t>(_particle->MaxParticles()));
    for (;;) {
        const int count = _particle->GetParticles(std::span<engine::Particle>(_read));
        if (count == 0) break;
        // Read anew each frame, so a moving attractor is followed.
        const engine::Vec3 at = field->Object().GetTransform().Position();
        for (int i = 0; i < count; ++i) {
            engine::Particle& p = _read[static_cast<std::size_t>(i)];
            // A gem 0.5 away flies on; one 0.3 away is within 0.38 and dies.
            if ((p.position - at).Length() > ARRIVAL_DISTANCE) continue;
            p.remainingLifetime = 0;
            // Parity is that of the index in this frame's buffer, not the order of arrival: gems 2
            // and 4 arriving together both chime, gem 3 stays silent.
            if (i % 2 == 0 && _audio)
                if (Audio* sound = _audio->Get<Audio>(PoolCopy::Active)) sound->Play();
        }
        // The loop changed only the buffer; writing it back makes the ended lifetimes count.
        _particle->SetParticles(std::span<const engine::Particle>(_read.data(), static_cast<std::size_t>(count)));
        co_await engine::Wait::Frame();
    }
    _running = {};
}

}  // namespace Hatchvale
