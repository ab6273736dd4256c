/*
 * Keeps one arrow pointing at a pad of the cheapest land for sale. LateUpdate drives it all: Index
 * refills the table of locked lands when the map or its land count differs, Changed says whether a
 * land must be picked anew, Choose picks it, and the land's pads give the one nearest the player.
 * That pad is then projected to the screen, and the arrow is placed, turned or hidden. StillPlaced
 * cuts the frame short when the inputs match those of the last placing and nobody else touched the
 * arrow.
 */
#include "game/flow/UI_LandArrow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KeepOutAreas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MonoServices.h"
#include "game/economy/Acquirable.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/LandUnlocked.h"
#include "game/map/Map.h"
#include "game/map/PayPads.h"
#include "game/player/Movement.h"

namespace Hatchvale {

// Null while there is no state manager, builder state or map; LateUpdate then has no target and
// hides the arrow.
const Map* UI_LandArrow::CurrentMap() const {
    auto* flow = MonoServices::Get<InGameStateManager>();
    const LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    return builder ? builder->Map() : nullptr;
}

// Clearing _chosen makes the next Changed return true whatever the counters say. Without it
// _choice could go on pointing at a state of the former map.
void UI_LandArrow::Index(const Map& map) {
    _locked.clear();
    for (ILand* land : map.Lands())
        if (auto* owner = dynamic_cast<Land*>(land))
            if (auto* state = owner->Object().GetComponentInChildren<LandLockedState>(true)) _locked.push_back(state);
    _indexed = const_cast<engine::SceneObject*>(&map.Object());
    _landCount = map.Lands().size();
    _chosen = false;
}

// An arrow that gives way to this one asks here, and an inactive parent counts as not shown.
bool UI_LandArrow::Shown() const { return _arrow && _arrow->Object().ActiveInHierarchy(); }

// `at` is the arrow's centre and `direction` must have length one, or the steps would not be in
// pixels. If the last step still lands on an area, that position is returned as it is.
engine::Vec2 UI_LandArrow::ClearOfKeepOuts(engine::Vec2 at, engine::Vec2 direction, engine::Vec2 size) {
    // The screen's areas only (the player is the world's): taken once, not at every step, as
    // nothing moves while the arrow slides.
    const engine::KeepOutAreas& areas = engine::KeepOutAreas::Now(GetScene());
    // The first `world` entries are the screen's areas; the span leaves out those after them.
    const std::span<const engine::Rect> screenAreas(areas.rects.data(), areas.world);
    auto covers = [&](engine::Vec2 p) {
        const engine::Rect box{p.x - size.x * 0.5f, p.y - size.y * 0.5f, size.x, size.y};
        for (const engine::Rect& r : screenAreas)
            if (box.x < r.x + r.width && r.x < box.x + box.width && box.y < r.y + r.height && r.y < box.y + box.height)
                return true;
        // The comparisons are strict, so a box that merely touches an area's edge is clear.
        return false;
    };
    // In steps of a quarter of the arrow, at most a screen's worth: keep-out areas hug the edges.
    const float step = std::max(size.x, size.y) * 0.25f;
    // An arrow covering 80 by 40 pixels moves 20 at a time, so at most 1280. A size of zero gives
    // no step and skips the loop, which could not move it.
    for (int i = 0; i < 64 && step > 0 && covers(at); ++i) at = {at.x - direction.x * step, at.y - direction.y * step};
    return at;
}

// Asking also records the new values, so a change is reported once and the caller has to act on
// it. LateUpdate does so by calling Choose and setting _chosen.
bool UI_LandArrow::Changed() {
    const Resources* resources = MonoServices::Get<Resources>();
    // The address of Resources is compared too, so a replaced service counts as a change even if
    // the counters stand still.
    const Inputs now{Acquirable::Changes(), PayPads::Changes(), LandUnlocked::Changes(), resources};
    bool changed = !_chosen || now != _choiceInputs;
    _choiceInputs = now;
    if (_affordableOnly && resources) {
        const std::vector<IResource*>& balances = resources->Current();
        // The zeros are only placeholders: the loop below overwrites them with the real balances
        // in the same call.
        if (_choiceBalances.size() != balances.size()) {
            _choiceBalances.assign(balances.size(), 0);
            changed = true;
        }
        // The loop doesn't stop at the first difference, since a balance left unrecorded would
        // report a change again next frame.
        for (std::size_t i = 0; i < balances.size(); ++i) {
            const int balance = balances[i]->Balance();
            if (_choiceBalances[i] != balance) changed = true;
            _choiceBalances[i] = balance;
        }
    }
    return changed;
}

// Amounts are compared as plain numbers, whatever resource each land is priced in. For lands owing
// 50, 30 and 30 the second one wins, because only a strictly smaller amount replaces the choice.
const LandLockedState* UI_LandArrow::Choose() const {
    const Resources* resources = MonoServices::Get<Resources>();
    const LandLockedState* choice = nullptr;
    int cheapest = 0;
    for (const LandLockedState* state : _locked) {
        const auto* purchase = dynamic_cast<const Hatchvale::Acquirable*>(state->Acquirable());
        const PayPads* pads = state->Pads();
        if (!purchase || !pads || purchase->Owed() <= 0 || !pads->AnyLive()) continue;
        const int owed = purchase->Owed();
        if (_affordableOnly) {
            // With no such balance the land is passed over, as one that can't be afforded.
            const IResource* balance = resources ? resources->Get(state->Resource()) : nullptr;
            if (!balance || balance->Balance() < owed) continue;
        }
        if (!choice || owed < cheapest) {
            choice = state;
            cheapest = owed;
        }
    }
    return choice;
}

void UI_LandArrow::LateUpdate() {
    if (!_arrow) return;
    _hasTarget = false;
    const Map* map = CurrentMap();
    const Movement* movement = MonoServices::Get<Movement>();
    const engine::Camera* camera = engine::Camera::Main();
    // A map's lands are made a moment after the map itself.
    if (map && (_indexed.Get() != &map->Object() || _landCount != map->Lands().size())) Index(*map);
    // The zero position is never aimed from: without a Movement, _hasTarget stays false.
    const engine::Vec3 player = movement ? movement->GetTransform().Position() : engine::Vec3::Zero();
    if (map && movement && camera) {
        if (Changed()) {
            _choice = Choose();
            _chosen = true;
        }
        // _choice can be kept from an earlier frame, but Choose only returns states whose pads
        // were not null.
        _hasTarget = _choice && _choice->Pads()->Nearest(player, _target);
    }

    // Placing works the same out from the same inputs: an arrow that nothing moved stays put.
    const Placed now{
        _hasTarget,
        _giveWayTo && _giveWayTo->Shown(),
        _placement,
        _distance,
        player,
        _target,
        camera,
        camera ? camera->ViewVersion() : 0,
        _hasTarget && _placement == Placement::AtScreenEdge ? engine::KeepOutAreas::Now(GetScene()).version : 0};
    // Past this point `now` becomes the record that the next frame is compared with.
    if (StillPlaced(now)) return;
    _placed = now;
    _placedValid = true;
    bool shown = _hasTarget;
    engine::Vec2 at{}, direction{};
    // _hasTarget is set only where the camera was found, so the camera needs no check here.
    if (_hasTarget) {
        const engine::Vec3 from = camera->WorldToScreenPoint(player);
        const engine::Vec3 to = camera->WorldToScreenPoint(_target);
        direction = {to.x - from.x, to.y - from.y};
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        const float scale = _arrow->GetTransform().LossyScale().x;
        const float width = static_cast<float>(camera->PixelWidth()),
                    height = static_cast<float>(camera->PixelHeight());
        // The distance is in canvas units and the positions are in pixels: 120 at a scale of 2 is
        // 240 pixels.
        const float inset = _distance * scale;
        if (length < 1e-3f || to.z <= camera->NearClipPlane) {
            shown = _placement == Placement::AroundPlayer && length >= 1e-3f;
        } else {
            direction = {direction.x / length, direction.y / length};
            if (_placement == Placement::AroundPlayer) {
                at = {from.x + direction.x * inset, from.y + direction.y * inset};
            } else {
                // The test uses the screen shrunk by the inset, so the arrow appears a little
                // before the pad leaves the screen. With a width of 1000 and an inset of 100, a
                // pad counts as inside from x 100 to 900.
                const bool inside = to.x >= inset && to.x <= width - inset && to.y >= inset && to.y <= height - inset;
                shown = !inside;
                // Along the way from the screen's middle to the pad, stopped at the inset edge.
                const engine::Vec2 middle{width * 0.5f, height * 0.5f};
                const engine::Vec2 way{to.x - middle.x, to.y - middle.y};
                // t is the part of the way that fits, and the tighter axis decides. On a 1000 by
                // 600 screen with an inset of 100, a pad at (1300, 300) is 800 right of the
                // middle; t is 400 / 800 = 0.5 and the arrow stands at (900, 300). The checks on
                // `way` avoid dividing by zero.
                float t = 1;
                if (std::abs(way.x) > 1e-3f) t = std::min(t, (width * 0.5f - inset) / std::abs(way.x));
                if (std::abs(way.y) > 1e-3f) t = std::min(t, (height * 0.5f - inset) / std::abs(way.y));
                at = {middle.x + way.x * t, middle.y + way.y * t};
                const float wayLength = std::sqrt(way.x * way.x + way.y * way.y);
                // From here the direction runs from the middle, not from the player, so that
                // ClearOfKeepOuts slides the arrow back along the line it was placed on.
                if (wayLength > 1e-3f) direction = {way.x / wayLength, way.y / wayLength};
                // The arrow turns to its direction: what it covers is its turned rectangle's bounds.
                const engine::Vec2 size = _arrow->SizeDelta() * scale;
                // An 80 by 40 arrow pointing straight up has c = 0 and s = 1, so it covers 40 by
                // 80.
                const float c = std::abs(direction.x), s = std::abs(direction.y);
                at = ClearOfKeepOuts(at, direction, {size.x * c + size.y * s, size.x * s + size.y * c});
            }
        }
    }
    if (now.givingWay) shown = false;
    engine::SceneObject& arrow = _arrow->Object();
    if (arrow.ActiveSelf() != shown) arrow.SetActive(shown);
    _placedShown = shown;
    if (shown) {
        _arrow->GetTransform().Position({at.x, at.y, 0});
        // Zero degrees is to the right, so the arrow's picture has to point right when unturned; a
        // direction of (0, 1) turns it by 90.
        const float degrees = std::atan2(direction.y, direction.x) * engine::RAD2DEG;
        _arrow->GetTransform().Rotation(engine::Quat::AngleAxis(degrees, engine::Vec3::Forward()));
    }
    // Taken after the arrow's own moves. Taken earlier, they would look like someone else's change
    // and the arrow would be placed again every frame.
    _placedAt = engine::Transform::LatestChange();
}

bool UI_LandArrow::StillPlaced(const Placed& now) const {
    const Placed& p = _placed;
    // Comparing the bytes lets a NaN equal itself, while a zero that changes sign merely costs one
    // more placing.
    const auto same = [](engine::Vec3 a, engine::Vec3 b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    return _placedValid && p.hasTarget == now.hasTarget && p.givingWay == now.givingWay &&
           p.placement == now.placement && std::memcmp(&p.distance, &now.distance, sizeof(float)) == 0 &&
           same(p.player, now.player) && same(p.target, now.target) && p.camera == now.camera && p.view == now.view &&
           p.keepOuts == now.keepOuts && _arrow->Object().ActiveSelf() == _placedShown &&
           !_arrow->GetTransform().ChangedSince(_placedAt);
}

}  // namespace Hatchvale
