// The autoplayer's dealings with what stands on open lands besides harvestables: pets (eggs to
// hatch, babies to evolve, stores to collect), exchangers and the dragon book.
#include <algorithm>
#include <sstream>

#include "app/Autoplayer.h"
#include "game/core/IState.h"
#include "game/core/MonoServices.h"
#include "game/persistence/SaveableStateMachine.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/BabyDragon.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonEggState.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/DragonSmallState.h"
#include "game/dragons/Dragons.h"
#include "game/dragons/Pet.h"
#include "game/economy/Acquirable.h"
#include "game/economy/Exchanger.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/economy/Resources.h"
#include "game/flow/LevelManager.h"
#include "game/map/BookBuilding.h"
#include "game/map/Map.h"
#include "engine/scene/Scene.h"
#include "game/persistence/IIncrementalNumber.h"
#include "game/player/HarvesterDetector.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale::App {

namespace {

constexpr int BOOK_STEPS = 90;  // how long it reads the book

int BalanceOf(const ResourceType* type) {
    Resources* resources = MonoServices::Get<Resources>();
    IResource* r = resources && type ? resources->Get(type) : nullptr;
    return r ? r->Balance() : 0;
}

bool Wanted(const std::vector<const ResourceType*>& wanted, const ResourceType* type) {
    return std::find(wanted.begin(), wanted.end(), type) != wanted.end();
}

// The store a pet's current stage carries, if it has one yet.
ResourceAccumulator* StoreOf(const Pet& pet) {
    const SaveableStateMachine* states = pet.States();
    const IState* current = states ? states->Current() : nullptr;
    if (!current) return nullptr;
    if (current == pet.Small() && pet.Small()->Baby()) return pet.Small()->Baby()->Accumulator();
    if (current == pet.Grown() && pet.Grown()->Adult()) return pet.Grown()->Adult()->Accumulator();
    return nullptr;
}

}  // namespace

Autoplayer::~Autoplayer() {
    if (_dragons && MonoServices::Get<Dragons>() == _dragons)
        _dragons->OnNewlyUnlocked.Unsubscribe(this, &Autoplayer::Unlocked);
}

// Listens to the registry once it exists, to count what it raised.
void Autoplayer::Watch() {
    Dragons* dragons = MonoServices::Get<Dragons>();
    if (dragons == _dragons) return;
    _dragons = dragons;
    if (_dragons) _dragons->OnNewlyUnlocked.Subscribe(this, &Autoplayer::Unlocked);
}

void Autoplayer::Unlocked(Dragon& dragon) {
    if (!_dragons) return;
    for (const DragonEvolution& line : _dragons->Graph().Evolutions()) {
        if (!line.Settings) continue;
        if (line.Settings->Baby == dragon.Type) {
            ++_hatched;
            return;
        }
        if (line.Settings->Adult == dragon.Type) {
            ++_evolved;
            return;
        }
    }
}

// A store that held something last step and is empty now was collected (auto-collected
// resources never pile up, so they do not count). Only stores seen last step are compared: a
// store made where a destroyed one stood (a baby grown, a level left) is a new store, not the
// old one emptied, and keeping the old entries made the count depend on where memory fell.
void Autoplayer::CountStores() {
    std::vector<std::pair<const void*, int>> seen;
    for (const Pet* pet : _world.pets) {
        if (!AutoplayerWorld::Active(*pet)) continue;
        const ResourceAccumulator* store = StoreOf(*pet);
        if (!store) continue;
        const int now = store->GetTotalCurrent();
        auto it = std::find_if(_stores.begin(), _stores.end(), [&](const auto& s) { return s.first == store; });
        if (it != _stores.end() && it->second > 0 && now == 0) ++_collected;
        seen.emplace_back(store, now);
    }
    _stores = std::move(seen);
}

// A full store is worth the walk: a baby waits with it in its nest, an adult hovers over its nest
// and gathers nothing until it is collected.
std::optional<engine::Vec3> Autoplayer::CollectStore(View& view, int nearCells) {
    for (const Pet* pet : _world.pets) {
        if (!AutoplayerWorld::Active(*pet)) continue;
        const ResourceAccumulator* store = StoreOf(*pet);
        if (!store || store->GetTotalMax() <= 0 || !store->IsFull()) continue;
        const SaveableStateMachine* states = pet->States();
        HarvesterDetector* detector =
            states->Current() == pet->Small() ? pet->Small()->Detector() : pet->Grown()->Detector();
        if (!detector) continue;
        const Cell nest = CellOf(detector->GetTransform().Position());
        if (!view.Open(nest)) continue;
        // Near is near on foot. Counted across the map, a nest beyond water was near from the
        // land a purchase is paid at and far from the next land on the way round to it: the
        // player turned back to pay and on to the nest at that border for ever. Along the way
        // each land is one nearer, so a store near once stays near until it is reached.
        if (nearCells >= 0) {
            std::optional<std::vector<engine::Vec3>> way = PathTo(view.player, nest);
            if (!way || static_cast<int>(way->size()) > nearCells) continue;
        }
        if (WalkTo(view, detector->GetTransform().Position(), "collecting a store")) return _path.front();
    }
    return std::nullopt;
}

