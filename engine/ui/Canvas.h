#pragma once
// The root of a user-interface tree. Every coordinate below a canvas is in screen pixels (origin
// at the bottom left), which is what hit testing and drawing read.
//
// A screen-space canvas covers the screen: its rectangle is the screen divided by the scale
// factor, and its transform scales that back up, so authored sizes are in reference units that
// grow with the screen. A world-space canvas keeps its authored rectangle and is scaled the same
// way; where it stands on screen is up to its owner, usually a WorldPanel that keeps it at the
// projected position of a scene object. (World-space trees are drawn flat at that position, not
// as quads in the 3D scene.)
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

enum class RenderMode : std::uint8_t { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    ~Canvas() override;

    RenderMode Mode() const { return _mode; }
    void Mode(RenderMode mode);
    float ScaleFactor() const { return _scaleFactor; }
    // Non-positive or NaN factors would collapse or invert the tree; they are kept at the last good one.
    void ScaleFactor(float scaleFactor);
    // Canvases with a higher order are drawn over, and hit before, those with a lower one; equal
    // orders go by creation, later over earlier.
    int SortingOrder() const { return _sortingOrder; }
    void SortingOrder(int order);
    // A hidden canvas is neither drawn nor hit; its components keep running.
    bool Visible() const { return _visible; }
    void Visible(bool visible) { _visible = visible; }
    // Whether it is drawn and hit: visible, and for a world-space canvas, world-space canvases
    // shown at all. A full-screen title over the map puts every tag and panel in the world away at
    // once this way, while their owners go on placing them.
    bool Shown() const { return _visible && (_mode == RenderMode::ScreenSpace || _worldSpaceShown); }
    static bool WorldSpaceShown() { return _worldSpaceShown; }
    static void ShowWorldSpace(bool shown) { _worldSpaceShown = shown; }
    // Multiplies the opacity of everything drawn in this tree (and nested trees), 0..1.
    float Alpha() const { return _alpha; }
    void Alpha(float alpha) { _alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }

    RectTransform* Rect() const;
    // Whether no ancestor carries a canvas; a nested canvas is part of its root's tree.
    bool IsRoot() const;
    // Places and sizes the root rectangle for the mode, the scale factor and the screen.
    void Fit();

    // The enabled canvases of every scene, in draw order (bottom first).
    static const std::vector<Canvas*>& EnabledCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    void Fit(RectTransform& rect);
    void Register();
    void Unregister();

    RenderMode _mode = RenderMode::ScreenSpace;
    float _scaleFactor = 1;
    int _sortingOrder = 0;
    std::uint64_t _serial = 0;  // creation order, for canvases of equal sorting order
    bool _visible = true;
    float _alpha = 1;
    bool _registered = false;
    static inline bool _worldSpaceShown = true;
};

}  // namespace engine
