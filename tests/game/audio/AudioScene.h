/*
 * Provides the fixture that the sound tests derive from. SoundTemplate records a recipe for a
 * chosen way to play and stop, PlayCopy takes an active copy from the pool behind that template's
 * prototype and plays it, and Part reaches the copy's components. BuildSound is the recipe itself,
 * and all copies share the fixture's one clip and one fade. The order of the data members sets the
 * order of teardown, so it must be kept.
 */
#pragma once
// The least world a sound needs: an engine on an in-memory store, the save manager the mute
// setting follows, a mixer that keeps time, and a sound template composed like the game's
// (pooled Audio, source, volume, fader, strategies).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Curve.h"
#include "engine/core/TypeName.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "game/animation/DurationCurve.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioFader.h"
#include "game/audio/AudioPlay.h"
#include "game/audio/AudioStop.h"
#include "game/audio/AudioVolume.h"
#include "game/persistence/SaveManager.h"
#include "tests/kit/Frames.h"

namespace AudioTests {

inline constexpr float FRAME = 1.0f / 60;
// Below full volume, so a test can tell the authored limit from a plain clamp at 1.
inline constexpr float AUTHORED_VOLUME = 0.8f;

// Chooses which play component BuildSound adds and wires.
enum class PlayKind { Instant, OneShot, FadeIn };
enum class StopKind { Instant, FadeOut };

class AudioScene : public ::testing::Test {
protected:
    AudioScene() {
        // The constructor body runs once all members exist, so the engine's scene is ready to take
        // the save manager here.
        engine::AudioMixer::SetMain(&mixer);
        saveManager = &engine.GetScene().CreateObject("Services").AddComponent<Hatchvale::SaveManager>();
        // Half a second is 30 frames at FRAME, and it serves fades in both directions.
        fade.Duration = 0.5f;
        fade.Curve = engine::Curve::Linear();
    }

    void Frames(int count) { kit::Frames(engine, count, FRAME); }

    // A sound template whose copies play and stop the given ways.
    engine::Template& SoundTemplate(PlayKind play, StopKind stop, int limit = 100) {
        // Each template is held by pointer, so the reference returned stays valid when the vector
        // grows. The recipe captures this and may run later, whenever a copy is made, so the
        // fixture has to outlive its templates.
        auto& made = templates.emplace_back(std::make_unique<engine::Template>(
            "Sound",
            [this, play, stop, limit](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                return BuildSound(scene, parent, play, stop, limit);
            }));
        return *made;
    }
    // A copy taken the way gameplay code takes one, played at once.
    Hatchvale::Audio& PlayCopy(engine::Template& sound) {
        Hatchvale::Audio* prototype = sound.PrototypeComponent<Hatchvale::Audio>();
        // Get is skipped when there is no prototype, and an empty result from either step ends in
        // the exception below.
        Hatchvale::Audio* copy = prototype ? prototype->Get<Hatchvale::Audio>(Hatchvale::PoolCopy::Active) : nullptr;
        // Throwing fails the test with the sound's name, where a null copy would crash the whole
        // run.
        if (!copy) throw std::logic_error("no copy of " + sound.Name());
        copy->Play();
        return *copy;
    }
    // A component of a copy; the recipe gives every copy each of them.
    template <class T>
    static T& Part(Hatchvale::Audio& audio) {
        T* part = audio.Object().GetComponent<T>();
        // Reached when BuildSound did not add that kind of component, for example a fade part
        // asked of an instant sound.
        if (!part) throw std::logic_error("the sound has no " + engine::TypeName<T>());
        return *part;
    }
    static engine::AudioSource& SourceOf(Hatchvale::Audio& audio) { return Part<engine::AudioSource>(audio); }

    // Declared before the engine, so that its scene goes first.
    engine::NullAudioMixer mixer;
    // Sources are given this clip by address, so it stands above the engine and outlives the
    // scene.
    engine::AudioClip clip = engine::AudioClip::Silence("tone", 2.0f, 1000);
    Hatchvale::DurationCurve fade;
    // Also above the engine, so the copies are gone before the recipes that made them.
    std::vector<std::unique_ptr<engine::Template>> templates;
    engine::Engine engine;
    // Bound to the engine's own store, so it must come after the engine.
    engine::PreferencesStore& store = engine.Preferences();
    // Belongs to the scene; null until the constructor body has run.
    Hatchvale::SaveManager* saveManager = nullptr;

private:
    engine::SceneObject& BuildSound(engine::Scene& scene, engine::SceneObject* parent, PlayKind playKind,
                                    StopKind stopKind, int limit) {
        using namespace Hatchvale;
        engine::SceneObject& o = scene.CreateObject("Sound", parent);
        Audio& audio = o.AddComponent<Audio>();
        audio.Limit(limit);
        auto& source = o.AddComponent<engine::AudioSource>();
        source.Clip(&clip);
        // AudioVolume reports this as its Max(), which AudioVolumeTest relies on.
        source.Volume(AUTHORED_VOLUME);
        auto& volume = o.AddComponent<AudioVolume>();
        auto& fader = o.AddComponent<AudioFader>();
        // The fader works through the volume component rather than on the source, so a fade passes
        // the same limit as a direct Set.
        fader.SetVolume(&volume);
        // One play component is added per sound. The instant kinds need just the source, while the
        // fade also needs volume, fader and settings.
        switch (playKind) {
            case PlayKind::Instant: {
                auto& play = o.AddComponent<InstantAudioPlay>();
                play.SetSource(&source);
                audio.SetPlay(&play);
                break;
            }
            case PlayKind::OneShot: {
                auto& play = o.AddComponent<InstantOneShotAudioPlay>();
                play.SetSource(&source);
                audio.SetPlay(&play);
                break;
            }
            case PlayKind::FadeIn: {
                auto& play = o.AddComponent<FadeInAudioPlay>();
                play.SetSource(&source);
                play.SetVolume(&volume);
                play.SetFader(&fader);
                play.SetSettings(&fade);
                audio.SetPlay(&play);
                break;
            }
        }
        // Any kind other than Instant is built as a fade out, so a new StopKind needs its own
        // branch here.
        if (stopKind == StopKind::Instant) {
            auto& stop = o.AddComponent<InstantAudioStop>();
            stop.SetSource(&source);
            audio.SetStop(&stop);
        } else {
            auto& stop = o.AddComponent<FadeOutAudioStop>();
            stop.SetSource(&source);
            stop.SetVolume(&volume);
            stop.SetFader(&fader);
            stop.SetSettings(&fade);
            audio.SetStop(&stop);
        }
        return o;
    }
};

}  // namespace AudioTests
