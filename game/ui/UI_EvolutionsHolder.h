#pragma once
// The list of the evolutions screen: one pooled entry per evolution line of the level, and the
// unlocked counter over the number of kinds listed.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Hatchvale {

class Dragon;
class DragonEvolutionSettings;
class Dragons;
class EvolutionGraph;
class UI_Evolution;
class UI_EvolutionPhase;
class UI_EvolutionProvider;

class UI_EvolutionsHolder : public engine::Component {
public:
    // Every entry back to its pool.
    void Clear();
    // One entry per setting of `show`, in order, each over its line of `graph`.
    void Add(const EvolutionGraph& graph, const std::vector<const DragonEvolutionSettings*>& show);
    // The slot of `dragon`, or null with a warning.
    UI_EvolutionPhase* Get(Dragon& dragon) const;
    const std::vector<UI_Evolution*>& Entries() const { return _accumulations; }
    void UpdateText();

    // Authored.
    void SetText(engine::Text* text) { _text = text; }
    void SetProvider(const UI_EvolutionProvider* provider) { _provider = provider; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Dragons* Registry();

    engine::Text* _text = nullptr;
    const UI_EvolutionProvider* _provider = nullptr;
    std::vector<UI_Evolution*> _accumulations;
    Dragons* _dragons = nullptr;
    bool _listening = false;
    std::string _value;
};

}  // namespace Hatchvale
