#pragma once
// How many copies of one pooled template are made ready before play, so that steady play takes
// copies from its pools instead of building them.
namespace Hatchvale {

class Poolable;

struct PoolWarm {
    Poolable* Template = nullptr;
    int Copies = 0;
};

}  // namespace Hatchvale
