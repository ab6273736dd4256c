#pragma once
// A button's press and release that are over at once, so a tap reports in the frame it is made.
#include <functional>

#include "game/ui/UI_ButtonAnimationResponse.h"

namespace kit {

class InstantPress : public Hatchvale::UI_ButtonAnimationResponse {
public:
    void AnimateDown(std::function<void()> done) override {
        if (done) done();
    }
    void AnimateUp(std::function<void()> done) override {
        if (done) done();
    }
};

}  // namespace kit
