#include "game/ui/UI_CoachMarks.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldPanel.h"
#include "game/player/Device.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

namespace {

constexpr float GAP = 40;  // between the caption and what it points at, room for the arrow
constexpr float MARGIN = 10;
constexpr float CLEARANCE = 6;        // round what it keeps clear of  // from the safe area's edges
constexpr float AROUND = 34;          // half the size of a thing of the world the caption must not hide
constexpr std::size_t ONE_LINE = 26;  // longer captions take two lines
constexpr float CHARACTER = 0.52f;    // a character's width, in font sizes
constexpr float PADDING = 32;         // round the caption, inside its panel
constexpr float MOST_WIDE = 420;
constexpr float READ_FIRST = 0.6f;  // seconds a mark is up before a touch takes it away
constexpr float LINE = 1.3f;        // a line's height, in font sizes

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float SLIVER = 1;
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > SLIVER &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > SLIVER;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The caption's rectangle and the arrow's place and heading, in screen pixels.
struct Layout {
    engine::Rect bubble;
    engine::Vec2 arrow;
    float degrees = 0;
    int side = -1;  // above, below, left, right
};

// Where a sighting stands on screen now: the point to aim at and what must stay uncovered.
std::optional<engine::Rect> TargetOf(const UI_CoachMarks::Sighting& s, float scale, engine::Vec2& point) {
    if (s.screen) {
        if (!s.screen->Object().ActiveInHierarchy()) return std::nullopt;
        const engine::Rect r = s.screen->WorldRect();
        point = {r.x + r.width / 2, r.y + r.height / 2};
        return r;
    }
    const engine::SceneObject* thing = s.world.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!thing || !thing->ActiveInHierarchy() || !camera) return std::nullopt;
    const engine::Vec3 p = camera->WorldToScreenPoint(thing->GetTransform().Position() + s.offset);
    if (!(p.z > camera->NearClipPlane)) return std::nullopt;
    point = {p.x, p.y};
    const float half = AROUND * scale;
    return engine::Rect{p.x - half, p.y - half, 2 * half, 2 * half};
}

// `lastSide` is the side it stood on last frame, kept unless another is much nearer.
std::optional<Layout> Fit(const engine::SceneObject& owner, const UI_CoachMarks::Sighting& s, float scale,
                          engine::Vec2 size, int lastSide) {
    engine::Vec2 point;
    const std::optional<engine::Rect> target = TargetOf(s, scale, point);
    const engine::Rect safe = engine::Screen::SafeArea();
    if (!target || !safe.Contains(point)) return std::nullopt;
    const engine::Rect room{safe.x + MARGIN * scale, safe.y + MARGIN * scale, safe.width - 2 * MARGIN * scale,
                            safe.height - 2 * MARGIN * scale};
    const float gap = GAP * scale, w = size.x * scale, h = size.y * scale;
    const auto clamp = [](float v, float lo, float hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
    const float cx = clamp(point.x - w / 2, room.x, room.x + room.width - w);
    const float cy = clamp(point.y - h / 2, room.y, room.y + room.height - h);
    const engine::Rect& t = *target;
    std::size_t world = 0;
    static std::vector<engine::Rect> keepOuts;  // reused: a frame that fits a caption allocates nothing
    engine::WorldPanel::MeasureKeepOuts(owner.GetScene(), keepOuts, world);
    // A little room round each: the camera may move after this is measured.
    const float clearance = CLEARANCE * scale;
    for (engine::Rect& r : keepOuts)
        r = {r.x - clearance, r.y - clearance, r.width + 2 * clearance, r.height + 2 * clearance};
    // Above, below, left, right of the thing, centred on it or slid along that side, the arrow in
    // the gap between aimed at the point: of those that cover nothing, the one whose arrow stands
    // nearest the point.
    constexpr float SLIDES[] = {0, -0.5f, 0.5f, -1, 1};
    std::optional<Layout> best;
    float bestScore = 0;
    for (int side = 0; side < 4; ++side)
        for (const float slide : SLIDES) {
            Layout way;
            if (side < 2) {
                const float x = clamp(cx + slide * w, room.x, room.x + room.width - w);
                way.bubble = {x, side == 0 ? t.y + t.height + gap : t.y - gap - h, w, h};
                way.arrow = {clamp(point.x, x + gap / 2, x + w - gap / 2),
                             side == 0 ? t.y + t.height + gap / 2 : t.y - gap / 2};
            } else {
                const float y = clamp(cy + slide * h, room.y, room.y + room.height - h);
                way.bubble = {side == 2 ? t.x - gap - w : t.x + t.width + gap, y, w, h};
                way.arrow = {side == 2 ? t.x - gap / 2 : t.x + t.width + gap / 2,
                             clamp(point.y, y + gap / 2, y + h - gap / 2)};
            }
            if (!Inside(way.bubble, room)) continue;
            const auto covers = [&](const engine::Rect& r) { return Overlap(way.bubble, r); };
            if (covers(t) || std::any_of(keepOuts.begin(), keepOuts.end(), covers)) continue;
            const engine::Vec2 to{point.x - way.arrow.x, point.y - way.arrow.y};
            const float score = std::sqrt(to.x * to.x + to.y * to.y) * (side == lastSide ? 0.6f : 1.0f);
            if (best && score >= bestScore) continue;
            way.degrees = std::atan2(to.y, to.x) * engine::RAD2DEG;
            way.side = side;
            best = way;
            bestScore = score;
        }
    return best;
}

}  // namespace

