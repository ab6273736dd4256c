#pragma once
// A building whose doorstep opens the dragon book: the book screen listens to the class-wide
// signals, whichever book building the player walks onto.
#include "engine/core/Signal.h"
#include "game/player/WalkInBuilding.h"

namespace Hatchvale {

class BookBuilding : public WalkInBuilding {
public:
    static inline engine::Signal<> OnOpened;
    static inline engine::Signal<> OnClosed;

private:
    void Open() override { OnOpened.Raise(); }
    void Close() override { OnClosed.Raise(); }
    const char* Kind() const override { return "BookBuilding"; }
};

}  // namespace Hatchvale
