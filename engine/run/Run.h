#pragma once
// One run of the game, from its start to its end, as one object: every Engine holds one, so the
// engine's end is the run's end. What a run changes through the engine's globals and the game's
// caches is put back at both ends, so a run never inherits anything from the one before it (a
// second start in one process reads its own save; a test needs no resets of its own):
// - every RunLocal (the game's services, pools, settings read, currencies, vibrations felt);
// - the clocks (Time) and the input queue.
// Whoever starts a run seeds the main random source and sets the wall clock's date first; the
// run's end puts the random source back as the run found it, forgets the date and makes the main
// mixer the silent default again.
// The preferences store, the physics world and the active scene are each the main one only while
// their own object lives. A run over a scene without an engine (a few tests) makes a Run itself.
// Runs that overlap (a second engine beside the one that plays, as a test that builds every level
// beside the main scene has, or a new engine made before the last one goes) are one run: it
// begins as the first of them is made and ends as the last of them goes.
#include <optional>

#include "engine/core/Random.h"

namespace engine {

class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Whether a run is going on.
    static bool Open() { return _open > 0; }

private:
    static void Forget();
    static inline int _open = 0;
    static inline std::optional<Random> _random;  // the main source as the run found it
};

}  // namespace engine
