#pragma once
// What an exchanger shows of its trade: the panel over it says what goes in and what comes out.
namespace Hatchvale {

class IExchangeView {
public:
    virtual ~IExchangeView() = default;
    virtual void Set(int required, int gain) = 0;
};

}  // namespace Hatchvale
