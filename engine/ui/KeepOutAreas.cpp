/*
 * Serves one shared measurement of the keep-out rectangles, taken again only when it may be out of
 * date. Now asks StillMeasured to compare the recorded inputs with the present ones and calls
 * Measure if any differ. Measure rebuilds the list, raises the version if the result changed, and
 * records the inputs for the next check.
 */
#include "engine/ui/KeepOutAreas.h"

#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/WorldKeepOut.h"

namespace engine {

namespace {
// One measure is kept for all callers: asking for another scene replaces it, and references
// returned earlier then show the new content.
KeepOutAreas kept;
std::uint64_t measures = 0;
}  // namespace

const KeepOutAreas& KeepOutAreas::Now(const Scene& scene) {
    const Camera* camera = Camera::Main();
    if (!kept.StillMeasured(scene, camera)) kept.Measure(scene, camera);
    return kept;
}

std::uint64_t KeepOutAreas::Measures() { return measures; }

bool KeepOutAreas::StillMeasured(const Scene& scene, const Camera* camera) const {
    if (!_measured || _scene != &scene || _camera != camera || _width != Screen::Width() ||
        _height != Screen::Height() || _screenAreas != ScreenKeepOut::Changes() ||
        _worldAreas != WorldKeepOut::Changes())
        return false;
    // The view affects only the world's areas, so a moving camera forces no new measure while
    // there are none.
    if (camera && !WorldKeepOut::All().empty() && camera->ViewVersion() != _view) return false;
    // Areas of other scenes were not measured; checking them too costs little and keeps this simple.
    for (const ScreenKeepOut* area : ScreenKeepOut::All())
        if (area->GetTransform().ChangedSince(_stamp)) return false;
    for (const WorldKeepOut* area : WorldKeepOut::All())
        if (area->GetTransform().ChangedSince(_stamp)) return false;
    return true;
}

void KeepOutAreas::Measure(const Scene& scene, const Camera* camera) {
    ++measures;
    // Keeps the old rectangles for the comparison below and reuses both buffers' storage.
    _before.swap(rects);
    const std::size_t worldBefore = world;
    rects.clear();
    for (const ScreenKeepOut* area : ScreenKeepOut::All())
        if (RectTransform* rect = area->Rect(); rect && &area->GetScene() == &scene) rects.push_back(rect->WorldRect());
    // With three screen areas measured, `world` is 3 and rects[3] is the first world area, if any.
    world = rects.size();
    if (camera)
        for (const WorldKeepOut* area : WorldKeepOut::All()) {
            Rect covered;
            if (&area->GetScene() == &scene && area->ScreenRect(*camera, covered)) rects.push_back(covered);
        }
    // The split is compared as well: the same rectangles divided differently between screen and
    // world count as a change.
    if (!_measured || rects.size() != _before.size() || world != worldBefore ||
        (!rects.empty() && std::memcmp(rects.data(), _before.data(), rects.size() * sizeof(Rect)) != 0))
        ++version;
    // Read after measuring: bringing the layouts up to date may have written the transforms.
    _measured = true;
    _scene = &scene;
    _camera = camera;
    _view = camera ? camera->ViewVersion() : 0;
    _width = Screen::Width();
    _height = Screen::Height();
    _screenAreas = ScreenKeepOut::Changes();
    _worldAreas = WorldKeepOut::Changes();
    _stamp = Transform::LatestChange();
}

}  // namespace engine
