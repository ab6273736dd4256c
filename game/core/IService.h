#pragma once

namespace Hatchvale {

// A long-lived game service: it sets itself up once and then joins MonoServices.
class IService {
public:
    virtual ~IService() = default;
    virtual bool Initialized() const = 0;
    virtual void Initialized(bool initialized) = 0;
    // Runs the set-up once and registers the service.
    virtual void Initialize() = 0;
};

}  // namespace Hatchvale