void UI_CoachMarks::SetLook(engine::Canvas* canvas, engine::RectTransform* bubble, engine::Text* caption,
                            engine::RectTransform* arrow) {
    _canvas = canvas;
    _bubble = bubble;
    _caption = caption;
    _arrow = arrow;
    if (_bubble) _bubble->Object().SetActive(false);
    if (_arrow) _arrow->Object().SetActive(false);
}

void UI_CoachMarks::Add(std::string name, std::string caption, Finder find, Done done) {
    Mark mark;
    mark.lines = TwoLines(caption);
    // As wide as its longer line, and one or two lines high.
    const std::size_t cut = mark.lines.find('\n');
    const std::size_t longest =
        cut == std::string::npos ? mark.lines.size() : std::max(cut, mark.lines.size() - cut - 1);
    const float font = static_cast<float>(_caption ? _caption->FontSize() : 24);
    mark.size = {std::min(MOST_WIDE, static_cast<float>(longest) * CHARACTER * font + PADDING),
                 (cut == std::string::npos ? 1.0f : 2.0f) * font * LINE + PADDING};
    mark.done = std::move(done);
    mark.seen = std::make_unique<PreferencesBoolPersistence>(PREFIX + name, false);
    mark.name = std::move(name);
    mark.caption = std::move(caption);
    mark.find = std::move(find);
    _marks.push_back(std::move(mark));
}

void UI_CoachMarks::Awake() {
    _left = 0;
    for (Mark& mark : _marks) {
        mark.wasSeen = mark.seen->Load();
        if (!mark.wasSeen) ++_left;
    }
    // What the player has been shown is the player's, not the level's.
    _onDeleted.Listen([this] {
        for (Mark& mark : _marks)
            if (mark.wasSeen) mark.seen->Save(true);
    });
}

void UI_CoachMarks::OnDestroy() { _onDeleted.Stop(); }

const std::string* UI_CoachMarks::Showing() const { return _showing ? &_marks[*_showing].name : nullptr; }

bool UI_CoachMarks::Seen(const std::string& name) const {
    for (const Mark& mark : _marks)
        if (mark.name == name) return mark.wasSeen;
    return false;
}

const std::string& UI_CoachMarks::Caption(const std::string& name) const {
    static const std::string none;
    for (const Mark& mark : _marks)
        if (mark.name == name) return mark.caption;
    return none;
}

