#pragma once
// The gems of an opened chest flying to the gem counter: a few gem pictures leave the chest one
// after another, arc over the screen and vanish into the counter, and every other one that arrives
// plays the arrival sound. It runs on real time, since the reward screen holds the game still. The
// flight is only a picture: the gems are in the wallet already.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class Audio;

class UI_GemFlight : public engine::Component {
public:
    static constexpr float FLIGHT = 0.6f;    // seconds from the chest to the counter
    static constexpr float STAGGER = 0.06f;  // between two departures
    static constexpr int GEMS_EACH = 5;      // gems a flying picture stands for

    // Sends pictures for `gems` from `from` (their number grows with the gems, up to the pool's).
    void Fly(engine::RectTransform& from, int gems);
    bool Flying() const;
    // Of the pictures sent, how many have arrived and how many of those played the sound.
    int Arrived() const { return _arrived; }
    int Sounded() const { return _sounded; }
    engine::Signal<> OnArrived;

    // Authored: the layer the pictures fly on (covering the screen), where they go, the pictures
    // (hidden children of the layer) and the arrival sound's template.
    void SetLayer(engine::RectTransform* layer) { _layer = layer; }
    void SetTarget(engine::RectTransform* target) { _target = target; }
    void AddPicture(engine::RectTransform* picture) { _pictures.push_back({picture}); }
    void SetAudio(Audio* audio) { _audio = audio; }
    int Pictures() const { return static_cast<int>(_pictures.size()); }

    void Update() override;

protected:
    void OnDisable() override;

private:
    struct Flyer {
        engine::RectTransform* rect = nullptr;
        bool flying = false;
        float time = 0;  // negative while waiting to leave
        engine::Vec2 from{}, bend{}, to{};
        int order = 0;  // its place among the arrivals of its flight
    };
    engine::Vec2 OnLayer(engine::RectTransform& rect) const;

    engine::RectTransform* _layer = nullptr;
    engine::RectTransform* _target = nullptr;
    std::vector<Flyer> _pictures;
    Audio* _audio = nullptr;
    int _arrived = 0;
    int _sounded = 0;
    int _sent = 0;
};

}  // namespace Hatchvale
