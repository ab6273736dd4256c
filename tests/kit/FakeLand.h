#pragma once
// A land with nothing behind it, for tests of what stands on, buys or neighbours a land: the test
// sets what it answers, and it counts what the map asks of it.
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"

namespace kit {

class FakeLand : public Hatchvale::ILand {
public:
    explicit FakeLand(std::string landPath = "Land_0", bool isAvailable = false)
        : path(std::move(landPath)), available(isAvailable) {}

    std::string path;
    bool available = false;
    bool starting = false;
    bool instantly = false;
    engine::Vec3 position{};
    Hatchvale::LandNeighbours neighbours;
    int initialized = -1;  // the index the map gave it
    int begun = 0;
    int ticks = 0;

    Hatchvale::LandNeighbours& Neighbours() override { return neighbours; }
    bool StartingLand() const override { return starting; }
    const std::string& Path() const override { return path; }
    void Initialize(int index) override {
        initialized = index;
        path = "Land_" + std::to_string(index);
    }
    void Begin() override { ++begun; }
    void Tick() override { ++ticks; }
    bool UnlockedInstantly() const override { return instantly; }
    bool Available() const override { return available; }
    engine::Vec3 GetPositionWithOffsetY(float offsetY) const override { return Where() + engine::Vec3{0, offsetY, 0}; }

protected:
    virtual engine::Vec3 Where() const { return position; }
};

// The same land as a component, found in the scene as a map finds its lands, standing where its
// object stands.
class FakeLandObject : public engine::Component, public FakeLand {
protected:
    engine::Vec3 Where() const override { return GetTransform().Position(); }
};

}  // namespace kit
