#pragma once
// Sets one colour property of a renderer through a property block of its own, so the shared
// material stays untouched.
#include <string>

#include "engine/render/Material.h"
#include "game/animation/ColorFromTo.h"
#include "game/animation/PercentageSetter.h"

namespace engine {
class Renderer;
}

namespace Hatchvale {

class PercentageBasedRendererMaterialColorSetter : public PercentageSetter {
public:
    void Initialize(const ColorFromTo* settings) { _settings = settings; }
    void Set(float percentage) override;

    // Authored.
    void SetRenderer(engine::Renderer* renderer) { _renderer = renderer; }
    void SetProperty(std::string property);

protected:
    void Awake() override;

private:
    engine::Renderer* _renderer = nullptr;
    std::string _property;
    const ColorFromTo* _settings = nullptr;
    int _propertyId = 0;
    engine::MaterialPropertyBlock _block;
};

}  // namespace Hatchvale
