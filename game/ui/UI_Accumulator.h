#pragma once
// The production panel over a nest: one line per resource its dragons produce. It hangs in the
// world and tilts every frame toward the camera about the world x axis only.
#include <vector>

#include "engine/scene/Component.h"
#include "game/dragons/IStoreView.h"

namespace Hatchvale {

class ResourceAccumulator;
class UI_CurrentAccumulation;
class UI_CurrentAccumulationProvider;

class UI_Accumulator : public engine::Component, public IStoreView {
public:
    // Every line back to its pool.
    void Clear() override;
    // One line per pile of `accumulator`, in order.
    void Initialize(ResourceAccumulator& accumulator) override;
    const std::vector<UI_CurrentAccumulation*>& Accumulations() const { return _accumulations; }

    void LateUpdate() override;

    // Authored. A panel drawn through a world panel is already square to the screen and leaves
    // its rotation alone.
    void SetLookAt(bool lookAt) { _lookAt = lookAt; }
    void SetProvider(const UI_CurrentAccumulationProvider* provider) { _provider = provider; }

protected:
    void Awake() override;

private:
    bool _lookAt = true;
    const UI_CurrentAccumulationProvider* _provider = nullptr;
    std::vector<UI_CurrentAccumulation*> _accumulations;
};

}  // namespace Hatchvale
