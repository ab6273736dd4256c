#pragma once
// State that lasts one run of the game and is reached from anywhere: the game's service registry,
// its pools, the settings it has read, its currencies. Kept in a RunLocal, such state is made at
// its first use in a run and destroyed when the run ends (engine::Run, which every Engine holds),
// so a second run in the same process, and every test, starts from nothing, and a new cache needs
// no line in a list of resets that someone could forget.
//
//     static inline engine::RunLocal<Tables> _tables;   // a class's static member
//     _tables->pools.push_back(...);                   // made on first use in the run
//
// A value is never destroyed at program exit, only at a run's end: what it holds (weak handles
// into the scene's registry, copies leaving their pools) may reach objects that static destruction
// has already taken away.
#include <cstddef>

namespace engine {

class RunLocals {
public:
    RunLocals() = delete;

    // Destroys every value made since the last call, the newest first.
    static void ForgetAll();
    // How many values live now.
    static std::size_t Count();

private:
    template <class T>
    friend class RunLocal;
    using Forget = void (*)(void* holder);
    static void Made(void* holder, Forget forget);
    static void Gone(void* holder);
};

template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& Get() {
        if (!_value) {
            _value = new T();
            RunLocals::Made(this, &Destroy);
        }
        return *_value;
    }
    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }
    // The value if this run has made it, else null; makes nothing.
    T* Find() const { return _value; }
    // Destroys the value now, before the run ends (the next use makes a new one).
    void Forget() {
        if (!_value) return;
        RunLocals::Gone(this);
        Destroy(this);
    }

private:
    static void Destroy(void* holder) {
        auto* self = static_cast<RunLocal*>(holder);
        // Let go first: a destructor that reaches its own value again gets a new one, which the
        // same run's end takes away in turn.
        T* value = self->_value;
        self->_value = nullptr;
        delete value;
    }

    T* _value = nullptr;
};

}  // namespace engine
