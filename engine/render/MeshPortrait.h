#pragma once
// Draws a model into a small picture on the processor: the same flat-shaded triangles, colours
// and light as the world's shader, depth-tested, with edges smoothed by drawing each pixel as a
// grid of samples. No graphics device is needed, so every back end (the headless one included)
// gets the same pictures, made once at start-up for the interface to show.
#include "engine/core/Math.h"
#include "engine/render/LookLibrary.h"

namespace engine {

struct PortraitView {
    int size = 96;            // the picture is square, this many pixels a side
    int samples = 3;          // per side of a pixel: samples² per pixel
    float turnDegrees = 0;    // the model turns this much about its up axis first
    float pitchDegrees = 20;  // the view looks down this much
    float margin = 0.05f;     // share of the side kept clear around the model
    float outline = 1.5f;     // a dark rim this many pixels wide; 0 draws none
    Rgba outlineColor{0.1f, 0.08f, 0.1f, 0.9f};
};

// The model fitted into the picture and centred, straight alpha, clear where nothing is drawn.
// `texture`, when given, is read at each face's texture coordinate as the shader reads the
// atlas; without one every face reads white.
TextureData RenderPortrait(const MeshData& mesh, const PortraitView& view, const TextureData* texture = nullptr);

}  // namespace engine
