#pragma once
// One chest's content, made from an authored template. The board holds an independent copy of a
// template per slot; a copy keeps a pointer to its template for its name and its kind.
#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class Reward : public engine::DataAsset {
public:
    // Takes the persistence keys of template `index` and loads the saved state.
    virtual void Initialize(int index) = 0;
    // A fresh draw: closed, with a new amount, written at once.
    virtual void Restart() = 0;
    virtual void Claim() = 0;
    // Writes the current state again (after a wipe of the store).
    virtual void Save() = 0;
    // A new, independent copy of this template.
    virtual std::unique_ptr<Reward> Copy() const = 0;

    bool Claimed() const { return _claimed; }
    // The template's asset name, also for a copy.
    const std::string& TemplateName() const { return _template ? _template->Name() : Name(); }

protected:
    Reward() = default;
    void Claimed(bool claimed) { _claimed = claimed; }
    void Template(const Reward* from) { _template = from->_template ? from->_template : from; }

private:
    const Reward* _template = nullptr;
    bool _claimed = false;
};

}  // namespace Hatchvale
