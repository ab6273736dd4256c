/*
 * The property name is resolved to an id in Awake or SetProperty, not on every Set, which only
 * blends the colours, stores the result in this component's own block and hands that block to the
 * renderer.
 */
#include "game/animation/PercentageBasedRendererMaterialColorSetter.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/PercentageLerp.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void PercentageBasedRendererMaterialColorSetter::Awake() { _propertyId = engine::ShaderProperty::ToId(_property); }

void PercentageBasedRendererMaterialColorSetter::SetProperty(std::string property) {
    _property = std::move(property);
    // A setter wired after it woke (a test, a tool) still writes the property it names.
    _propertyId = engine::ShaderProperty::ToId(_property);
}

void PercentageBasedRendererMaterialColorSetter::Set(float percentage) {
    // An empty name counts as unset, because its id would not stand for an authored property.
    if (!_renderer || !_settings || _property.empty()) {
        Debugger::Logger<WarningLogger>().Log(
            "PercentageBasedRendererMaterialColorSetter :: needs a renderer, a property and colours. Must Fix.",
            &Object());
        return;
    }
    // With red going from 0.2 to 0.6, percentage 0.5 stores 0.4.
    _block.SetColor(_propertyId, PercentageLerp(_settings->From, _settings->To, percentage));
    _renderer->SetPropertyBlock(_block);
}

}  // namespace Hatchvale
