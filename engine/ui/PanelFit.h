#pragma once
// Sizes a panel from what it holds. The panel needs `Around` (its title, buttons and margins)
// plus, when it has one, the room its list's shown entries take; it is never smaller than its
// minimum, never larger than its maximum, and never reaches past its parent's rectangle less a
// margin. A list that would make the panel taller than that room spreads over more columns (a
// screen held sideways lays four entries out two by two); what still does not fit is scaled
// down whole, so nothing is ever cut off. Works again whenever the shown entries or the room
// change, so a panel follows the screen as it turns.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GridLayoutGroup;
class RectTransform;
class Transform;

class PanelFit : public Component {
public:
    ~PanelFit() override;

    // The list whose shown entries the panel grows with, laid out in at most `mostColumns`
    // columns. Its rectangle's size is set to just hold its entries.
    void List(GridLayoutGroup* list, int mostColumns = 1) {
        _list = list;
        _mostColumns = mostColumns < 1 ? 1 : mostColumns;
        _signature = {};
    }
    // The list is the first shown under `holder` (a book's page, of many, each with its list).
    void ListUnder(Transform* holder, int mostColumns = 1) {
        List(nullptr, mostColumns);
        _holder = holder;
    }
    void Around(Vec2 size) { Around(size, size); }
    // A panel laid out otherwise on a screen held sideways (see LandscapeLayout) needs other room.
    void Around(Vec2 upright, Vec2 sideways) {
        _around = upright;
        _aroundSideways = sideways;
        _signature = {};
    }
    void Limits(Vec2 least, Vec2 most) {
        _least = least;
        _most = most;
        _signature = {};
    }
    // Kept clear of the parent's edges on every side.
    void Margin(float margin) {
        _margin = margin;
        _signature = {};
    }
    Vec2 Least() const { return _least; }
    Vec2 Most() const { return _most; }
    // The size the panel's content asks for before the scale that fits it in its room.
    Vec2 Needed() const { return _needed; }

    // Sizes the panel now for what shows and the room there is.
    void Apply();

    // The fitted panels that show, for checks over a frame's layout.
    static const std::vector<PanelFit*>& All() { return Registry(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Before the late tick too, so that what places itself round the panel then (tags that step
    // off it) sees the size of the frame's entries.
    void Update() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    struct Signature {
        int entries = -1;
        Vec2 room{};
        bool sideways = false;
        const GridLayoutGroup* list = nullptr;
        bool operator==(const Signature&) const = default;
    };
    static std::vector<PanelFit*>& Registry();
    void Unregister();

    RectTransform* _rect = nullptr;
    GridLayoutGroup* _list = nullptr;
    Transform* _holder = nullptr;
    int _mostColumns = 1;
    Vec2 _around{};
    Vec2 _aroundSideways{};
    Vec2 _least{};
    Vec2 _most{1e6f, 1e6f};
    float _margin = 0;
    Vec2 _needed{};
    Signature _signature{};
};

}  // namespace engine