std::optional<engine::Rect> UI_CoachMarks::Drawn() const { return _showing ? _drawn : std::nullopt; }

std::string UI_CoachMarks::TwoLines(const std::string& caption) {
    if (caption.size() <= ONE_LINE) return caption;
    const std::size_t middle = caption.size() / 2;
    std::size_t best = std::string::npos;
    for (std::size_t i = 0; i < caption.size(); ++i)
        if (caption[i] == ' ' && (best == std::string::npos || (i > middle ? i - middle : middle - i) <
                                                                   (best > middle ? best - middle : middle - best)))
            best = i;
    if (best == std::string::npos) return caption;
    std::string lines = caption;
    lines[best] = '\n';
    return lines;
}

void UI_CoachMarks::Update() {
    ++_looks;
    if (_showing) {
        // A touch counts once the mark has been up long enough to be read: a finger that lifts and
        // lands again as it appears means to walk on, not to dismiss it.
        const bool touched = _shownFor >= READ_FIRST && Device::Pointer().Tapped();
        _shownFor += engine::Time::UnscaledDeltaTime();
        const bool gone = (!_sighting.screen && !_sighting.world.Alive()) ||
                          (_marks[*_showing].done && _marks[*_showing].done(_sighting)) || touched;
        if (!gone) return;
        Hide();
        return;
    }
    if (_left == 0 || !_canvas || !_bubble) return;
    const float scale = _canvas->ScaleFactor();
    for (std::size_t i = 0; i < _marks.size(); ++i) {
        if (_marks[i].wasSeen || !_marks[i].find) continue;
        std::optional<Sighting> sighting = _marks[i].find();
        if (!sighting || !Fit(Object(), *sighting, scale, _marks[i].size, -1)) continue;
        Show(i, std::move(*sighting));
        return;
    }
}

void UI_CoachMarks::Show(std::size_t index, Sighting sighting) {
    Mark& mark = _marks[index];
    mark.wasSeen = true;
    mark.seen->Save(true);
    --_left;
    _showing = index;
    _sighting = std::move(sighting);
    _shownFor = 0;
    if (_caption) _caption->Value(mark.lines);
    if (_bubble) _bubble->SizeDelta(mark.size);
    Place();
    Debugger::Logger<DebugLogger>().Log("Coach mark: " + mark.name + ".", &Object());
    OnShown.Raise(mark.name);
}

void UI_CoachMarks::Hide() {
    _showing.reset();
    _sighting = {};
    _drawn.reset();
    if (_bubble) _bubble->Object().SetActive(false);
    if (_arrow) _arrow->Object().SetActive(false);
}

void UI_CoachMarks::LateUpdate() {
    if (_showing) Place();
}

bool UI_CoachMarks::Place() {
    const float scale = _canvas ? _canvas->ScaleFactor() : 1.0f;
    const std::optional<Layout> layout =
        _bubble ? Fit(Object(), _sighting, scale, _bubble->SizeDelta(), _side) : std::nullopt;
    _side = layout ? layout->side : -1;
    _drawn.reset();
    if (_bubble) _bubble->Object().SetActive(layout.has_value());
    if (_arrow) _arrow->Object().SetActive(layout.has_value());
    if (!layout) return false;
    // Both hang from the bottom-left corner of a canvas that covers the screen.
    _bubble->AnchoredPosition({(layout->bubble.x + layout->bubble.width / 2) / scale,
                               (layout->bubble.y + layout->bubble.height / 2) / scale});
    if (_arrow) {
        _arrow->AnchoredPosition({layout->arrow.x / scale, layout->arrow.y / scale});
        _arrow->GetTransform().Rotation(engine::Quat::AngleAxis(layout->degrees, engine::Vec3::Forward()));
    }
    _drawn = layout->bubble;
    return true;
}

}  // namespace Hatchvale
