/*
 * Keeps one shared list of the enabled areas, with a counter that readers can compare to notice a
 * change.
 */
#include "engine/ui/ScreenKeepOut.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<ScreenKeepOut*>& ScreenKeepOut::Registry() {
    static std::vector<ScreenKeepOut*> all;
    return all;
}

ScreenKeepOut::~ScreenKeepOut() { Unregister(); }

void ScreenKeepOut::Awake() { _rect = GetComponent<RectTransform>(); }

void ScreenKeepOut::OnEnable() {
    if (!_rect) _rect = GetComponent<RectTransform>();
    // Removing first keeps a repeated enable from listing the area twice; the count rises by two
    // here.
    Unregister();
    Registry().push_back(this);
    ++_changes;
}

void ScreenKeepOut::OnDisable() { Unregister(); }

void ScreenKeepOut::Unregister() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    ++_changes;
}

}  // namespace engine
