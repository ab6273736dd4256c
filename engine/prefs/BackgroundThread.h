#pragma once
// The storage threads' place in the scheduler.

namespace engine {

// Makes the calling thread one that the kernel never runs in place of the thread that woke it.
// Waking a thread of the same class lets the kernel switch to it at once, so a frame thread that
// hands a batch over would sit out the commit after all. Does nothing where threads have no
// such classes.
void RunInBackground();

}  // namespace engine
