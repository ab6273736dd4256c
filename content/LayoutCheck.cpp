/*
 * Checks a map layout on its grid alone and throws on the first problem found. Grid turns the
 * layout's text rows into a list of lands, and a land's index in that list is its identity in the
 * rest of the code. CheckLayoutCanBePlayed tests the prices, then the starting land, portal and
 * neighbours, and after that lets Reach simulate the purchases. Reach does all its work in its
 * constructor, so its counts are final once it exists. The layout must outlive both, since the
 * cells point at its legend entries.
 */
#include "content/LayoutCheck.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "content/MapLayout.h"
#include "content/PetRecipes.h"
#include "content/Recipes.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLibrary.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/core/AssetBounds.h"

namespace Hatchvale::Content {

namespace {

// A land's place on the grid, counted from 0, so error messages point at Rows[0] and column 0 for
// the top left cell. The entry is borrowed from the layout and is shared by all cells drawn with
// the same letter.
struct Cell {
    int row = 0;
    int column = 0;
    const LegendEntry* entry = nullptr;
};

std::string At(const Cell& cell) { return "column " + std::to_string(cell.column); }
std::string Row(int row) { return "Rows[" + std::to_string(row) + "]"; }

// Matches the whole name, unlike Hatch, which matches a prefix.
bool Holds(const LegendEntry& entry, std::string_view name) {
    return std::find(entry.Contents.begin(), entry.Contents.end(), name) != entry.Contents.end();
}

class Grid {
public:
    explicit Grid(const MapLayout& layout) : _columns(layout.Columns()), _rows(layout.RowCount()) {
        _cells.assign(static_cast<std::size_t>(_columns * _rows), -1);
        for (int r = 0; r < _rows; ++r)
            for (int c = 0; c < _columns; ++c) {
                const std::string& row = layout.Rows[static_cast<std::size_t>(r)];
                // A row may be shorter than the widest one; the cells it lacks keep their -1 and
                // count as no land.
                if (static_cast<std::size_t>(c) >= row.size()) continue;
                const LegendEntry* entry = layout.Find(row[static_cast<std::size_t>(c)]);
                if (!entry || entry->Land == LandKind::None) continue;
                // The index is taken before the push, so it is the position the new cell is about
                // to get. Lands are numbered row by row, left to right.
                _cells[static_cast<std::size_t>(r * _columns + c)] = static_cast<int>(_lands.size());
                _lands.push_back(Cell{r, c, entry});
            }
    }

    const std::vector<Cell>& Lands() const { return _lands; }

    // The lands around one, diagonals included, as the game finds a land's neighbours.
    template <class F>
    void ForNeighbours(const Cell& cell, F&& visit) const {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = cell.row + dr, c = cell.column + dc;
                // The bounds test must come before the lookup: at column 0, dc = -1 would
                // otherwise read the last cell of the row above. A land in a corner of the map has
                // at most three neighbours.
                if ((dr == 0 && dc == 0) || r < 0 || c < 0 || r >= _rows || c >= _columns) continue;
                const int index = _cells[static_cast<std::size_t>(r * _columns + c)];
                if (index >= 0) visit(index);
            }
    }

private:
    int _columns;
    int _rows;
    std::vector<int> _cells;  // index into _lands, or -1 where there is no land
    std::vector<Cell> _lands;
};

// Plays the layout's purchases in the most generous order: every land next to a reached one is
// bought as soon as its price can be met (resources are assumed to come; lands to open and
// dragons must already be there). A price in dragons counts the kinds unlocked, and every egg
// reached is taken to unlock both its baby and its adult kind. A portal that is not reached this
// way is reached by no play.
class Reach {
public:
    Reach(const Grid& grid, const engine::AssetLibrary& assets)
        : _grid(grid), _assets(assets), _open(grid.Lands().size(), false), _reached(grid.Lands().size(), false) {
        // Lands open from the start do not count towards a price in lands: only bought ones do.
        for (std::size_t i = 0; i < grid.Lands().size(); ++i)
            if (grid.Lands()[i].entry->Land != LandKind::Locked) _open[i] = true;
        // Visited rather than opened, so the starting land is not counted as bought. Instant lands
        // are open already but still have to be reached through a neighbour.
        for (std::size_t i = 0; i < grid.Lands().size(); ++i)
            if (grid.Lands()[i].entry->Land == LandKind::Starting) Visit(static_cast<int>(i));
        Run();
    }

