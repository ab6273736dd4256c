#pragma once
// A service that lives on a scene object. It sets itself up when the engine wakes it, unless a
// MonoServices lookup got there first; either way the set-up runs once.
#include "engine/scene/Component.h"
#include "game/core/IService.h"

namespace Hatchvale {

class MonoService : public engine::Component, public IService {
public:
    ~MonoService() override;

    bool Initialized() const override { return _initialized; }
    void Initialized(bool initialized) override { _initialized = initialized; }
    void Initialize() override;

protected:
    // A subclass that overrides Awake must still call MonoService::Awake().
    void Awake() override;
    // The service's own set-up. It runs before the service is registered, so a lookup of its own
    // class from here goes through the scene search (with its warnings) and gets it half set up.
    virtual void Initialization() = 0;

private:
    bool _initialized = false;
    bool _initializing = false;
};

}  // namespace Hatchvale
