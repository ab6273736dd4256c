#pragma once
// A particle system on a scene object. Particles live in world space: they start at the
// emitter's position (spread over a sphere of `ShapeRadius`), move along their velocity and die
// when their lifetime runs out. The emitter simulates itself once per frame in its LateUpdate on
// scaled time, so code running in Update or in routines can read the live particles, change them
// and write them back before they move on.
//
// Capacity: the store for `MaxParticles` particles is reserved up front (and again only when the
// maximum is raised), so steady play never allocates; emission beyond the maximum is dropped.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/EnabledList.h"
#include "engine/core/Random.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    static constexpr int DEFAULT_MAX_PARTICLES = 100;

    ParticleEmitter();

    // Starts a cycle from its beginning; bursts at time 0 are emitted at once. Live particles are
    // kept.
    void Play();
    // Ends emission; live particles run out their lifetime.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // From Play until emission has ended and the last particle is gone.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Advances the system by `deltaTime` seconds: forces, motion, ageing, then emission.
    void Simulate(float deltaTime);

    // The live particles, oldest first.
    std::span<const Particle> Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Copies up to out.size() live particles into `out`; returns how many were copied.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with `particles`, leaving out those whose remaining lifetime is
    // 0 or less and those beyond MaxParticles.
    void SetParticles(std::span<const Particle> particles);

    // Emission settings.
    int MaxParticles() const { return _maxParticles; }
    void MaxParticles(int maxParticles);
    float Duration() const { return _duration; }
    void Duration(float seconds) { _duration = seconds > 0 ? seconds : 0; }
    bool Looping() const { return _looping; }
    void Looping(bool looping) { _looping = looping; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void PlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    float RateOverTime() const { return _rateOverTime; }
    void RateOverTime(float perSecond) { _rateOverTime = perSecond > 0 ? perSecond : 0; }
    const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
    void Bursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
    float StartLifetime() const { return _startLifetime; }
    void StartLifetime(float seconds) { _startLifetime = seconds; }
    float StartSpeed() const { return _startSpeed; }
    void StartSpeed(float speed) { _startSpeed = speed; }
    // Added to every particle's start velocity, whatever its random direction: smoke that rises,
    // sparks that drift one way.
    Vec3 StartVelocity() const { return _startVelocity; }
    void StartVelocity(Vec3 velocity) { _startVelocity = velocity; }
    float StartSize() const { return _startSize; }
    void StartSize(float size) { _startSize = size > 0 ? size : 0; }
    Rgba StartColor() const { return _startColor; }
    void StartColor(Rgba color) { _startColor = color; }
    float ShapeRadius() const { return _shapeRadius; }
    void ShapeRadius(float radius) { _shapeRadius = radius > 0 ? radius : 0; }
    // Whether the enabled ForceFields push this emitter's particles.
    bool UseForceFields() const { return _useForceFields; }
    void UseForceFields(bool use) { _useForceFields = use; }
    // The largest size a particle is drawn with, in world units; larger ones are drawn at it.
    float MaxParticleSize() const { return _maxParticleSize; }
    void MaxParticleSize(float size) { _maxParticleSize = size > 0 ? size : 0; }
    float DrawnSize(const Particle& particle) const {
        return particle.size < _maxParticleSize ? particle.size : _maxParticleSize;
    }
    // The random source of the emission directions; a fixed seed keeps runs reproducible.
    void Seed(std::uint64_t seed) { _random = Random(seed); }

    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every enabled emitter on an active object, for the drawing.
    static const std::vector<ParticleEmitter*>& All() { return Registry().Items(); }

private:
    static EnabledList<ParticleEmitter>& Registry();
    std::size_t _slot = EnabledList<ParticleEmitter>::NO_SLOT;

    void Age(float deltaTime);
    void EmitBursts(float from, float to);
    void EmitOne(Vec3 origin);

    std::vector<Particle> _particles;
    std::vector<ParticleBurst> _bursts;
    Random _random;
    int _maxParticles = DEFAULT_MAX_PARTICLES;
    float _duration = 1;
    float _rateOverTime = 0;
    float _startLifetime = 1;
    float _startSpeed = 0;
    Vec3 _startVelocity{};
    float _startSize = 1;
    Rgba _startColor{};
    float _shapeRadius = 0;
    float _maxParticleSize = 1000;
    float _time = 0;       // seconds into the current cycle
    float _rateCarry = 0;  // fraction of a particle owed by the rate
    bool _looping = false;
    bool _playOnAwake = false;
    bool _useForceFields = false;
    bool _emitting = false;
};

}  // namespace engine
