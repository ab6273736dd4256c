#pragma once
// A sound template that plays nothing and counts how often it was asked to: for a test that must
// know whether, and how often, a purchase or a pickup sounded.
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioPlay.h"

namespace kit {

class CountingSound {
public:
    CountingSound() = default;
    CountingSound(const CountingSound&) = delete;
    CountingSound& operator=(const CountingSound&) = delete;

    // Plays of every object built from the template.
    int Plays() const { return _plays; }
    void Reset() { _plays = 0; }
    const engine::Template& Template() const { return _template; }
    // The prototype's Audio, which is what a component that plays a pooled sound is given.
    Hatchvale::Audio* Prototype() const { return _template.PrototypeComponent<Hatchvale::Audio>(); }

private:
    struct CountedPlay : Hatchvale::AudioPlay {
        int* plays = nullptr;
        void Play() override { ++*plays; }
    };

    int _plays = 0;
    engine::Template _template{"Sound",
                               [this](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                                   engine::SceneObject& root = scene.CreateObject("Sound", parent);
                                   auto& play = root.AddComponent<CountedPlay>();
                                   play.plays = &_plays;
                                   root.AddComponent<Hatchvale::Audio>().SetPlay(&play);
                                   return root;
                               }};
};

}  // namespace kit
