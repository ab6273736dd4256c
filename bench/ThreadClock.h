#pragma once
// The CPU time the calling thread spends between Start and Stop. On a shared machine a
// wall-clock time also holds the moments another process had the core; this clock runs only
// while the thread runs (caches shared with other processes still slow it somewhat).
#include <ctime>

namespace bench {

class ThreadClock {
public:
    void Start() { _start = Now(); }
    void Stop() { seconds += Now() - _start; }

    double seconds = 0;

private:
    static double Now() {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    double _start = 0;
};

}  // namespace bench
