/*
 * Keeps one process-wide list of holders, each with the callback that makes it forget its value.
 * Made adds a holder, Gone drops it without calling back, and ForgetAll empties the list, newest
 * first.
 */
#include "engine/core/RunLocal.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Entry {
    void* holder;
    void (*forget)(void*);
};

std::vector<Entry>& Live() {
    // Never freed, like the values: a holder may be reached during program exit.
    static auto* live = new std::vector<Entry>();
    return *live;
}

}  // namespace

void RunLocals::Made(void* holder, Forget forget) { Live().push_back({holder, forget}); }

void RunLocals::Gone(void* holder) {
    std::vector<Entry>& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(), [holder](const Entry& e) { return e.holder == holder; }),
               live.end());
}

void RunLocals::ForgetAll() {
    std::vector<Entry>& live = Live();
    while (!live.empty()) {
        const Entry last = live.back();
        // Removed before the call, so a callback may itself call Made or Gone.
        live.pop_back();
        last.forget(last.holder);
    }
}

std::size_t RunLocals::Count() { return Live().size(); }

}  // namespace engine
