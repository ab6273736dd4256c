#pragma once
// Running out of memory ends the game with one line, "hatchvale: not enough memory to ...", and
// exit 1, wherever the allocation failed: in a load, in a frame, in a destructor, on the storage
// thread. An exception would not get there from all of those (a destructor, a callback marked
// noexcept), so the allocator's new handler says it and exits; the save is left as a crash
// leaves it, whole up to its last commit.
namespace Hatchvale::App {

void InstallOutOfMemoryHandler();

// What the game is doing, for the line: "load the assets", "open the save". Nested tasks give
// the innermost; the outermost is "run the game".
class MemoryTask {
public:
    explicit MemoryTask(const char* doing);
    ~MemoryTask();
    MemoryTask(const MemoryTask&) = delete;
    MemoryTask& operator=(const MemoryTask&) = delete;

private:
    const char* _previous;
};

}  // namespace Hatchvale::App
