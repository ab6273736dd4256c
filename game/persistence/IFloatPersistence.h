/*
 * Lets callers load and save one float without knowing where it is kept.
 */
#pragma once

namespace Hatchvale {

class IFloatPersistence {
public:
    virtual ~IFloatPersistence() = default;
    virtual float Load() = 0;
    virtual void Save(float data) = 0;
};

}  // namespace Hatchvale
