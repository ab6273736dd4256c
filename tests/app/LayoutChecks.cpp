/*
 * Measures laid-out panels and HUD pieces as world rectangles and turns broken layout rules into
 * readable fault lines. CheckPanels is the centre: for each active fitted panel it gathers what
 * the panel draws and, unless a shade covers the screen, the HUD around it, then tests size,
 * containment, emptiness and overlap. Faults go into a list the caller owns, so one pass can
 * report several. StartOn has to come before the scene is built and PutScreenBack after the case,
 * since screen, random numbers and main assets are static state shared by the whole process.
 */
#include "tests/app/LayoutChecks.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/Text.h"
#include "tests/content/LevelCycle.h"

namespace layout_test {

namespace {

// The share of `area` no drawn rectangle covers, sampled on a fine grid.
float Empty(const Rect& area, const Pieces& drawn) {
    constexpr int STEPS = 64;
    int empty = 0;
    for (int i = 0; i < STEPS; ++i)
        for (int j = 0; j < STEPS; ++j) {
            // Samples sit at cell centres: an area 640 wide from x = 0 is probed at 5, 15 and so
            // on up to 635, never on its edge.
            const float x = area.x + (static_cast<float>(i) + 0.5f) * area.width / STEPS;
            const float y = area.y + (static_cast<float>(j) + 0.5f) * area.height / STEPS;
            bool covered = false;
            // A point counts once however many pieces lie over it, so stacked pictures do not make
            // a panel look fuller.
            for (const auto& [r, name] : drawn)
                if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height) covered = true;
            empty += covered ? 0 : 1;
        }
    return static_cast<float>(empty) / (STEPS * STEPS);
}

// A shade over the whole screen behind the panel puts the counters and buttons under it out of
// play; a panel without one leaves them in play and must keep clear of them.
bool Shaded(const engine::SceneObject& panel) {
    const Rect screen{0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    // The climb starts at the parent, so the panel's own picture cannot pass for the shade.
    for (const engine::Transform* at = panel.GetTransform().Parent(); at; at = at->Parent()) {
        auto* image = at->Object().GetComponent<engine::Image>();
        auto* rect = at->Object().GetComponent<engine::RectTransform>();
        // The arguments run this way round because the picture must contain the screen, not the
        // other way about.
        if (image && rect && Inside(screen, rect->WorldRect())) return true;
    }
    return false;
}

}  // namespace

void StartOn(const ScreenShape& shape, Hatchvale::Content::ContentLibrary& content) {
    engine::Screen::Size(shape.width, shape.height);
    engine::Screen::Insets(shape.insets);
    engine::Random::SeedMain(1);
    content.Load(HATCHVALE_SOURCE_DIR "/assets");
    // Hands over a pointer into content, so the caller must keep content alive for as long as the
    // game runs on it.
    engine::AssetLibrary::SetMain(&content.Assets());
}

void PutScreenBack() {
    engine::Screen::Size(540, 960);
    engine::Screen::Insets({});
    engine::AssetLibrary::SetMain(nullptr);
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float SLIVER = 1;
    // Each side is the shared length on one axis, negative when the two are apart. Spans 0 to 100
    // and 99.5 to 200 share 0.5 and do not count; starting the second at 90 shares 10 and does,
    // provided the other axis also shares more than 1.
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > SLIVER &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > SLIVER;
}

std::string Describe(const Rect& r) {
    std::ostringstream text;
    text << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return text.str();
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float SLIVER = 1;
    // Each side may stick out by up to 1: inside an outer span of 0 to 100, an inner one of -1 to
    // 101 passes and one ending at 101.5 fails.
    return inner.x >= outer.x - SLIVER && inner.y >= outer.y - SLIVER &&
           inner.x + inner.width <= outer.x + outer.width + SLIVER &&
           inner.y + inner.height <= outer.y + outer.height + SLIVER;
}

bool Within(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    // Starts at the object itself, so an object counts as within itself.
    for (const engine::Transform* at = &object.GetTransform(); at; at = at->Parent())
        if (&at->Object() == &ancestor) return true;
    return false;
}

Pieces Drawn(const engine::SceneObject& panel) {
    Pieces drawn;
    for (engine::Graphic* graphic : panel.GetComponentsInChildren<engine::Graphic>()) {
        auto* rect = graphic->GetComponent<engine::RectTransform>();
        // The panel's own face is left out because its rectangle would cover every sample point
        // and Empty would return 0.
        if (&graphic->Object() == &panel || !rect || !graphic->Enabled() || graphic->Color().a <= 0) continue;
        // A label with no text still has a rectangle, which would hide empty space if it were
        // counted.
        if (auto* text = dynamic_cast<engine::Text*>(graphic); text && text->Value().empty()) continue;
        drawn.emplace_back(rect->WorldRect(), &graphic->Object());
    }
    return drawn;
}

Pieces Hud() {
    Pieces hud;
    for (const engine::ScreenKeepOut* area : engine::ScreenKeepOut::All()) {
        engine::RectTransform* rect = area->Rect();
        if (!rect || !area->Object().ActiveInHierarchy() || area->Object().Name() == "Caption") continue;
        bool inPanel = false;
        // Anything under a fitted panel belongs to that panel, so it is not something another
        // panel must keep clear of.
        for (const engine::PanelFit* fit : engine::PanelFit::All())
            inPanel = inPanel || Within(area->Object(), fit->Object());
        if (!inPanel) hud.emplace_back(rect->WorldRect(), &area->Object());
    }
    return hud;
}

void Fault(std::vector<std::string>& faults, const std::string& where, const std::string& what) {
    // Further faults are dropped without a word, so a full list may not be the whole story.
    if (faults.size() < 12) faults.push_back(where + ": " + what);
}

// The place is passed as a function so that its text is built only when a fault is found.
void CheckPanels(const std::function<std::string()>& where, std::vector<std::string>& faults) {
    const Rect safe = engine::Screen::SafeArea();
    for (engine::PanelFit* fit : engine::PanelFit::All()) {
        auto* rect = fit->GetComponent<engine::RectTransform>();
        if (!rect || !fit->Object().ActiveInHierarchy()) continue;
        const engine::SceneObject& panel = fit->Object();
        const Rect shown = rect->WorldRect();
        const Pieces drawn = Drawn(panel);
        const bool shaded = Shaded(panel);
        // With a shade the list stays empty, which also switches off the overlap test at the end.
        const Pieces hud = shaded ? Pieces{} : Hud();
        // A panel that stands still over a HUD that does too is checked once, not on every frame.
        static std::map<const engine::PanelFit*, std::vector<float>> checked;
        // Gathers every number the tests below depend on that can change from frame to frame. With
        // two drawn pieces and one HUD piece that is 4 + 3 * 4 + 4 = 20 values; a piece that
        // appears or goes changes the length and so forces a new check.
        std::vector<float> layout{safe.width, safe.height, rect->SizeDelta().x, rect->SizeDelta().y};
        for (const Pieces* pieces : {&drawn, &hud})
            for (const auto& [r, piece] : *pieces) layout.insert(layout.end(), {r.x, r.y, r.width, r.height});
        layout.insert(layout.end(), {shown.x, shown.y, shown.width, shown.height});
        // A panel seen for the first time gets an empty vector here, which never equals a layout
        // of at least eight values.
        if (checked[fit] == layout) continue;
        checked[fit] = layout;
        // Names the panel by its grandparent when it has one, passing over the parent between
        // them.
        const std::string name = panel.GetTransform().Parent() && panel.GetTransform().Parent()->Parent()
                                     ? panel.GetTransform().Parent()->Parent()->Object().Name() + "/" + panel.Name()
                                     : panel.Name();
        if (!Inside(shown, safe))
            Fault(faults, where(), name + " " + Describe(shown) + " outside the safe area " + Describe(safe));
        // The canvas's units: the most is in them, and the panel's own scale may only shrink it.
        const float units = panel.GetTransform().Parent() ? panel.GetTransform().Parent()->LossyScale().x : 1;
        const engine::Vec2 size = rect->SizeDelta();
        // At a scale of 2, a most width of 400 allows 801 on screen, the last 1 being slack for
        // rounding.
        if (shown.width > fit->Most().x * units + 1 || shown.height > fit->Most().y * units + 1)
            Fault(faults, where(), name + " " + Describe(shown) + " larger than its most");
        // The least is held against the unscaled size, so a panel 300 wide with a least of 300
        // passes even when its scale shrinks it on screen.
        if (size.x < fit->Least().x - 0.5f || size.y < fit->Least().y - 0.5f)
            Fault(faults, where(), name + " smaller than its least");
        for (const auto& [r, piece] : drawn)
            if (!Inside(r, shown))
                Fault(faults, where(),
                      name + ": " + piece->Name() + " " + Describe(r) + " cut off by " + Describe(shown));
        // Of the 4096 sample points 1365 may be empty; 1366 is a fault. The percentage is cut to a
        // whole number, so that case still prints as 33.
        if (const float empty = Empty(shown, drawn); empty > 1.0f / 3)
            Fault(faults, where(),
                  name + " " + Describe(shown) + " is " + std::to_string(static_cast<int>(empty * 100)) + " % empty");
        for (const auto& [area, piece] : hud)
            if (!Within(*piece, panel) && Overlap(shown, area))
                Fault(faults, where(), name + " " + Describe(shown) + " over " + piece->Name() + " " + Describe(area));
    }
}

bool Playing() { return Hatchvale::Testing::LevelPlaying(); }

}  // namespace layout_test
