#pragma once
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

// The base of labels that refresh themselves every frame: whoever shows something on it listens.
class UI_Label : public engine::Component {
public:
    engine::Signal<> OnUpdated;

    void Update() override { OnUpdated.Raise(); }

protected:
    UI_Label() = default;
};

}  // namespace Hatchvale
