#pragma once
// Confetti on the screen: a burst of small coloured pieces of the user interface thrown up from
// the component's rectangle, falling under gravity and fading out. The pieces are authored
// (hidden children, reused at every burst), so a burst allocates nothing. Its own random source
// keeps the game's seeded one untouched.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Hatchvale {

class UI_Confetti : public engine::Component {
public:
    static constexpr float GRAVITY = 900;    // canvas units per second squared
    static constexpr float LIFETIME = 1.6f;  // seconds, the last third fading

    // Authored: the pieces, and the colours they take.
    void SetPieces(std::vector<engine::Image*> pieces);
    void SetColors(std::vector<engine::Rgba> colors) { _colors = std::move(colors); }

    void Burst();
    // Pieces still in the air.
    int Flying() const;

    void Update() override;

private:
    struct Piece {
        engine::Image* image = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::Vec2 velocity{};
        engine::Rgba color{};
        float life = 0;
    };
    std::vector<Piece> _pieces;
    std::vector<engine::Rgba> _colors;
    engine::Random _random{0x5EED};
};

}  // namespace Hatchvale
