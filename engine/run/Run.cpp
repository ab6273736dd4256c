/*
 * A count of live objects decides which constructor and destructor do the work: the 0 to 1 and 1
 * to 0 steps.
 */
#include "engine/run/Run.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"

namespace engine {

Run::Run() {
    if (_open++ > 0) return;
    _random = Random::Main();
    Forget();
}

Run::~Run() {
    if (--_open > 0) return;
    Forget();
    WallClock::Forget();
    AudioMixer::SetMain(nullptr);
    // Restored after Forget, so any draws made during the clearing are undone too.
    Random::Main() = *_random;
    _random.reset();
}

void Run::Forget() {
    RunLocals::ForgetAll();
    Time::Reset();
    Input::Main().Clear();
}

}  // namespace engine
