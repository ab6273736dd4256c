/*
 * Recycles coroutine frames and runs started routines from a table of slots. Start takes a frame
 * over, lists it and runs it to its first wait; a wait writes its condition into the promise, and
 * Step reads that back to decide which routines to resume. Resume and Stop both end a routine
 * through Finish, which frees the slot and raises its generation so that old handles fail. Step
 * drops finished routines from its list only after its loop, so the list may name some until then.
 */
#include "engine/scene/Routine.h"

#include <cstdlib>
#include <exception>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {
// Size classes of 64 bytes up to 4 KiB, each an intrusive free list of recycled frames.
constexpr std::size_t GRANULE = 64;
constexpr std::size_t CLASSES = 64;
struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* g_freeLists[CLASSES] = {};
}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
    // Rounds up to whole granules: 100 bytes give (100 + 63) / 64 = 2, a 128-byte block. Class 63,
    // up to 4032 bytes, is the largest one recycled.
    std::size_t cls = (size + GRANULE - 1) / GRANULE;
    if (cls >= CLASSES) return ::operator new(size);
    if (FreeBlock* block = g_freeLists[cls]) {
        g_freeLists[cls] = block->next;
        return block;
    }
    // The full class size is allocated because the block may later serve any frame of the same
    // class.
    return ::operator new(cls* GRANULE);
}

// The size must be the one given to Allocate, since it alone picks the list. Recycled blocks stay
// in their list and do not return to the heap.
void RoutineFrames::Free(void* block, std::size_t size) {
    std::size_t cls = (size + GRANULE - 1) / GRANULE;
    if (cls >= CLASSES) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = g_freeLists[cls];
    g_freeLists[cls] = b;
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("A routine threw an exception; routines must not throw.");
    std::terminate();
}

namespace Wait {
void Frame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = RoutineWait::Frame;
    p.frame = Time::FrameCount();
}
void Seconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = RoutineWait::Seconds;
    // A wait of 0.5 begun at 10.0 ends in the first step where Now() is at least 10.5. Zero
    // seconds still wait for a later frame, because of the frame number stored next.
    p.until = Time::Now() + seconds;
    p.frame = Time::FrameCount();
}
void UnscaledSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = RoutineWait::UnscaledSeconds;
    p.until = Time::UnscaledNow() + seconds;
    p.frame = Time::FrameCount();
}
}  // namespace Wait

RoutineScheduler::RoutineScheduler() {
    _entries.reserve(256);
    _active.reserve(256);
    _free.reserve(256);
}

// Owners are not touched: Scene frees its objects before its members are destroyed, so the
// components are already gone.
RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : _entries)
        if (e.used && e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& e = _entries[slot];
    e.handle = h;
    e.owner = owner;
    e.used = true;
    e.running = false;
    e.stopRequested = false;
    // Made before Resume, which may finish the routine at once and raise the generation; the
    // caller then holds a handle that is not Running.
    RoutineHandle handle{slot, e.generation};
    _active.push_back(handle);
    ++owner->_routineCount;
    Link(slot, *owner);
    Resume(slot);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    Routine::Handle h = _entries[slot].handle;
    _entries[slot].running = true;
    h.resume();
    // The routine may have started others and grown the table: index again.
    Entry& e = _entries[slot];
    e.running = false;
    // A finished frame stays suspended at final_suspend, so done() can still be asked and Finish
    // is what destroys it.
    if (h.done() || e.stopRequested) Finish(slot);
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    Entry& e = _entries[slot];
    e.handle.destroy();
    e.handle = {};
    if (e.owner) {
        --e.owner->_routineCount;
        Unlink(slot, *e.owner);
    }
    e.owner = nullptr;
    e.used = false;
    // Generation 0 marks a handle that names no routine, so the wrap skips it.
    if (++e.generation == 0) e.generation = 1;
    _free.push_back(slot);
    _compact = true;
}

