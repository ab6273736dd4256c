#pragma once
// Where the gems of an opened chest fly on the reward screen: a force field that pulls them in.
#include "engine/scene/Component.h"

namespace engine {
class ForceField;
}

namespace Hatchvale {

class UI_Attractor : public engine::Component {
public:
    engine::ForceField* Field() const { return _field; }
    // Authored.
    void SetField(engine::ForceField* field) { _field = field; }

private:
    engine::ForceField* _field = nullptr;
};

}  // namespace Hatchvale
