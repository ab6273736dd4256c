// The autoplayer's dealings with what keys, gems and resources buy: chests on the reward screen
// and yield upgrades in an upgrades building.
#include <algorithm>

#include "app/Autoplayer.h"
#include "engine/scene/Scene.h"
#include "game/core/MonoServices.h"
#include "game/economy/Keys.h"
#include "game/economy/ResourceMultiplierUpgrade.h"
#include "game/economy/Resources.h"
#include "game/economy/Upgrades.h"
#include "game/economy/Wallet.h"
#include "game/harvest/AddToKeysPickupResponse.h"
#include "game/harvest/Pickable.h"
#include "game/map/Map.h"
#include "game/player/HarvesterDetector.h"
#include "game/rewards/GemReward.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_GemReward.h"
#include "game/rewards/UI_KeyUsedProcessor.h"
#include "game/rewards/UI_RewardHolder.h"
#include "game/rewards/UI_Rewards.h"
#include "game/rewards/UI_RewardsButton.h"
#include "game/rewards/UI_RewardsHolder.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_ResourceMultiplierUpgrade.h"
#include "game/ui/UI_Upgrades.h"
#include "game/ui/UI_UpgradesHolder.h"

namespace Hatchvale::App {

namespace {

constexpr int CHEST_PAUSE = 40;  // frames an opened chest plays out before the next tap
constexpr const char* OPENING_CHESTS = "opening the reward screen";
constexpr const char* BUYING_UPGRADE = "buying an upgrade";

int BalanceOf(const ResourceType* type) {
    Resources* resources = MonoServices::Get<Resources>();
    IResource* r = resources && type ? resources->Get(type) : nullptr;
    return r ? r->Balance() : 0;
}

// A chest on the board that a key opens now: dealt, closed, and not shown open from the start.
UI_GemReward* ClosedChest(const UI_Rewards& screen) {
    if (!screen.Holder()) return nullptr;
    for (const UI_RewardHolder* slot : screen.Holder()->Slots()) {
        auto* chest = slot ? dynamic_cast<UI_GemReward*>(slot->Shown()) : nullptr;
        if (chest && chest->Shown() && !chest->Shown()->Claimed() && !chest->StartOpened() && chest->Button())
            return chest;
    }
    return nullptr;
}

}  // namespace

void Autoplayer::View::Owe(const ResourceType* type, int amount) {
    if (!type || amount <= 0) return;
    const int missing = amount - BalanceOf(type);
    if (nextType && missing >= nextMissing) return;
    nextType = type;
    nextOwed = amount;
    nextMissing = missing;
}

// A key lying on an open land opens a chest: worth fetching before the level ends, while it can
// hold another.
std::optional<engine::Vec3> Autoplayer::FetchKey(View& view) {
    if (Wallet::Get<Keys>().Amount() >= Keys::MAX) return std::nullopt;
    for (const Pickable* pickable : _world.pickables) {
        if (!AutoplayerWorld::Active(*pickable) || pickable->PickedUp() ||
            !pickable->Object().GetComponent<AddToKeysPickupResponse>())
            continue;
        const engine::Vec3 p = pickable->GetTransform().Position();
        if (!view.Open(CellOf(p)) || !_patience.Spend(p)) continue;
        if (WalkTo(view, p, "fetching a key")) return _path.front();
    }
    return std::nullopt;
}

bool Autoplayer::Chests(engine::Scene& scene) {
    UI_Rewards* screen = _rewardScreens.FirstActive(scene);
    if (!screen) return false;
    const int keys = Wallet::Get<Keys>().Amount();
    if (!screen->IsOpen()) {
        _chest = nullptr;
        _chestWait = 0;
        UI_RewardsButton* offer = keys > 0 ? _rewardButtons.FirstActive(scene) : nullptr;
        if (!offer || !offer->Offers() || !offer->Button()) return false;
        TapAfterPause(offer->Button(), OPENING_CHESTS, PRESS_PAUSE);
        return true;
    }
    if (_goal == OPENING_CHESTS) {
        // The board pops up element by element: let it finish before the first tap.
        _goal = "looking at the chests";
        _chestWait = CHEST_PAUSE;
    }
    if (_chest && static_cast<const GemReward*>(_chest)->Claimed()) {
        ++_chests;
        _chest = nullptr;
        _chestWait = CHEST_PAUSE;
    }
    if (_chestWait > 0 && !_down) {
        --_chestWait;
        return true;
    }
    if (UI_GemReward* chest = keys > 0 ? ClosedChest(*screen) : nullptr) {
        Tap(*chest->Button(), "opening a chest");
        _chest = chest->Shown();
        return true;
    }
    // Out of keys: one more for gems when the chests still closed hold more than it costs, on
    // average, and the gems are not put by for a skin it is about to buy.
    if (UI_KeyUsedProcessor* processor = screen->Processor(); processor && processor->Offering()) {
        int closed = 0, held = 0;
        if (const Rewards* board = screen->Board())
            for (const auto& award : board->Awards())
                if (const auto* gems = dynamic_cast<const GemReward*>(award.get()); gems && !gems->Claimed()) {
                    ++closed;
                    held += gems->Amount();
                }
        const bool worth = closed > 0 && held >= closed * UI_KeyUsedProcessor::KEY_PRICE;
        if (UI_Button* answer = worth ? screen->Ad() : screen->No()) {
            if (worth && _goal != "buying a key") ++_keysBought;
            Tap(*answer, worth ? "buying a key" : "declining the key");
        }
        return true;
    }
    if (UI_Button* close = screen->CloseButton() ? screen->CloseButton() : screen->Next())
        Tap(*close, "closing the chests");
    return true;
}

void Autoplayer::CountSwing(int level) {
    if (level != _harvestLevel) {
        _harvested.clear();
        _harvestLevel = level;
    }
    if (!_swinging || !_harvesting || _goal != "harvesting") return;
    auto it = std::find_if(_harvested.begin(), _harvested.end(), [&](const auto& h) { return h.first == _harvesting; });
    if (it == _harvested.end())
        _harvested.emplace_back(_harvesting, 1);
    else
        ++it->second;
}

const ResourceType* Autoplayer::MostHarvested() const {
    const ResourceType* most = nullptr;
    int steps = 0;
    for (const auto& [type, n] : _harvested)
        if (n > steps) {
            most = type;
            steps = n;
        }
    return most;
}

// A yield upgrade for the resource it harvests most, when what it pays leaves enough of that
// resource for the next purchase priced in it.
std::optional<engine::Vec3> Autoplayer::BuyUpgrade(View& view) {
    _upgrade = nullptr;
    const ResourceType* most = MostHarvested();
    if (!most) return std::nullopt;
    for (const Upgrades* building : _world.upgrades) {
        if (!AutoplayerWorld::Active(*building)) continue;
        HarvesterDetector* detector = building->Detector();
        if (!detector) continue;
        const engine::Vec3 at = detector->GetTransform().Position();
        if (!view.Open(CellOf(at))) continue;
        for (const Upgrade* u : building->Content()) {
            const auto* upgrade = dynamic_cast<const ResourceMultiplierUpgrade*>(u);
            if (!upgrade || upgrade->Upgraded() != most || !upgrade->CanBuy()) continue;
            // Paying in the resource of the next purchase would put that purchase off.
            const int keep = upgrade->Paid() == view.nextType ? view.nextOwed : 0;
            if (BalanceOf(upgrade->Paid()) - upgrade->CurrentCost() < keep) continue;
            if (!WalkTo(view, at, "going to the upgrades", BUILDING_REACH)) continue;
            _upgrade = upgrade;
            _upgradeCost = upgrade->CurrentCost();
            return _path.front();
        }
    }
    return std::nullopt;
}

// In the building it walked to, it taps the card of the upgrade it came for.
bool Autoplayer::TapUpgrade(engine::Scene& scene) {
    if (!_upgrade) return false;
    if (_upgrade->CurrentCost() != _upgradeCost) {
        ++_upgrades;  // the price moved on: that purchase went through
        _upgrade = nullptr;
        return false;
    }
    UI_Upgrades* panel = _upgradePanels.FirstActive(scene);
    if (!panel || !panel->IsOpen() || !panel->Holder() || !_upgrade->CanBuy()) return false;
    for (UI_Upgrade* card : panel->Holder()->Content()) {
        auto* multiplier = dynamic_cast<UI_ResourceMultiplierUpgrade*>(card);
        if (!multiplier || multiplier->Shown() != _upgrade || !multiplier->BuyButton()) continue;
        TapAfterPause(multiplier->BuyButton(), BUYING_UPGRADE, PRESS_PAUSE);
        return true;
    }
    return false;
}

}  // namespace Hatchvale::App
