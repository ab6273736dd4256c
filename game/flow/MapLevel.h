#pragma once
// A level played on a map: the template its map is built from, the theme laid over it, and the
// dragon lines the evolutions screen and the dragon book show while it is played.
//
// Data assets cannot refer to templates yet, so the asset names its map template and the content
// layer binds that name once the assets have loaded (BindMap); until then Map() is null.
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/flow/Level.h"
#include "game/map/Theme.h"

namespace engine {
class Template;
class TemplateLibrary;
}  // namespace engine

namespace Hatchvale {

class MapLevel : public Level {
public:
    std::string MapTemplate;
    const Hatchvale::Theme* Theme = nullptr;
    std::vector<const DragonEvolutionSettings*> Evolutions;
    std::vector<const DragonEvolutionSettings*> Book;

    // The template named by MapTemplate, once bound.
    const engine::Template* Map() const { return _map; }
    // Looks MapTemplate up in `templates`; false, leaving Map() null, when it is not there. Binding
    // is part of loading, which is why it works on a loaded (const) asset.
    bool BindMap(const engine::TemplateLibrary& templates) const;

    template <class V>
    void Fields(V& v) {
        Level::Fields(v);
        v("MapTemplate", MapTemplate);
        v("Theme", Theme);
        v.Optional("Evolutions", Evolutions);
        v.Optional("Book", Book);
    }

private:
    mutable const engine::Template* _map = nullptr;
};

}  // namespace Hatchvale