bool RoutineScheduler::Running(RoutineHandle handle) const {
    return handle && handle.slot < _entries.size() && _entries[handle.slot].used &&
           _entries[handle.slot].generation == handle.generation && !_entries[handle.slot].stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!Running(handle)) return;
    Entry& e = _entries[handle.slot];
    // A routine cannot be destroyed while it is executing; it ends at its next suspension.
    if (e.running)
        e.stopRequested = true;
    else
        Finish(handle.slot);
}

void RoutineScheduler::Link(std::uint32_t slot, Component& owner) {
    Entry& e = _entries[slot];
    if (owner._firstRoutine == NONE) {
        e.prevOfOwner = e.nextOfOwner = slot;
        owner._firstRoutine = slot;
        return;
    }
    // The first entry's prev is the last one, so no tail is stored. With the ring 4, 7, adding
    // slot 2 finds last = 7 and gives 4, 7, 2, closing back to 4.
    const std::uint32_t first = owner._firstRoutine;
    const std::uint32_t last = _entries[first].prevOfOwner;
    e.prevOfOwner = last;
    e.nextOfOwner = first;
    _entries[last].nextOfOwner = slot;
    _entries[first].prevOfOwner = slot;
}

void RoutineScheduler::Unlink(std::uint32_t slot, Component& owner) {
    Entry& e = _entries[slot];
    if (e.nextOfOwner == slot) {
        owner._firstRoutine = NONE;
    } else {
        _entries[e.prevOfOwner].nextOfOwner = e.nextOfOwner;
        _entries[e.nextOfOwner].prevOfOwner = e.prevOfOwner;
        if (owner._firstRoutine == slot) owner._firstRoutine = e.nextOfOwner;
    }
    e.prevOfOwner = e.nextOfOwner = NONE;
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!owner || owner->_routineCount == 0) return;
    // Oldest first, as many as the owner has now: a routine started while these stop keeps running.
    int left = owner->_routineCount;
    std::uint32_t slot = owner->_firstRoutine;
    while (left-- > 0 && slot != NONE) {
        // Read before Stop, because Finish clears the slot's links.
        const std::uint32_t next = _entries[slot].nextOfOwner;
        const RoutineHandle nextHandle{next, _entries[next].generation};
        Stop({slot, _entries[slot].generation});
        if (left == 0) return;
        // A routine's end (its frame's locals going) may have stopped others of this owner: then
        // the ring is no longer where it was, and the rest are found the long way.
        const Entry& after = _entries[next];
        if (!after.used || after.generation != nextHandle.generation || after.owner != owner) {
            for (std::size_t i = 0; i < _active.size(); ++i) {
                const RoutineHandle h = _active[i];
                const Entry& e = _entries[h.slot];
                if (e.used && e.generation == h.generation && e.owner == owner) Stop(h);
            }
            return;
        }
        slot = next;
    }
}

void RoutineScheduler::Step() {
    const long long frame = Time::FrameCount();
    const double now = Time::Now();
    const double unscaledNow = Time::UnscaledNow();
    // Routines started during this step land past count; they have already run to their first
    // wait.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RoutineHandle h = _active[i];
        const std::uint32_t slot = h.slot;
        Entry& e = _entries[slot];
        if (!e.used || e.generation != h.generation || e.running || e.stopRequested) continue;
        const auto& p = e.handle.promise();
        // A wait begun in frame 10 is first considered in frame 11.
        if (p.frame >= frame) continue;  // began waiting this frame
        bool ready = false;
        switch (p.wait) {
            case RoutineWait::None:
            case RoutineWait::Frame: ready = true; break;
            case RoutineWait::Seconds: ready = now >= p.until; break;
            case RoutineWait::UnscaledSeconds: ready = unscaledNow >= p.until; break;
        }
        // Resume may grow the table, so e and p must not be used after it.
        if (ready) Resume(slot);
    }
    if (_compact) {
        // Erasing inside the loop would shift the indices it walks. The start order is kept.
        std::erase_if(_active, [this](RoutineHandle h) { return !Running(h); });
        _compact = false;
    }
}

}  // namespace engine
