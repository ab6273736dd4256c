#pragma once
// What a dragon kind produces, on its book page: one pooled line per resource.
#include <vector>

#include "engine/scene/Component.h"

namespace Hatchvale {

class AccumulationSettings;
class UI_Accumulation;
class UI_AccumulationProvider;

class UI_AccumulationHolder : public engine::Component {
public:
    // Every line back to its pool.
    void Clear();
    // One line per resource of `settings`, in order.
    void Add(const AccumulationSettings& settings);
    const std::vector<UI_Accumulation*>& Lines() const { return _accumulations; }

    // Authored.
    void SetProvider(const UI_AccumulationProvider* provider) { _provider = provider; }

protected:
    void Awake() override { _accumulations.reserve(4); }

private:
    const UI_AccumulationProvider* _provider = nullptr;
    std::vector<UI_Accumulation*> _accumulations;
};

}  // namespace Hatchvale
