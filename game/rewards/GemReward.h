#pragma once
// A chest of gems. Its amount and opened flag are stored under the template's index, not the
// slot's, so a chest keeps its state when a new deal moves it.
#include <memory>
#include <optional>
#include <string>

#include "game/persistence/PreferencesIntPersistence.h"
#include "game/rewards/Reward.h"

namespace Hatchvale {

// A half-open range of whole numbers: x up to but not including y.
struct IntRange {
    int x = 0;
    int y = 0;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

class GemReward : public Reward {
public:
    static constexpr const char* GEM_REWARD_CLAIMED = "GemRewardOpened";
    static constexpr const char* GEM_REWARD_AMOUNT = "GemRewardAmount";

    void Initialize(int index) override;
    void Restart() override;
    // Adds the amount to the gems, then marks the chest open.
    void Claim() override;
    void Save() override;
    std::unique_ptr<Reward> Copy() const override;
    void Load();

    int Amount() const { return _amount; }
    int Index() const { return _index; }
    IntRange MinMax() const { return _minMax; }
    void MinMax(IntRange range) { _minMax = range; }

    template <class V>
    void Fields(V& v) {
        v("MinMax", _minMax);
    }

private:
    IntRange _minMax;
    int _amount = 0;
    int _index = 0;
    std::optional<PreferencesIntPersistence> _amountName;
    std::optional<PreferencesIntPersistence> _claimedName;
};

}  // namespace Hatchvale
