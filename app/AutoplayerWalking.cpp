// How the autoplayer moves: its paths over the open lands, around buildings, and the finger that
// walks the character and taps buttons.
#include <algorithm>
#include <cmath>

#include "app/Autoplayer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Upgrades.h"
#include "game/map/BookBuilding.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale::App {

namespace {

constexpr int FINGER = 0;
constexpr float DRAG = 110.0f;       // pixels from where the finger went down
constexpr float STUCK_MOVE = 0.01f;  // less than this in a step, with the finger down, is a stop
constexpr int STUCK_STEPS = 20;      // steps stopped before it steps aside
constexpr int SIDESTEP_STEPS = 25;   // steps it walks sideways, to the other side each time

}  // namespace

// Breadth-first over open lands, four ways, from the player's land to the goal land; the
// waypoints are the centres of the lands after the player's own; none when it stands on the goal.
std::optional<std::vector<engine::Vec3>> Autoplayer::PathTo(engine::Vec3 from, Cell goal) {
    const Cell start = CellOf(from);
    const int startIndex = _grid.Index(start);
    const int goalIndex = _grid.Index(goal);
    if (goalIndex < 0) return std::nullopt;  // no land there; the player's own cell is always inside
    _came.assign(_grid.walkable.size(), -1);
    _frontier.clear();
    _frontier.push_back(startIndex);
    _came[static_cast<std::size_t>(startIndex)] = startIndex;
    const Cell directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (std::size_t head = 0; head < _frontier.size(); ++head) {
        const int at = _frontier[head];
        if (at == goalIndex) break;
        const Cell c{at / _grid.height + _grid.minX, at % _grid.height + _grid.minZ};
        for (Cell d : directions) {
            const int n = _grid.Index({c.x + d.x, c.z + d.z});
            if (n < 0 || _grid.walkable[static_cast<std::size_t>(n)] != 1 || _came[static_cast<std::size_t>(n)] >= 0)
                continue;
            _came[static_cast<std::size_t>(n)] = at;
            _frontier.push_back(n);
        }
    }
    if (_came[static_cast<std::size_t>(goalIndex)] < 0) return std::nullopt;
    std::vector<engine::Vec3> path;
    path.reserve(_frontier.size() + 1);
    for (int at = goalIndex; at != startIndex; at = _came[static_cast<std::size_t>(at)])
        path.push_back(CentreOf({at / _grid.height + _grid.minX, at % _grid.height + _grid.minZ}));
    std::reverse(path.begin(), path.end());
    return path;
}

void Autoplayer::AroundBuildings(engine::Vec3 player) {
    constexpr float AT_MIDDLE = 0.3f;  // a building this close to its land's centre stands in the way
    constexpr float SIDE_WAY = 1.9f;   // from the centre: clear of the core, inside the land
    auto blocks = [&](engine::Vec3 p) {
        auto near = [&](const engine::Component* c) {
            if (!c || !AutoplayerWorld::Active(*c)) return false;
            const engine::Vec3 b = c->GetTransform().Position();
            return std::abs(b.x - p.x) < AT_MIDDLE && std::abs(b.z - p.z) < AT_MIDDLE;
        };
        return std::any_of(_world.books.begin(), _world.books.end(), near) ||
               std::any_of(_world.upgrades.begin(), _world.upgrades.end(), near);
    };
    for (std::size_t k = 0; k + 1 < _path.size(); ++k) {
        const engine::Vec3 centre = _path[k];
        if (!blocks(centre)) continue;
        const engine::Vec3 before = k == 0 ? player : _path[k - 1];
        const engine::Vec3 in = engine::Vec3{centre.x - before.x, 0, centre.z - before.z}.Normalized();
        const engine::Vec3 out = engine::Vec3{_path[k + 1].x - centre.x, 0, _path[k + 1].z - centre.z}.Normalized();
        engine::Vec3 aside = out - in;                        // a turn cuts the inner corner
        if (aside.Length() < 0.3f) aside = {-in.z, 0, in.x};  // straight through: pass beside the core
        _path[k] = centre + aside.Normalized() * SIDE_WAY;
    }
}

// Where the walking finger goes down: low on the screen, as a thumb would, unless the user
// interface is there (the upgrades panel, a nest's panel), where a touch does not walk; then
// higher up, and then to the sides (a landscape screen has room there when a panel takes the
// middle).
engine::Vec2 Autoplayer::FingerDown() const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    for (float across : {0.5f, 0.15f, 0.85f})
        for (float up : {0.3f, 0.62f, 0.45f, 0.15f, 0.75f}) {
            const engine::Vec2 at{width * across, height * up};
            if (!events || !events->IsPointerOverUI(at)) return at;
        }
    return {width * 0.5f, height * 0.3f};
}

void Autoplayer::Steer(engine::Vec3 from, engine::Vec3 to) {
    engine::Vec3 d{to.x - from.x, 0, to.z - from.z};
    if (d.Length() < REACHED && _path.size() > 1) {
        _path.erase(_path.begin());
        d = {_path.front().x - from.x, 0, _path.front().z - from.z};
    }
    if (_path.size() == 1 && d.Length() < _stopWithin) {
        Release();  // standing where it wants to be
        return;
    }
    d = d.Normalized();
    // Walking into a trunk or a stone stops the character; a player steps aside and goes on.
    // Standing still while it swings at something is no such stop.
    if (_down && !_swinging && engine::Vec3::Distance(from, _lastAt) < STUCK_MOVE)
        ++_stuck;
    else
        _stuck = 0;
    _lastAt = from;
    if (_stuck > STUCK_STEPS) {
        _stuck = 0;
        _sidestep = SIDESTEP_STEPS;
        _side = -_side;
    }
    if (_sidestep > 0) {
        --_sidestep;
        d = {-d.z * _side, 0, d.x * _side};
    }
    if (!_down) _pressAt = FingerDown();
    const engine::Vec2 down = _pressAt;
    const engine::Vec2 held{down.x + d.x * DRAG, down.y + d.z * DRAG};
    // The finger goes down in one frame and drags from the next, as a real one does: the
    // joystick takes its centre where the finger went down.
    if (!_down) {
        engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, FINGER, down));
        _down = true;
        return;
    }
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchMove, FINGER, held));
}

void Autoplayer::Tap(const UI_Button& button, const char* goal) {
    _goal = goal;
    auto* rect = button.Object().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect area = rect->WorldRect();
    const engine::Vec2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    if (_down) {
        engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, FINGER, _pressAt));
        _down = false;
        _wait = PRESS_PAUSE;
        return;
    }
    // The button animates its release before it reports the press: give it time.
    if (_wait > 0) {
        --_wait;
        return;
    }
    _pressAt = centre;
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, FINGER, centre));
    _down = true;
}

void Autoplayer::TapAfterPause(const UI_Button* button, const char* goal, int pause) {
    if (_goal != goal) {
        Release();
        _goal = goal;
        _wait = pause;
    } else if (button) {
        Tap(*button, goal);
    }
}

void Autoplayer::Release() {
    if (!_down) return;
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, FINGER, _pressAt));
    _down = false;
}

}  // namespace Hatchvale::App