    bool Reached(std::size_t land) const { return _reached[land]; }
    int Bought() const { return _bought; }
    int Eggs() const { return _eggs; }
    int Kinds() const { return static_cast<int>(_kinds.size()); }

private:
    using Waiting = std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>>;

    // Each land enters _next at most once, which is what lets Run come to an end.
    void Visit(int land) {
        if (_reached[static_cast<std::size_t>(land)]) return;
        _reached[static_cast<std::size_t>(land)] = true;
        _next.push_back(land);
    }

    // Counts the purchase, then queues the land so that its own contents and neighbours are looked
    // at. The guard keeps a land from being counted twice.
    void Open(int land) {
        if (_open[static_cast<std::size_t>(land)]) return;
        _open[static_cast<std::size_t>(land)] = true;
        ++_bought;
        Visit(land);
    }

    // Alternates between spreading from reached lands and buying one waiting land. The counts of
    // lands and kinds only grow and are never spent, so a price once met stays met and the order
    // of buying cannot change the result.
    void Run() {
        while (true) {
            while (!_next.empty()) {
                const int land = _next.back();
                _next.pop_back();
                const LegendEntry& entry = *_grid.Lands()[static_cast<std::size_t>(land)].entry;
                for (const std::string& content : entry.Contents) Hatch(content);
                _grid.ForNeighbours(_grid.Lands()[static_cast<std::size_t>(land)], [&](int other) {
                    const auto index = static_cast<std::size_t>(other);
                    if (_open[index]) {
                        Visit(other);
                        return;
                    }
                    // A land that touches several reached ones is put in a price queue just once.
                    if (_waiting[index]) return;
                    const LandPrice& price = _grid.Lands()[index].entry->Price;
                    switch (price.Kind) {
                        case PriceKind::Resource: Open(other); break;
                        case PriceKind::Lands: _forLands.emplace(price.Amount, other); break;
                        case PriceKind::Dragons: _forDragons.emplace(price.Amount, other); break;
                    }
                    _waiting[index] = true;
                });
            }
            // The cheapest price is on top, so if it cannot be met no other in that queue can.
            // With one land bought and prices of 1 and 3 waiting, the first opens and makes it two
            // bought; the second then waits for a third purchase.
            if (!_forLands.empty() && _forLands.top().first <= _bought) {
                Open(_forLands.top().second);
                _forLands.pop();
            } else if (!_forDragons.empty() && _forDragons.top().first <= Kinds()) {
                Open(_forDragons.top().second);
                _forDragons.pop();
            } else {
                // Nothing is left to spread from and neither queue has a price that can be met, so
                // the play is over.
                return;
            }
        }
    }

    void Hatch(const std::string& content) {
        const std::string_view prefix = PET_PREFIX;
        if (content.rfind(prefix, 0) != 0) return;
        // Counted before the lookup, so an egg whose pet is not found or has no evolution still
        // shows in the egg count but adds no kind.
        ++_eggs;
        const PetAsset* pet = _assets.Find<PetAsset>(std::string_view(content).substr(prefix.size()));
        if (!pet || !pet->Evolution) return;
        for (const DragonType* kind : {pet->Evolution->Baby, pet->Evolution->Adult})
            if (kind) _kinds.insert(kind);
    }

    const Grid& _grid;
    const engine::AssetLibrary& _assets;
    std::vector<bool> _open;
    std::vector<bool> _reached;
    // Sized from _grid, which must stay declared above it, because members are initialised in
    // order of declaration.
    std::vector<bool> _waiting = std::vector<bool>(_grid.Lands().size(), false);
    std::vector<int> _next;
    // Pairs of price and land index, smallest price first.
    Waiting _forLands;
    Waiting _forDragons;
    int _bought = 0;
    int _eggs = 0;
    // A set, so two eggs of the same pet add their kinds once.
    std::set<const DragonType*> _kinds;
};

}  // namespace

