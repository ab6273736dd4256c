#pragma once
// One pooled burst of resource-coloured particles. It either hangs where something was earned and
// then flies into the kind's counter on the resource display, or leaves the counter at once for
// something being paid for. Every particle is steered by rewriting the emitter's live particles
// each frame, the first arrival plays the sound, and the burst returns to its pool one frame
// after the last particle is gone. The flight is only a picture: balances have changed already.
#include <vector>

#include "engine/core/Math.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/Poolable.h"
#include "game/economy/IResourceParticlePlayer.h"

namespace engine {
class ParticleEmitter;
class SceneObject;
class Transform;
}  // namespace engine

namespace Hatchvale {

class Audio;
class ResourceType;

class ResourceParticle : public Poolable {
public:
    static constexpr float DELAY = 1.9f;  // the hang before a flight to the display
    static constexpr float SPEED = 35;
    static constexpr float TO_RESOURCE_SPEED = 1.5f * SPEED;
    static constexpr float FROM_RESOURCE_SPEED = 2.55f * SPEED;
    static constexpr float FROM_RESOURCE_DELAY = 0.001f;
    static constexpr float ARRIVAL_DISTANCE = 0.38f;

    ResourceParticle();

    // A burst at `position` that hangs, then flies into this template's kind's counter; each
    // arrival pops the counter. With the counter missing or hidden the burst goes straight back
    // to its pool.
    void Play(engine::Vec3 position, WithSound sound);
    // A burst from the counter of `type` straight to `to`, following it as it moves. Without a
    // counter showing, or without `to`, the burst goes straight back to its pool.
    void PlayFromResource(const ResourceType* type, engine::Transform* to, WithSound sound);

    bool Flying() const { return RoutineRunning(_routine); }
    // Direction of the last play: toward the display or away from it.
    bool ToResource() const { return _toResource; }

    // Authored.
    const ResourceType* Type() const { return _type; }
    void SetType(const ResourceType* type) { _type = type; }
    void SetParticle(engine::ParticleEmitter* particle) { _particle = particle; }
    void SetAudio(Audio* audio) { _audio = audio; }

protected:
    void Awake() override;
    // Returned to the pool or hidden with its scene: the flight ends and nothing stays on show.
    void OnDisable() override;

private:
    // What a flight heads for: a scene object, or the counter of a kind (looked up afresh each
    // time, so a display that goes away is noticed).
    struct Target {
        engine::Ref<engine::SceneObject> object;
        const ResourceType* counter = nullptr;
        bool Exists() const;
        engine::Vec3 Position() const;
    };

    // Where a flight to `target` ends in the world; a user-interface element on a world-space panel
    // is taken back from its screen pixels through the camera.
    static engine::Vec3 WorldPointOf(const engine::SceneObject& target);
    engine::Routine Co_Play(Target to, float delay, float speed, bool popCounter);
    void Stop();
    void PlayPop();
    void StopAndReturn();

    engine::ParticleEmitter* _particle = nullptr;
    const ResourceType* _type = nullptr;
    Audio* _audio = nullptr;
    const ResourceType* _resource = nullptr;   // the kind whose counter the current flight uses
    std::vector<engine::Particle> _particles;  // sized to the emitter's capacity once
    engine::RoutineHandle _routine;
    // A flight's frame made with the copy and never run: dropped just before the first flight,
    // it leaves one more frame in the recycler, so a burst in the air never needs a new one.
    engine::Routine _spareFrame;
    bool _toResource = false;
    bool _playSound = true;
};

}  // namespace Hatchvale
