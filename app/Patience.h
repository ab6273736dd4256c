#pragma once
// How long the autoplayer keeps trying to reach each spot before it gives up on it. Each spot has
// its own count, kept while it switches between spots, so two pickups it can see but not reach
// cannot hold it for good by taking turns. Forget() starts afresh (a land opened, a new level).
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Hatchvale::App {

class Patience {
public:
    static constexpr float SAME_SPOT = 0.1f;

    explicit Patience(int steps) : _steps(steps) {}

    // One more step spent on `spot`; false once it has had all its steps (from then on, always).
    bool Spend(engine::Vec3 spot) {
        if (GivenUp(spot)) return false;
        auto it = std::find_if(_tries.begin(), _tries.end(), [&](const auto& t) { return Same(t.first, spot); });
        if (it == _tries.end()) {
            _tries.emplace_back(spot, 0);
            it = _tries.end() - 1;
        }
        if (++it->second <= _steps) return true;
        _givenUp.push_back(spot);
        _tries.erase(it);
        return false;
    }
    bool GivenUp(engine::Vec3 spot) const {
        return std::any_of(_givenUp.begin(), _givenUp.end(), [&](engine::Vec3 g) { return Same(g, spot); });
    }
    std::size_t GivenUpCount() const { return _givenUp.size(); }
    void Forget() {
        _tries.clear();
        _givenUp.clear();
    }

private:
    static bool Same(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3::Distance(a, b) < SAME_SPOT; }

    int _steps;
    std::vector<std::pair<engine::Vec3, int>> _tries;
    std::vector<engine::Vec3> _givenUp;
};

}  // namespace Hatchvale::App
