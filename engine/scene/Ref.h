#pragma once
// Weak handles. Every scene object owns a slot in one registry; a handle remembers the slot and
// its generation, so it can tell that its target has been destroyed even after the memory has been
// reused. Within one instantiated tree plain pointers are fine; anything that can outlive its
// target holds a Ref.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class SceneObject;
class Component;

class ObjectRegistry {
public:
    struct Entry {
        SceneObject* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::uint32_t Acquire(SceneObject* object);
    static void Kill(std::uint32_t slot);     // the object is dead from now on
    static void Release(std::uint32_t slot);  // the memory is gone; the slot may be reused
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        // One look-up of the table: asked for every handle every frame, the calls add up.
        const std::vector<Entry>& entries = Entries();
        return slot < entries.size() && entries[slot].generation == generation && entries[slot].object;
    }
    static std::uint32_t Generation(std::uint32_t slot) { return Entries()[slot].generation; }

private:
    static std::vector<Entry>& Entries();
    static std::vector<std::uint32_t>& FreeSlots();
};

// Reads the slot of the object a pointer belongs to (defined in SceneObject.h).
std::uint32_t RefSlotOf(const SceneObject* object);
std::uint32_t RefSlotOf(const Component* component);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    void Reset(T* target = nullptr) {
        _target = target;
        if (target) {
            _slot = RefSlotOf(target);
            _generation = ObjectRegistry::Generation(_slot);
        } else {
            _slot = 0;
            _generation = 0;
        }
    }
    bool Alive() const { return _target && ObjectRegistry::IsAlive(_slot, _generation); }
    T* Get() const { return Alive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Alive(); }
    // True when both name the same target (dead or alive).
    bool Is(const T* other) const { return _target == other; }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine
