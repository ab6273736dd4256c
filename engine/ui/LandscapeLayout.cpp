/*
 * Records the rectangle's authored placement on waking, then writes that or the landscape one
 * whenever the orientation differs from the one last applied.
 */
#include "engine/ui/LandscapeLayout.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LandscapeLayout::Awake() {
    _rect = GetComponent<RectTransform>();
    // Must be read before Apply, which may overwrite it with the landscape values.
    if (_rect)
        _portrait = {_rect->AnchorMin(), _rect->AnchorMax(), _rect->Pivot(), _rect->SizeDelta(),
                     _rect->AnchoredPosition()};
    Apply();
}

void LandscapeLayout::Apply() {
    if (!_rect) return;
    // A square screen counts as portrait.
    const Applied now = Screen::Width() > Screen::Height() ? Applied::Landscape : Applied::Portrait;
    if (now == _applied) return;
    _applied = now;
    const RectPlacement& p = now == Applied::Landscape ? _landscape : _portrait;
    _rect->Anchors(p.anchorMin, p.anchorMax);
    _rect->Pivot(p.pivot);
    _rect->SizeDelta(p.size);
    _rect->AnchoredPosition(p.position);
}

}  // namespace engine
