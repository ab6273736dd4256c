/*
 * Lets callers load and save one bool without knowing where it is kept.
 */
#pragma once

namespace Hatchvale {

class IBoolPersistence {
public:
    virtual ~IBoolPersistence() = default;
    virtual bool Load() = 0;
    virtual void Save(bool boolean) = 0;
};

}  // namespace Hatchvale
