#pragma once
// A level's map as authored data: a grid of characters, top row farthest from the camera, and a
// legend that says what each character stands for. The map recipe turns it into the map template.
#include <string>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Math.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale::Content {

enum class LandKind { Starting, Instant, Locked, None };
enum class PriceKind { Resource, Dragons, Lands };

struct LandPrice {
    PriceKind Kind = PriceKind::Resource;
    const ResourceType* Resource = nullptr;
    int Amount = 0;

    template <class V>
    void Fields(V& v) {
        v.Enum("Kind", Kind,
               {{"Resource", PriceKind::Resource}, {"Dragons", PriceKind::Dragons}, {"Lands", PriceKind::Lands}});
        v.Optional("Resource", Resource);
        v("Amount", Amount);
    }
};

// One land of a layout as the land recipe builds it: what kind of land it is and, for a land for
// sale, its price. What stands on it is not part of it: the map places that, and the land finds it.
struct LayoutLand {
    LandKind Kind = LandKind::Locked;
    LandPrice Price;
    // The theme's small decorations on the land's look, each a mesh placed from the land's middle.
    struct Decoration {
        std::string Mesh;
        engine::Vec3 At{};
        float Yaw = 0, Scale = 1;
    };
    std::vector<Decoration> Decorations;
};

struct LegendEntry {
    std::string Symbol;
    LandKind Land = LandKind::None;
    LandPrice Price;
    std::vector<std::string> Contents;  // template names of what stands on the land

    template <class V>
    void Fields(V& v) {
        v("Symbol", Symbol);
        v.Enum("Land", Land,
               {{"Starting", LandKind::Starting},
                {"Instant", LandKind::Instant},
                {"Locked", LandKind::Locked},
                {"None", LandKind::None}});
        v.Optional("Price", Price);
        v.Optional("Contents", Contents);
    }
};

class MapLayout : public engine::DataAsset {
public:
    std::vector<std::string> Rows;
    std::vector<LegendEntry> Legend;
    // Varies where the decorations go; with the layout's name it fixes them.
    int Seed = 0;

    template <class V>
    void Fields(V& v) {
        v("Rows", Rows);
        v("Legend", Legend);
        v.Optional("Seed", Seed);
    }

    int Columns() const { return Rows.empty() ? 0 : static_cast<int>(Rows.front().size()); }
    int RowCount() const { return static_cast<int>(Rows.size()); }
    const LegendEntry* Find(char symbol) const {
        for (const LegendEntry& e : Legend)
            if (e.Symbol.size() == 1 && e.Symbol[0] == symbol) return &e;
        return nullptr;
    }
};

}  // namespace Hatchvale::Content
