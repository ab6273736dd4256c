/*
 * Flies a burst of particles between a world point and a resource counter. Play and
 * PlayFromResource record the kind, direction and sound choice, check that the counter is showing,
 * place the object and start Co_Play with a Target. That routine emits, waits, then each frame
 * copies the live particles out, moves them and writes them back until none remain. Flights that
 * cannot start and flights that finish both leave through StopAndReturn, which ends the routine
 * before handing the object back.
 */
#include "game/harvest/ResourceParticle.h"

#include <span>

#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldPanel.h"
#include "game/audio/Audio.h"
#include "game/harvest/ResourceCounters.h"

namespace Hatchvale {

ResourceParticle::ResourceParticle() = default;

void ResourceParticle::Awake() {
    // Sized once, when the copy is made, so that no flight grows it.
    if (_particle) _particles.resize(static_cast<std::size_t>(_particle->MaxParticles()));
    _spareFrame = Co_Play(Target{}, 0, 0, false);
}

bool ResourceParticle::Target::Exists() const {
    // A set counter takes precedence and object is then ignored.
    if (counter) return ResourceCounters::Get(counter) != nullptr;
    return object.Alive();
}

engine::Vec3 ResourceParticle::Target::Position() const {
    if (counter) {
        const IResourceCounter* found = ResourceCounters::Get(counter);
        return found ? found->AttractionPosition() : engine::Vec3{};
    }
    const engine::SceneObject* target = object.Get();
    return target ? WorldPointOf(*target) : engine::Vec3{};
}

engine::Vec3 ResourceParticle::WorldPointOf(const engine::SceneObject& target) {
    const engine::Transform& transform = target.GetTransform();
    auto* rect = target.GetComponent<engine::RectTransform>();
    if (!rect) return transform.Position();
    // An element of a world-space panel (a price tag's icon) stands in screen pixels where the
    // panel projects its anchor, so its world point lies back along that pixel's ray, as deep as
    // the anchor. A panel that has never been placed has no such point: its own place is used.
    const engine::WorldPanel* panel = nullptr;
    // The climb starts at the element itself and ends at the nearest panel above it.
    for (const engine::Transform* t = &transform; t && !panel; t = t->Parent())
        panel = t->Object().GetComponent<engine::WorldPanel>();
    const engine::Camera* camera = engine::Camera::Main();
    const engine::SceneObject* anchor = panel ? panel->Target() : nullptr;
    if (!camera || !anchor) return transform.Position();
    rect->Refresh();
    // Only the depth of the anchor is kept. For an element at pixel (400, 300) whose anchor lies
    // 12 deep, the point returned is the one 12 deep behind that pixel.
    const float depth = camera->WorldToScreenPoint(anchor->GetTransform().Position() + panel->WorldOffset()).z;
    const engine::Vec3 screen = transform.Position();
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void ResourceParticle::Play(engine::Vec3 position, WithSound sound) {
    _playSound = sound == WithSound::Yes;
    _toResource = true;
    // PlayPop looks the counter up through _resource, so it has to name the same kind as the
    // target given to Co_Play below.
    _resource = _type;
    const IResourceCounter* counter = ResourceCounters::Get(_resource);
    if (!counter || !counter->Showing()) {
        // A hidden counter shows no burst.
        StopAndReturn();
        return;
    }
    GetTransform().Position(position);
    // Ends a flight still under way, so that two routines do not steer the same particles.
    Stop();
    // Has to come before Co_Play is called, since the new flight can only reuse a frame that has
    // already been given up.
    _spareFrame = {};
    Target target;
    target.counter = _resource;
    _routine = StartRoutine(Co_Play(target, DELAY, TO_RESOURCE_SPEED, true));
}

void ResourceParticle::PlayFromResource(const ResourceType* type, engine::Transform* to, WithSound sound) {
    _toResource = false;
    _playSound = sound == WithSound::Yes;
    _resource = type;
    const IResourceCounter* counter = ResourceCounters::Get(_resource);
    if (!counter || !counter->Showing() || !to || to->Object().Destroyed()) {
        StopAndReturn();
        return;
    }
    GetTransform().Position(counter->AttractionPosition());
    Stop();
    _spareFrame = {};
    Target target;
    target.object = &to->Object();
    _routine = StartRoutine(Co_Play(target, FROM_RESOURCE_DELAY, FROM_RESOURCE_SPEED, false));
}

engine::Routine ResourceParticle::Co_Play(Target to, float delay, float speed, bool popCounter) {
    if (!to.Exists() || !_particle) {
        StopAndReturn();
        co_return;
    }
    _particle->Play();
    engine::Vec3 target = to.Position();
    bool arrived = false;
    co_await engine::Wait::Seconds(delay);
    // The target may have gone during the wait. Before the flight that cancels the burst; once the
    // loop runs, the particles carry on to the last known position.
    if (!to.Exists()) {
        StopAndReturn();
        co_return;
    }
    // Covers an emitter that was assigned, or had its maximum raised, after Awake sized the
    // buffer.
    if (_particles.size() < static_cast<std::size_t>(_particle->MaxParticles()))
        _particles.resize(static_cast<std::size_t>(_particle->MaxParticles()));
    while (true) {
        const int n = _particle->GetParticles(_particles);
        // Scaled by frame time to keep the speed even: toward the counter it is 1.5 * 35 = 52.5
        // units a second, about 0.88 in a frame of 1/60 second.
        const float step = speed * engine::Time::DeltaTime();
        for (int i = 0; i < n; ++i) {
            engine::Particle& particle = _particles[static_cast<std::size_t>(i)];
            // A target that goes away mid-flight still gets its particles, at its last position.
            if (to.Exists()) target = to.Position();
            particle.position = engine::Vec3::MoveTowards(particle.position, target, step);
            if (engine::Vec3::Distance(particle.position, target) > ARRIVAL_DISTANCE) continue;
            // The flag lasts for one flight, so ten arrivals give one sound but, on the way to the
            // display, ten pops.
            if (!arrived) {
                arrived = true;
                if (_playSound && _audio) {
                    if (Audio* sound = _audio->Get<Audio>(PoolCopy::Active)) sound->Play();
                }
            }
            if (popCounter) PlayPop();
            particle.remainingLifetime = 0;
        }
        // The loop worked on a copy; without this the new positions and the zeroed lifetimes would
        // not reach the emitter.
        _particle->SetParticles(std::span<const engine::Particle>(_particles.data(), static_cast<std::size_t>(n)));
        co_await engine::Wait::Frame();
        // n was read before the wait and still counts particles ended in that pass, so the burst
        // is returned only after a pass that found none.
        if (n == 0) {
            StopAndReturn();
            co_return;
        }
    }
}

void ResourceParticle::PlayPop() {
    if (IResourceCounter* counter = ResourceCounters::Get(_resource)) counter->Play();
}

void ResourceParticle::Stop() {
    if (_routine) StopRoutine(_routine);
    _routine = {};
}

void ResourceParticle::StopAndReturn() {
    Stop();
    Return();
}

void ResourceParticle::OnDisable() {
    Stop();
    if (_particle) {
        _particle->Stop();
        _particle->Clear();
    }
}

}  // namespace Hatchvale
