#pragma once
// A fresh in-memory preferences store as the main one, for the object's life.
#include <memory>

#include "engine/prefs/PreferencesStore.h"
#include "tests/kit/SwapMain.h"

namespace kit {

class MainStore {
public:
    engine::PreferencesStore* operator->() const { return _store.get(); }
    engine::PreferencesStore& operator*() const { return *_store; }
    engine::PreferencesStore* get() const { return _store.get(); }

private:
    // Declared first, so that the previous main is back before the store goes.
    std::unique_ptr<engine::PreferencesStore> _store = engine::PreferencesStore::InMemory();
    SwapMain<engine::PreferencesStore> _main{_store.get()};
};

}  // namespace kit
