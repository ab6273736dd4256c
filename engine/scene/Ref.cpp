/*
 * Keeps the table of slots against which weak handles are checked. A slot is acquired for an
 * object, killed when the object is destroyed and released for reuse later. Kill and Release both
 * advance the generation, so handles taken earlier stop matching.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::vector<ObjectRegistry::Entry>& ObjectRegistry::Entries() {
    static std::vector<Entry> entries(1);  // slot 0 is never used, so a zero handle is never alive
    return entries;
}
std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

std::uint32_t ObjectRegistry::Acquire(SceneObject* object) {
    auto& entries = Entries();
    auto& free = FreeSlots();
    std::uint32_t slot;
    // A reused slot keeps its advanced generation, so handles to its former object stay dead.
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back();
        // Every slot may come back at once; making room now keeps freeing allocation-free.
        if (free.capacity() < entries.capacity()) free.reserve(entries.capacity());
    }
    entries[slot].object = object;
    return slot;
}

void ObjectRegistry::Kill(std::uint32_t slot) {
    auto& e = Entries()[slot];
    e.object = nullptr;
    // On wrap-around the count skips 0, the generation that an empty handle carries.
    if (++e.generation == 0) e.generation = 1;
}

void ObjectRegistry::Release(std::uint32_t slot) {
    auto& e = Entries()[slot];
    e.object = nullptr;
    if (++e.generation == 0) e.generation = 1;
    FreeSlots().push_back(slot);
}

std::uint32_t RefSlotOf(const SceneObject* object) { return object->Slot(); }
std::uint32_t RefSlotOf(const Component* component) { return component->Object().Slot(); }

}  // namespace engine
