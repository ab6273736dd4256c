/*
 * Installs a new-handler that writes one line to standard error and exits with status 1, while
 * MemoryTask objects swap the words that complete the line.
 */
#include "app/OutOfMemory.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <new>

namespace Hatchvale::App {

namespace {

// Shared by the whole process, whichever thread runs out. Only the pointer is kept, so the text
// must outlive its task.
std::atomic<const char*> g_doing{"run the game"};

void Say(const char* text) {
    // write(2), not a stream: there may be nothing left to allocate a buffer with.
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void OutOfMemory() {
    Say("hatchvale: not enough memory to ");
    Say(g_doing.load(std::memory_order_relaxed));
    Say("\n");
    ::_exit(1);
}

}  // namespace

void InstallOutOfMemoryHandler() { std::set_new_handler(OutOfMemory); }

MemoryTask::MemoryTask(const char* doing) : _previous(g_doing.exchange(doing, std::memory_order_relaxed)) {}

MemoryTask::~MemoryTask() { g_doing.store(_previous, std::memory_order_relaxed); }

}  // namespace Hatchvale::App
