/*
 * Puts the calling thread in Linux's batch scheduling class; elsewhere it does nothing.
 */
#include "engine/prefs/BackgroundThread.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace engine {

void RunInBackground() {
#ifdef __linux__
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
#endif
}

}  // namespace engine
