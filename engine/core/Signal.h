#pragma once
// Multicast callback list. Subscribing appends; unsubscribing removes the last equal
// subscription (same object and member function, or the same token for a lambda); raising calls
// subscribers in order over the list as it stood when the raise began. Raising never allocates:
// removals during a raise only mark the slot and the list is compacted once the outermost raise
// returns.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/SmallBlocks.h"

namespace engine {

// Identifies a lambda subscription so that it can be removed again.
struct SignalToken {
    std::uint64_t value = 0;
    constexpr bool operator==(const SignalToken&) const = default;
    static SignalToken Next() {
        static std::uint64_t counter = 0;
        return SignalToken{++counter};
    }
};

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    template <class T>
    void Subscribe(T* object, void (T::*method)(Args...)) {
        Slot slot;
        slot.object = object;
        static_assert(sizeof(method) <= sizeof(slot.method), "member pointer too large");
        std::memcpy(slot.method, &method, sizeof(method));
        slot.invoke = [](const Slot& s, Args... args) {
            void (T::*m)(Args...);
            std::memcpy(&m, s.method, sizeof(m));
            (static_cast<T*>(s.object)->*m)(std::forward<Args>(args)...);
        };
        _slots.push_back(std::move(slot));
    }

    template <class T>
    void Unsubscribe(T* object, void (T::*method)(Args...)) {
        unsigned char key[sizeof(Slot::method)] = {};
        std::memcpy(key, &method, sizeof(method));
        for (std::size_t i = _slots.size(); i-- > 0;) {
            Slot& s = _slots[i];
            if (!s.dead && s.invoke && s.object == object && std::memcmp(s.method, key, sizeof(key)) == 0) {
                Remove(i);
                return;
            }
        }
    }

    // Lambda subscription under a caller-kept token.
    template <class F>
    void Subscribe(SignalToken token, F&& f) {
        Slot slot;
        std::memcpy(slot.method, &token, sizeof(token));
        // From the small blocks, so that subscribing during play takes nothing from the heap.
        void* room = small_blocks::Take(sizeof(Function));
        try {
            slot.function.reset(new (room) Function(std::forward<F>(f)));
        } catch (...) {
            small_blocks::Give(room, sizeof(Function));
            throw;
        }
        _slots.push_back(std::move(slot));
    }
    template <class F>
    SignalToken Subscribe(F&& f) {
        SignalToken token = SignalToken::Next();
        Subscribe(token, std::forward<F>(f));
        return token;
    }
    void Unsubscribe(SignalToken token) {
        for (std::size_t i = _slots.size(); i-- > 0;) {
            if (!_slots[i].dead && _slots[i].function && _slots[i].Token() == token) {
                Remove(i);
                return;
            }
        }
    }

    void Raise(Args... args) {
        const std::size_t count = _slots.size();
        if (count == 0) return;
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            // Index, not reference: a subscriber may append and reallocate the list.
            if (_slots[i].dead) continue;
            if (_slots[i].invoke) {
                _slots[i].invoke(_slots[i], args...);
            } else {
                // The callable lives apart from its slot, so it stays put while it runs even if
                // the call grows the list; a slot removed meanwhile is only marked dead.
                Function* fn = _slots[i].function.get();
                (*fn)(args...);
            }
        }
        if (--_raising == 0 && _dirty) Compact();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const Slot& s : _slots) n += s.dead ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    // Room for `count` subscribers, for signals that many short-lived objects join and leave.
    void Reserve(std::size_t count) { _slots.reserve(count); }
    void Clear() {
        if (_raising) {
            for (Slot& s : _slots) s.dead = true;
            _dirty = true;
        } else {
            _slots.clear();
        }
    }

private:
    using Function = std::function<void(Args...)>;
    struct FunctionDelete {
        void operator()(Function* f) const noexcept {
            f->~Function();
            small_blocks::Give(f, sizeof(Function));
        }
    };
    // 48 bytes: a signal of every harvestable and land has a few. A member function's slot holds
    // the object, the member pointer's bytes and its caller; a lambda's holds its callable and,
    // where the member pointer would be, its token.
    struct Slot {
        void* object = nullptr;
        alignas(8) unsigned char method[16] = {};
        void (*invoke)(const Slot&, Args...) = nullptr;
        std::unique_ptr<Function, FunctionDelete> function;
        bool dead = false;
        SignalToken Token() const {
            SignalToken token;
            std::memcpy(&token, method, sizeof(token));
            return token;
        }
    };
    static_assert(sizeof(SignalToken) <= sizeof(Slot::method));

    void Remove(std::size_t i) {
        if (_raising) {
            _slots[i].dead = true;
            _dirty = true;
        } else {
            _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    void Compact() {
        std::erase_if(_slots, [](const Slot& s) { return s.dead; });
        _dirty = false;
    }

    small_blocks::Vector<Slot> _slots;
    int _raising = 0;
    bool _dirty = false;
};

}  // namespace engine
