/*
 * Keeps a fixed set of user-interface images and throws them again at each burst. Burst gives a
 * piece its random motion, colour, size and life; Update then moves and fades it, and hides it
 * once its life runs out. A life above zero marks a piece as flying.
 */
#include "game/animation/UI_Confetti.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Hatchvale {

void UI_Confetti::SetPieces(std::vector<engine::Image*> pieces) {
    _pieces.clear();
    for (engine::Image* image : pieces) {
        if (!image) continue;
        _pieces.push_back({image, image->Object().GetComponent<engine::RectTransform>()});
        image->Object().SetActive(false);
    }
}

void UI_Confetti::Burst() {
    for (Piece& piece : _pieces) {
        // A piece without a rectangle never gets a life, so Update can use the rectangle
        // unchecked.
        if (!piece.rect) continue;
        // Up and outwards, fanned across the screen.
        const float angle = _random.Range(-1.1f, 1.1f);
        const float speed = _random.Range(520.0f, 900.0f);
        // The angle is measured from straight up, so its sine goes to x; at 1.1 radians the cosine
        // is still about 0.45, so pieces start upwards.
        piece.velocity = {std::sin(angle) * speed, std::cos(angle) * speed};
        piece.life = LIFETIME * _random.Range(0.7f, 1.0f);
        piece.color = _colors.empty()
                          ? engine::Rgba{1, 1, 1, 1}
                          : _colors[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_colors.size())))];
        const float side = _random.Range(10.0f, 18.0f);
        piece.rect->SizeDelta({side, side * _random.Range(0.5f, 1.0f)});
        piece.rect->AnchoredPosition({_random.Range(-40.0f, 40.0f), 0});
        piece.image->Color(piece.color);
        piece.image->Object().SetActive(true);
    }
}

int UI_Confetti::Flying() const {
    int flying = 0;
    for (const Piece& piece : _pieces) flying += piece.life > 0 ? 1 : 0;
    return flying;
}

void UI_Confetti::Update() {
    const float delta = engine::Time::DeltaTime();
    for (Piece& piece : _pieces) {
        if (piece.life <= 0) continue;
        piece.life -= delta;
        if (piece.life <= 0) {
            piece.image->Object().SetActive(false);
            continue;
        }
        piece.velocity.y -= GRAVITY * delta;
        piece.rect->AnchoredPosition(piece.rect->AnchoredPosition() + piece.velocity * delta);
        engine::Rgba color = piece.color;
        // Scales the stored colour's alpha, so the fade doesn't compound over frames; with 0.27
        // seconds left the factor is about 0.5.
        color.a *= std::min(1.0f, piece.life / (LIFETIME / 3));
        piece.image->Color(color);
    }
}

}  // namespace Hatchvale
