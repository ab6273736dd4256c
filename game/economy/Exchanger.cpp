/*
 * Awake looks up the two balances once, and Update trades between them whenever the player is
 * present, the price is covered and the timer is full.
 */
#include "game/economy/Exchanger.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/IExchangeView.h"
#include "game/economy/IResourceParticlePlayer.h"
#include "game/economy/Resources.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

void Exchanger::Awake() {
    if (Resources* resources = MonoServices::Get<Resources>()) {
        _resource = resources->Get(_resourceType);
        _gold = resources->Get(_goldType);
    }
    // This is reported once; Update then returns early every frame, leaving the station idle.
    if (!_detector || !_resource || !_gold)
        Debugger::Logger<WarningLogger>().Log(
            "Exchanger :: " + Object().Name() + " needs a detector and both balances. Must Fix.", &Object());
    if (_player) _player->Initialize(_goldType);
    if (_UI) _UI->Set(_required, _gain);
    _timer = TIME;
}

void Exchanger::Update() {
    if (!_detector || !_resource || !_gold) return;
    PlayerCharacter* harvester = _detector->Harvester();
    // Returning before the timer advances pauses it without clearing it: a player who leaves after
    // 0.4 s waits 0.6 s more on coming back.
    if (!harvester || _resource->Balance() < _required) return;
    _timer += engine::Time::DeltaTime();
    if (_timer < TIME) return;
    // Zeroed rather than reduced by TIME, so a long frame yields one exchange, not several.
    _timer = 0;
    if (_player) {
        _player->Initialize(_goldType);
        _player->Play(harvester->GetTransform().Position(), WithSound::Yes);
    }
    if (_fromIndicatorPlayer) {
        _fromIndicatorPlayer->Initialize(_resourceType);
        _fromIndicatorPlayer->PlayFromResource(GetTransform(), WithSound::Yes);
    }
    _resource->Remove(_required);
    _gold->Add(_gain);
}

}  // namespace Hatchvale
