#pragma once
// Waits on a condition that another thread or process makes true: checks it every millisecond
// until it holds or the deadline passes. A test states what it waits for, never for how long.
#include <chrono>
#include <thread>

namespace kit {

template <class Done>
bool PollUntil(Done&& done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace kit
