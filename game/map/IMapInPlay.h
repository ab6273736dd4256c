#pragma once
// Whoever holds the map of the level in play (the level flow), as the things that move over that
// map see it: an adult dragon picks the lands it flies to from it. The level flow offers it, and
// is found under it.
namespace Hatchvale {

class Map;

class IMapInPlay {
public:
    virtual ~IMapInPlay() = default;
    // The map built for the level in play; null before the first build.
    virtual Map* MapInPlay() const = 0;
};

}  // namespace Hatchvale
