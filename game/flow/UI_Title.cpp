#include "game/flow/UI_Title.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/flow/UI_Fader.h"
#include "game/player/Device.h"
#include "game/player/Movement.h"

namespace Hatchvale {

void UI_Title::Awake() {
    if (!_current) _current = this;
}

void UI_Title::OnDestroy() {
    if (Showing()) engine::Canvas::ShowWorldSpace(true);
    if (_current == this) _current = nullptr;
}

void UI_Title::SetVisuals(engine::SceneObject* visuals) {
    _visuals = visuals;
    if (_visuals) _visuals->SetActive(false);
}

bool UI_Title::Showing() const { return _visuals && _visuals->ActiveSelf(); }

void UI_Title::Show(bool underWay, std::function<void()> go) {
    _shown = true;
    _underWay = underWay;
    _pressed = false;
    _time = 0;
    _go = std::move(go);
    // The map shows under the title; the player stands still until play begins.
    if (Movement* movement = MonoServices::Get<Movement>()) movement->Allow(false);
    if (UI_Fader* fader = MonoServices::Get<UI_Fader>()) fader->FadeOut(nullptr);
    if (_screen) _screen->Visible(false);
    // The map shows through the title's band, its price tags and panels would too: they wait.
    engine::Canvas::ShowWorldSpace(false);
    if (_visuals)
        _visuals->SetActive(true);
    else
        Go();
}

void UI_Title::Update() {
    if (!Showing()) return;
    _time += engine::Time::UnscaledDeltaTime();
    if (_prompt) {
        engine::Rgba color = _prompt->Color();
        color.a = 0.8f + 0.2f * std::cos(_time * 6.2831853f / PULSE);
        _prompt->Color(color);
    }
    const IPointerDevice& pointer = Device::Pointer();
    // The touch is the press and its lift: the press alone would also be the first tap of play.
    if (pointer.Tapped()) _pressed = true;
    if ((_pressed && pointer.Released()) || (_underWay && _time >= MOMENT)) Go();
}

void UI_Title::Go() {
    if (_visuals) _visuals->SetActive(false);
    if (_screen) _screen->Visible(true);
    engine::Canvas::ShowWorldSpace(true);
    std::function<void()> go = std::move(_go);
    _go = nullptr;
    if (go) go();
}

}  // namespace Hatchvale
