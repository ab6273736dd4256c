#pragma once
// How a camera shake feels: how far it throws the camera, how fast it trembles and how long it
// takes to die down.
#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class ShakePreset : public engine::DataAsset {
public:
    float Amplitude = 0.2f;  // world units at the start of the shake
    float Frequency = 20;    // trembles per second
    float Duration = 0.3f;   // seconds until it has died down

    template <class V>
    void Fields(V& v) {
        v("Amplitude", Amplitude);
        v("Frequency", Frequency);
        v("Duration", Duration);
    }
};

}  // namespace Hatchvale
