#pragma once
// The playing field of a level. Its lands are already placed in the map template; the map finds
// them by probing the centre of every cell of its grid, numbers them column by column (the index
// is part of every key a land saves), puts a filler in cells that hold other geometry but no land,
// and from then on starts and ticks the lands.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace Hatchvale {

class ILand;
class Theme;

class Map : public engine::Component {
public:
    // The probe of a cell reaches this share of the way to the cell's edge.
    static constexpr float PROBE_SHARE = 0.75f;

    // Gives the theme to every active themable part of the map.
    void SetTheme(const Theme* theme);
    // Builds the grid and numbers the lands; once per map.
    void Initialize();
    void Begin();
    void Tick();

    // The first starting land's position, or the origin (logged) when there is none.
    engine::Vec3 GetStartingPosition() const;
    // A land position raised by `offsetY`, at least `target` away from `position`; shuffles the
    // lands first. The origin (logged) when none is far enough.
    engine::Vec3 GetRandomPosition(float offsetY, float target, engine::Vec3 position);

    const std::vector<ILand*>& Lands() const { return _lands; }
    int GridSizeX() const { return _gridSizeX; }
    int GridSizeY() const { return _gridSizeY; }

    // Authored.
    void SetEmpty(const engine::Template* empty) { _empty = empty; }
    void SetHolder(engine::SceneObject* holder) { _holder = holder; }
    void SetPosition(engine::Vec3 position) { _position = position; }
    void SetWorldSize(engine::Vec2 worldSize) { _worldSize = worldSize; }
    void SetRadius(float radius) { _radius = radius; }

private:
    void CreateGrid();
    void FindAwake();
    engine::Vec3 CellCentre(int i, int j) const;

    const engine::Template* _empty = nullptr;
    const Theme* _theme = nullptr;  // the last one given, for the parts the grid adds
    engine::SceneObject* _holder = nullptr;
    engine::Vec3 _position{};
    engine::Vec2 _worldSize{};
    float _radius = 2.5f;

    float _diameter = 0;
    int _gridSizeX = 0;
    int _gridSizeY = 0;
    std::vector<ILand*> _lands;
    // The lands that tick, and the count of land changes and lands they were found for.
    std::vector<std::pair<std::size_t, ILand*>> _awake;  // with each one's place in _lands
    std::uint64_t _awakeFor = ~std::uint64_t{0};
    std::size_t _awakeLands = 0;
};

}  // namespace Hatchvale
