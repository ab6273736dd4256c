#pragma once
// Routines are C++20 coroutines owned by a component:
//   Routine Blink() { while (true) { co_await Wait::Seconds(0.5f); Toggle(); } }
//   StartRoutine(Blink());
// A routine runs synchronously up to its first wait when started. `Wait::Frame()` resumes it in the
// routine step of the next frame; `Wait::Seconds(s)` once s seconds of scaled time have passed
// (and never in the frame it began waiting). Frames come from a recycling allocator, so starting
// routines in steady play allocates nothing new.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class RoutineFrames {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size);
};

enum class RoutineWait : std::uint8_t { None, Frame, Seconds, UnscaledSeconds };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double until = 0;
        long long frame = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* block, std::size_t size) { RoutineFrames::Free(block, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }
    Handle Release() { return std::exchange(_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    Handle _handle;
};

namespace Wait {
struct Frame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct UnscaledSeconds {
    float seconds;
    explicit UnscaledSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
}  // namespace Wait

// Names one started routine; default-constructed names none.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

class Component;

// Owns every started routine and resumes them once per frame.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool Running(RoutineHandle handle) const;
    void Step();  // the frame's routine step
    std::size_t Count() const { return _active.size(); }

private:
    static constexpr std::uint32_t NONE = ~std::uint32_t{0};
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        // A ring of the owner's routines in start order, so stopping one owner's routines costs
        // what it has, not what every component has.
        std::uint32_t prevOfOwner = NONE, nextOfOwner = NONE;
        std::uint32_t generation = 1;
        bool running = false;
        bool stopRequested = false;
        bool used = false;
    };
    void Finish(std::uint32_t slot);
    void Resume(std::uint32_t slot);
    void Link(std::uint32_t slot, Component& owner);
    void Unlink(std::uint32_t slot, Component& owner);

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _free;
    std::vector<RoutineHandle> _active;  // in start order; stale entries are dropped lazily
    bool _compact = false;
};

}  // namespace engine
