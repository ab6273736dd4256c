#pragma once
#include "engine/scene/Component.h"

namespace Hatchvale {

// A step of a screen that can be shown and hidden, with or without its transition. A plain phase
// has nothing of its own to show, so all four do nothing; phases with content override them.
class UI_Phase : public engine::Component {
public:
    virtual void Show() {}
    virtual void ShowInstantly() {}
    virtual void Hide() {}
    virtual void HideInstantly() {}
};

}  // namespace Hatchvale
