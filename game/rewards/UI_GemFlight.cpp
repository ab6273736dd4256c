/*
 * Animates gem pictures from a chest to the counter. Fly claims idle pictures from the pool and
 * gives each a path and a delayed start; Update moves them, hides those that land and raises
 * OnArrived for each.
 */
#include "game/rewards/UI_GemFlight.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Audio.h"

namespace Hatchvale {

engine::Vec2 UI_GemFlight::OnLayer(engine::RectTransform& rect) const {
    // The source and the target may have different parents, so both centres are converted from
    // world space to the layer's local space before a path is drawn between them.
    const engine::Rect r = rect.WorldRect();
    const engine::Vec3 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0};
    const engine::Vec3 local = _layer->GetTransform().InverseTransformPoint(centre);
    return {local.x, local.y};
}

void UI_GemFlight::Fly(engine::RectTransform& from, int gems) {
    if (!_layer || !_target || gems <= 0) return;
    const engine::Vec2 start = OnLayer(from), end = OnLayer(*_target);
    // Rounds up, so 11 gems send (11 + 4) / 5 = 3 pictures; the pool's size is the cap.
    const int count = std::clamp((gems + GEMS_EACH - 1) / GEMS_EACH, 1, static_cast<int>(_pictures.size()));
    int order = 0;
    for (Flyer& flyer : _pictures) {
        if (order >= count) break;
        // Pictures still in the air from an earlier call keep their path, so a call made meanwhile
        // may send fewer than count.
        if (flyer.flying || !flyer.rect) continue;
        flyer.flying = true;
        flyer.order = _sent++;
        // The delay is a negative clock: the third picture starts at -0.12 and stays hidden until
        // Update has brought it up to zero.
        flyer.time = -STAGGER * static_cast<float>(order);
        // Each leaves a little apart from the last and bends its own way.
        const float spread = static_cast<float>(order % 3 - 1) * 24.0f;
        flyer.from = start + engine::Vec2{spread, static_cast<float>(order % 2) * 12.0f};
        flyer.to = end;
        flyer.bend = engine::Vec2{(start.x + end.x) * 0.5f + spread * 4, std::max(start.y, end.y) + 120};
        flyer.rect->AnchoredPosition(flyer.from);
        flyer.rect->Object().SetActive(false);
        ++order;
    }
}

bool UI_GemFlight::Flying() const {
    return std::any_of(_pictures.begin(), _pictures.end(), [](const Flyer& f) { return f.flying; });
}

void UI_GemFlight::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    for (Flyer& flyer : _pictures) {
        if (!flyer.flying) continue;
        flyer.time += dt;
        if (flyer.time < 0) continue;
        if (flyer.time >= FLIGHT) {
            flyer.flying = false;
            flyer.rect->Object().SetActive(false);
            ++_arrived;
            // The order number runs on across calls, so the alternation does too: pictures 0, 1, 2
            // sound at 0 and 2, and the next flight begins with the silent 3.
            if (flyer.order % 2 == 0 && _audio) {
                if (Audio* sound = _audio->Get<Audio>(PoolCopy::Active)) sound->Play();
                ++_sounded;
            }
            OnArrived.Raise();
            continue;
        }
        // Ease in, then along a curve through the bend.
        const float t = flyer.time / FLIGHT, s = t * t * (3 - 2 * t);
        // Blending twice with the same s gives a quadratic curve that bend pulls on but that does
        // not pass through it: at s = 0.5 the point is a quarter from, half bend and a quarter to.
        const engine::Vec2 a = flyer.from + (flyer.bend - flyer.from) * s;
        const engine::Vec2 b = flyer.bend + (flyer.to - flyer.bend) * s;
        flyer.rect->AnchoredPosition(a + (b - a) * s);
        flyer.rect->Object().SetActive(true);
    }
}

void UI_GemFlight::OnDisable() {
    for (Flyer& flyer : _pictures) {
        // A flight cut short by the screen closing is dropped: the gems are counted already.
        flyer.flying = false;
        if (flyer.rect) flyer.rect->Object().SetActive(false);
    }
}

}  // namespace Hatchvale