// An egg or a baby's evolution it can pay in full; one it cannot pay yet tells it what to gather.
std::optional<engine::Vec3> Autoplayer::PayPet(View& view) {
    for (const Pet* pet : _world.pets) {
        if (!AutoplayerWorld::Active(*pet)) continue;
        const SaveableStateMachine* states = pet->States();
        const IState* current = states ? states->Current() : nullptr;
        Acquirable* purchase = nullptr;
        HarvesterDetector* detector = nullptr;
        const char* goal = "";
        if (current && current == pet->Egg()) {
            purchase = pet->Egg()->Purchase();
            detector = pet->Egg()->Detector();
            goal = "buying an egg";
        } else if (current && current == pet->Small() && !pet->Small()->InSequence()) {
            purchase = pet->Small()->Purchase();
            detector = pet->Small()->PayDetector();  // the pet's pay pad
            goal = "evolving a baby";
        }
        if (!purchase || !detector || purchase->Owed() <= 0) continue;
        const engine::Vec3 at = detector->GetTransform().Position();
        if (!view.Open(CellOf(at))) continue;
        if (BalanceOf(pet->Resource()) < purchase->Owed()) {
            if (!Wanted(view.wanted, pet->Resource())) view.wanted.push_back(pet->Resource());
            view.Owe(pet->Resource(), purchase->Owed());
            continue;
        }
        if (WalkTo(view, at, goal)) return _path.front();
    }
    return std::nullopt;
}

// An exchanger is worth standing in while it turns a resource nothing needs into one that the
// next purchase needs.
std::optional<engine::Vec3> Autoplayer::Exchange(View& view) {
    for (const Exchanger* exchanger : _world.exchangers) {
        if (!AutoplayerWorld::Active(*exchanger)) continue;
        HarvesterDetector* detector = exchanger->Detector();
        if (!detector || exchanger->Required() <= 0) continue;
        const engine::Vec3 at = detector->GetTransform().Position();
        if (!view.Open(CellOf(at))) continue;
        if (!Wanted(view.wanted, exchanger->To()) || Wanted(view.wanted, exchanger->From())) continue;
        if (BalanceOf(exchanger->From()) < exchanger->Required()) continue;
        if (WalkTo(view, at, "exchanging")) {
            if (_exchanger != exchanger) ++_trades;
            _exchanger = exchanger;
            return _path.front();
        }
    }
    _exchanger = nullptr;
    return std::nullopt;
}

// Once a level it walks up to the book building, so the book opens; the book itself is read and
// closed by Book().
std::optional<engine::Vec3> Autoplayer::VisitBook(View& view) {
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    const int level = levels ? levels->LevelNumber()->Current() : 0;
    if (_bookLevel == level) return std::nullopt;
    for (const BookBuilding* book : _world.books) {
        if (!AutoplayerWorld::Active(*book)) continue;
        HarvesterDetector* detector = book->Detector();
        if (!detector) continue;
        const engine::Vec3 at = detector->GetTransform().Position();
        if (!view.Open(CellOf(at))) continue;
        if (WalkTo(view, at, "looking into the book", BUILDING_REACH)) return _path.front();
    }
    return std::nullopt;
}

// The open book covers the screen, and a touch on it does not walk: it reads the book a moment
// the first time a level, then taps close, as a player would.
bool Autoplayer::Book(engine::Scene& scene) {
    UI_Book* book = _bookScreens.FirstActive(scene);
    if (!book || !book->Showing()) {
        _bookSteps = 0;
        return false;
    }
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    const int level = levels ? levels->LevelNumber()->Current() : 0;
    constexpr const char* READING = "reading the book";
    constexpr const char* CLOSING = "closing the book";
    if (_bookLevel != level) {
        Release();
        _goal = READING;
        if (++_bookSteps > BOOK_STEPS) _bookLevel = level;
        return true;
    }
    TapAfterPause(book->ExitButton(), CLOSING, PRESS_PAUSE);
    return true;
}

std::string Autoplayer::DragonSummary() const {
    std::ostringstream line;
    line << "eggs hatched " << _hatched << ", babies evolved " << _evolved << ", stores collected " << _collected;
    return line.str();
}

}  // namespace Hatchvale::App
