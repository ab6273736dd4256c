/*
 * Lets callers load and save one int without knowing where it is kept.
 */
#pragma once

namespace Hatchvale {

class IIntPersistence {
public:
    virtual ~IIntPersistence() = default;
    virtual int Load() = 0;
    virtual void Save(int data) = 0;
};

}  // namespace Hatchvale
