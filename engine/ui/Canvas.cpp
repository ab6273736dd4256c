/*
 * Keeps the enabled canvases in a list sorted by draw order and fits each one to the screen or its
 * parent's scale. Enabling registers and fits a canvas; disabling or destroying removes it. The
 * list is ordered only by where a canvas is inserted, so changing the sorting order means taking
 * it out and putting it back.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::uint64_t g_nextSerial = 1;
}

Canvas::~Canvas() { Unregister(); }

std::vector<Canvas*>& Canvas::Registry() {
    static std::vector<Canvas*> registry = [] {
        std::vector<Canvas*> reserved;
        reserved.reserve(128);
        return reserved;
    }();
    return registry;
}

const std::vector<Canvas*>& Canvas::EnabledCanvases() { return Registry(); }

void Canvas::Awake() { _serial = g_nextSerial++; }

void Canvas::OnEnable() {
    Register();
    Fit();
}

void Canvas::OnDisable() { Unregister(); }

bool Canvas::DrawsBefore(const Canvas& other) const {
    if (_sortingOrder != other._sortingOrder) return _sortingOrder < other._sortingOrder;
    return _serial < other._serial;
}

void Canvas::Register() {
    if (_registered) return;
    auto& registry = Registry();
    // Goes in before the first canvas that must draw over it: with orders 0, 0 and 5 listed, a
    // newer canvas of order 0 lands third.
    auto at = std::find_if(registry.begin(), registry.end(), [this](const Canvas* c) { return DrawsBefore(*c); });
    registry.insert(at, this);
    _registered = true;
}

void Canvas::Unregister() {
    if (!_registered) return;
    std::erase(Registry(), this);
    _registered = false;
}

void Canvas::Mode(RenderMode mode) {
    _mode = mode;
    Fit();
}

void Canvas::ScaleFactor(float scaleFactor) {
    if (!(scaleFactor > 0) || !std::isfinite(scaleFactor)) return;
    _scaleFactor = scaleFactor;
    Fit();
}

void Canvas::SortingOrder(int order) {
    if (order == _sortingOrder) return;
    const bool registered = _registered;
    // Must come before Register, which returns at once while the canvas still counts as
    // registered.
    Unregister();
    _sortingOrder = order;
    if (registered) Register();
}

RectTransform* Canvas::Rect() const { return Object().GetComponent<RectTransform>(); }

bool Canvas::IsRoot() const {
    for (SceneObject* parent = Object().Parent(); parent; parent = parent->Parent())
        if (parent->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Fit() {
    if (RectTransform* rect = Rect()) Fit(*rect);
}

// Writes the rectangle's fields directly: its setters call Refresh, which for a root rectangle
// calls back into this method.
void Canvas::Fit(RectTransform& rect) {
    Transform& transform = GetTransform();
    if (_mode == RenderMode::ScreenSpace) {
        const auto width = static_cast<float>(Screen::Width());
        const auto height = static_cast<float>(Screen::Height());
        // On a 1080 by 1920 screen with factor 2 this gives 540 by 960, which the scale set below
        // doubles again.
        rect._sizeDelta = {width / _scaleFactor, height / _scaleFactor};
        rect._pivot = {0.5f, 0.5f};
        transform.Position({width * 0.5f, height * 0.5f, 0});
        transform.Rotation(Quat::Identity());
    }
    // The tree's units are screen pixels times the factor, whatever the canvas hangs under.
    const Vec3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : Vec3::One();
    // Cancels the parent's scale: factor 2 under a parent scaled by 4 gives 0.5. A parent scale
    // near zero is ignored, as dividing by it would blow up.
    auto over = [](float s, float p) { return std::fabs(p) > 1e-12f ? s / p : s; };
    transform.LocalScale({over(_scaleFactor, parentScale.x), over(_scaleFactor, parentScale.y),
                          over(_scaleFactor, parentScale.z)});
}

}  // namespace engine
