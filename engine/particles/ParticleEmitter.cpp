/*
 * Simulates the particles of one emitter. Each LateUpdate calls Simulate, which first ages the
 * living particles, then adds new ones from timed bursts and from a steady rate, so a new particle
 * first moves in the following step. All emission goes through EmitOne, which enforces the
 * particle limit. `_time` is the position in the cycle and `_rateCarry` the fraction of a particle
 * still owed.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/particles/ForceField.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// A direction spread evenly over the unit sphere.
Vec3 RandomDirection(Random& random) {
    // An even height plus an even angle covers the sphere evenly, without crowding at the poles; z
    // of 0.6 gives a ring of radius 0.8. The max keeps rounding from passing a negative number to
    // sqrt.
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2.0f * PI);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vec3{r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

// The seed is fixed, so emitters start from the same random state.
ParticleEmitter::ParticleEmitter() : _random(0x9E3779B97F4A7C15ull) {
    _particles.reserve(static_cast<std::size_t>(_maxParticles));
}

void ParticleEmitter::Awake() {
    if (_playOnAwake) Play();
}

void ParticleEmitter::LateUpdate() { Simulate(Time::DeltaTime()); }

EnabledList<ParticleEmitter>& ParticleEmitter::Registry() {
    static EnabledList<ParticleEmitter> all(1024);
    return all;
}

void ParticleEmitter::OnEnable() { Registry().Add(this, _slot); }

void ParticleEmitter::OnDisable() {
    Registry().Remove(this, _slot, [](ParticleEmitter& other) -> std::size_t& { return other._slot; });
}

// A negative limit becomes 0. Lowering the limit cuts particles from the end of the list at once.
void ParticleEmitter::MaxParticles(int maxParticles) {
    _maxParticles = std::max(0, maxParticles);
    _particles.reserve(static_cast<std::size_t>(_maxParticles));
    if (_particles.size() > static_cast<std::size_t>(_maxParticles))
        _particles.resize(static_cast<std::size_t>(_maxParticles));
}

// Restarts the cycle but keeps living particles; Clear removes those.
void ParticleEmitter::Play() {
    _emitting = true;
    _time = 0;
    _rateCarry = 0;
    // The cycle's opening bursts are out at once, so whoever plays can steer them this frame.
    EmitBursts(-1.0f, 0.0f);
}

// Living particles still age and move, since Simulate calls Age before it checks `_emitting`.
void ParticleEmitter::Stop() { _emitting = false; }

void ParticleEmitter::Clear() { _particles.clear(); }

void ParticleEmitter::Emit(int count) {
    const Vec3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i) EmitOne(origin);
}

void ParticleEmitter::EmitOne(Vec3 origin) {
    if (_particles.size() >= static_cast<std::size_t>(_maxParticles)) return;
    const Vec3 direction = RandomDirection(_random);
    Particle particle;
    // The offset and the velocity share one direction, so before `_startVelocity` is added a
    // particle with positive speed flies straight away from the origin.
    particle.position = origin + direction * (_shapeRadius * _random.Range(0.0f, 1.0f));
    particle.velocity = direction * _startSpeed + _startVelocity;
    particle.remainingLifetime = _startLifetime;
    particle.startLifetime = _startLifetime;
    particle.size = _startSize;
    particle.color = _startColor;
    // A particle born dead would only be dropped at the next step.
    if (particle.remainingLifetime > 0) _particles.push_back(particle);
}

int ParticleEmitter::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), _particles.size());
    std::copy_n(_particles.begin(), n, out.begin());
    return static_cast<int>(n);
}

// `particles` must not view this emitter's own list, which is emptied first. Dead entries are
// skipped and those beyond the limit dropped.
void ParticleEmitter::SetParticles(std::span<const Particle> particles) {
    _particles.clear();
    for (const Particle& particle : particles) {
        if (_particles.size() >= static_cast<std::size_t>(_maxParticles)) break;
        if (particle.remainingLifetime > 0) _particles.push_back(particle);
    }
}

void ParticleEmitter::Simulate(float deltaTime) {
    if (deltaTime < 0) deltaTime = 0;
    Age(deltaTime);
    if (!_emitting) return;

    const float from = _time;
    float to = _time + deltaTime;
    EmitBursts(from, std::min(to, _duration));

    float rateTime = deltaTime;
    if (to >= _duration) {
        if (_looping && _duration > 0) {
            // With a duration of 1, a step of 0.3 from 0.9 first fires bursts in (0.9, 1], then
            // wraps to 0.2 and fires those from 0 to 0.2.
            to = std::fmod(to, _duration);
            EmitBursts(-1.0f, to);
        } else {
            // The last step of a cycle that does not loop earns particles only for the time left
            // before the end.
            rateTime = std::max(0.0f, _duration - from);
            _emitting = false;
        }
    }
    _rateCarry += _rateOverTime * rateTime;
    // The small allowance keeps sums like ten steps of 0.1 from falling just short of a particle.
    const int owed = static_cast<int>(_rateCarry + 1e-4f);
    // The fraction carries over: at 25 per second, steps of 0.1 owe 2.5, so 2 come out, then 3.
    _rateCarry -= static_cast<float>(owed);
    const Vec3 origin = GetTransform().Position();
    for (int i = 0; i < owed; ++i) EmitOne(origin);
    _time = to;
}

void ParticleEmitter::Age(float deltaTime) {
    const std::vector<ForceField*>* fields = _useForceFields ? &ForceField::Active() : nullptr;
    for (Particle& particle : _particles) {
        if (fields) {
            for (const ForceField* field : *fields)
                particle.velocity += field->AccelerationAt(particle.position) * deltaTime;
        }
        // Position moves only after every field has been applied, so all fields act on the same
        // point and the new velocity already counts in this step.
        particle.position += particle.velocity * deltaTime;
        particle.remainingLifetime -= deltaTime;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleEmitter::EmitBursts(float from, float to) {
    // Bursts whose time lies in (from, to]; `from` of -1 takes in a burst at time 0.
    const Vec3 origin = GetTransform().Position();
    for (const ParticleBurst& burst : _bursts) {
        // The open lower end keeps a burst from firing twice when one step ends exactly on its
        // time and the next begins there.
        if (burst.time > from && burst.time <= to) {
            for (int i = 0; i < burst.count; ++i) EmitOne(origin);
        }
    }
}

}  // namespace engine
