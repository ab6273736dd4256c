#pragma once
// A system the frame loop steps once per fixed interval of scaled time, after the components'
// FixedUpdate (physics is one). It lives here, below both, so that a system never has to see the
// frame loop that runs it.
namespace engine {

class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    virtual void FixedStep() = 0;
};

}  // namespace engine