void CheckLayoutCanBePlayed(const MapLayout& layout, const std::string& file, const engine::AssetLibrary& assets) {
    // Always throws, so the code after a failed check can rely on what was checked.
    auto fail = [&](const std::string& field, const std::string& what) {
        throw engine::AssetError::At(file, field, what);
    };
    const Grid grid(layout);
    const auto lands = static_cast<int>(grid.Lands().size());
    // Counts cells, not legend entries: one letter used on five cells makes five lands for sale.
    const auto forSale = static_cast<int>(std::count_if(grid.Lands().begin(), grid.Lands().end(), [](const Cell& cell) {
        return cell.entry->Land == LandKind::Locked;
    }));

    for (std::size_t i = 0; i < layout.Legend.size(); ++i) {
        const LegendEntry& e = layout.Legend[i];
        if (e.Land != LandKind::Locked) continue;
        const std::string field = "Legend[" + std::to_string(i) + "].Price.Amount";
        // A price in lands counts the lands bought before it, so on the map it cannot ask for
        // more than the other lands for sale.
        const bool used =
            std::any_of(grid.Lands().begin(), grid.Lands().end(), [&](const Cell& cell) { return cell.entry == &e; });
        const bool inLands = used && e.Price.Kind == PriceKind::Lands;
        // With five lands for sale the limit is 4. With a single one it is 0, so no amount passes
        // and the message says there is nothing to count. An entry that no cell uses is held just
        // to the general limit.
        const int most = inLands ? std::min(forSale - 1, AssetBounds::MAX_PRICE) : AssetBounds::MAX_PRICE;
        if (e.Price.Amount < 1 || e.Price.Amount > most)
            fail(field, std::to_string(e.Price.Amount) + " is out of range: " +
                            (most < 1 ? std::string("this layout has no other land for sale to count")
                                      : "give from 1 to " + std::to_string(most)) +
                            (inLands && most >= 1 ? " (the other lands for sale in this layout)" : ""));
    }

    const Cell* starting = nullptr;
    const Cell* portal = nullptr;
    for (const Cell& cell : grid.Lands()) {
        if (cell.entry->Land == LandKind::Starting) {
            if (starting)
                fail(Row(cell.row), "a second starting land at " + At(cell) + " (the first is in " +
                                        Row(starting->row) + ", " + At(*starting) + "): a map starts from one land");
            starting = &cell;
        }
        // Keeps the first portal, for the final message; reaching a different one is enough to
        // pass.
        if (!portal && Holds(*cell.entry, PORTAL)) portal = &cell;
        // A map of a single land has no neighbours to look for, so it is not reported as cut off.
        bool alone = lands > 1;
        grid.ForNeighbours(cell, [&](int) { alone = false; });
        if (alone)
            fail(Row(cell.row), "the land at " + At(cell) + " has no land next to it, so no one can ever get there");
    }
    if (!starting) fail("Rows", "the layout has no starting land");
    if (!portal) fail("Legend", std::string("no land holds a \"") + PORTAL + "\", so the level can never be finished");

    // Needs the starting land checked above: without one nothing would be visited.
    const Reach reach(grid, assets);
    for (std::size_t i = 0; i < grid.Lands().size(); ++i)
        if (Holds(*grid.Lands()[i].entry, PORTAL) && reach.Reached(i)) return;
    fail(Row(portal->row), "the portal at " + At(*portal) +
                               " can never be reached: buying every land that can be bought opens " +
                               std::to_string(reach.Bought()) + " of the " + std::to_string(forSale) +
                               " lands for sale and reaches " + std::to_string(reach.Eggs()) + " egg(s) of " +
                               std::to_string(reach.Kinds()) + " dragon kind(s), which opens no way to it");
}

}  // namespace Hatchvale::Content
