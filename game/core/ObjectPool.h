#pragma once
// The copies of one template. Copies are handed out from the back of the available list and
// remembered in the order they went out, so at the cap the most recent one can be taken back.
// The lists are reserved ahead of the copies they will hold: getting and returning existing
// copies never allocates.
#include <cstddef>
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/Poolable.h"

namespace engine {
class Template;
}

namespace Hatchvale {

class ObjectPool {
public:
    // The template's authored values are read once here: the pool outlives any one scene, and a
    // prototype does not.
    explicit ObjectPool(Poolable& poolTemplate);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The next copy as T, hidden or shown as it was left. Null only when no copy can be made or
    // the copy carries no T (both logged).
    template <class T = Poolable>
    T* Get() {
        return Poolable::As<T>(Take());
    }
    void Return(Poolable& poolable);
    void ReturnAll();
    // Makes copies until `copies` are ready to hand out, never going past the cap: done while a
    // level is built, so the first use in play hands out a copy instead of building one.
    void Warm(int copies);
    void Remove(Poolable& poolable);

    int Identity() const { return _identity; }
    // The concrete class of the template's Poolable, by which pools are matched to classes.
    std::type_index TemplateType() const { return _templateType; }
    // Copies ever created, destroyed ones included.
    int Count() const { return _count; }
    std::size_t AvailableCount() const { return _available.size(); }
    std::size_t UnavailableCount() const { return _unavailable.size(); }

private:
    bool Available() const { return !_available.empty(); }
    void Create();
    Poolable* Take();
    static void DropDestroyedBack(std::vector<Poolable*>& list);
    void Reserve();

    std::vector<Poolable*> _available;
    std::vector<Poolable*> _unavailable;
    const engine::Template* _source;
    std::string _name;  // for messages
    std::type_index _templateType;
    int _identity;
    int _limit;
    bool _allReturnable;
    int _count = 0;
};

}  // namespace Hatchvale
