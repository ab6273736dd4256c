#pragma once
// Marks a screen-space rectangle (a counter, a badge) that world panels keep clear of: a panel
// that opts in fades out as it comes near one, rather than drawing over it (WorldPanel). The
// rectangle counts while its object is active and the component enabled.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class ScreenKeepOut : public Component {
public:
    ~ScreenKeepOut() override;
    // The live areas, in the order they were enabled.
    static const std::vector<ScreenKeepOut*>& All() { return Registry(); }
    // Counts every change of the live list: an area enabled or disabled.
    static std::uint64_t Changes() { return _changes; }
    RectTransform* Rect() const { return _rect; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<ScreenKeepOut*>& Registry();
    void Unregister();

    RectTransform* _rect = nullptr;
    static inline std::uint64_t _changes = 0;
};

}  // namespace engine
