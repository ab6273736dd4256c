#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::uint64_t g_nextSerial = 1;

// The enabled canvases sorted by draw order, kept so that a map with a canvas on each of tens of
// thousands of lands registers and unregisters them in logarithmic time: the place of a canvas is
// found by binary search over the draw keys, and an unregistered canvas leaves a hole (its key
// stays, so the order stays searchable) that is swept out before anyone reads the list, or once
// holes are half of it. Canvases made later usually draw later, so an insert is mostly an append.
struct Registry {
    struct Key {
        int order;
        std::uint64_t serial;
        bool operator<(const Key& other) const {
            return order != other.order ? order < other.order : serial < other.serial;
        }
        bool operator==(const Key& other) const = default;
    };
    std::vector<Canvas*> canvases;  // null where a canvas left
    std::vector<Key> keys;          // the draw key of each slot
    std::size_t holes = 0;

    Registry() {
        canvases.reserve(128);
        keys.reserve(128);
    }

    static Registry& Main() {
        static Registry registry;
        return registry;
    }

    void Add(Canvas* canvas, Key key) {
        // After every equal key: equal keys keep the order they came in.
        const auto at = std::upper_bound(keys.begin(), keys.end(), key);
        const auto index = at - keys.begin();
        keys.insert(at, key);
        canvases.insert(canvases.begin() + index, canvas);
    }

    void Remove(const Canvas* canvas, Key key) {
        for (auto at = std::lower_bound(keys.begin(), keys.end(), key); at != keys.end() && *at == key; ++at) {
            Canvas*& slot = canvases[static_cast<std::size_t>(at - keys.begin())];
            if (slot != canvas) continue;
            slot = nullptr;
            if (++holes * 2 > canvases.size()) Sweep();
            return;
        }
    }

    void Sweep() {
        if (holes == 0) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            if (!canvases[i]) continue;
            canvases[kept] = canvases[i];
            keys[kept] = keys[i];
            ++kept;
        }
        canvases.resize(kept);
        keys.resize(kept);
        holes = 0;
    }
};

}  // namespace

Canvas::~Canvas() { Unregister(); }

const std::vector<Canvas*>& Canvas::EnabledCanvases() {
    Registry& registry = Registry::Main();
    registry.Sweep();
    return registry.canvases;
}

void Canvas::Awake() { _serial = g_nextSerial++; }

void Canvas::OnEnable() {
    Register();
    Fit();
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::Register() {
    if (_registered) return;
    Registry::Main().Add(this, {_sortingOrder, _serial});
    _registered = true;
}

void Canvas::Unregister() {
    if (!_registered) return;
    Registry::Main().Remove(this, {_sortingOrder, _serial});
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

namespace {

// Every layout refresh fits its canvas again; a write of what is already there would still count as
// a change of the canvas's whole tree and make everything placed under it be placed again.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void Canvas::Fit(RectTransform& rect) {
    Transform& transform = GetTransform();
    if (_mode == RenderMode::ScreenSpace) {
        const auto width = static_cast<float>(Screen::Width());
        const auto height = static_cast<float>(Screen::Height());
        rect.Set(rect._sizeDelta, {width / _scaleFactor, height / _scaleFactor});
        rect.Set(rect._pivot, {0.5f, 0.5f});
        const Vec3 centre{width * 0.5f, height * 0.5f, 0};
        if (!Same(transform.Position(), centre)) transform.Position(centre);
        if (!Same(transform.Rotation(), Quat::Identity())) transform.Rotation(Quat::Identity());
    }
    // The tree's units are screen pixels times the factor, whatever the canvas hangs under.
    const Vec3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : Vec3::One();
    auto over = [](float s, float p) { return std::fabs(p) > 1e-12f ? s / p : s; };
    const Vec3 scale{over(_scaleFactor, parentScale.x), over(_scaleFactor, parentScale.y),
                     over(_scaleFactor, parentScale.z)};
    if (!Same(transform.LocalScale(), scale)) transform.LocalScale(scale);
}

}  // namespace engine
