#pragma once
// Makes an object the main one of its class (T::SetMain) for a scope, and puts the previous main
// back afterwards, so that a test never leaves a dangling main behind for the next one. For the
// classes whose Main() answers a pointer (the store, the asset library).
namespace kit {

template <class T>
class SwapMain {
public:
    explicit SwapMain(T* next) : _previous(T::Main()) { T::SetMain(next); }
    ~SwapMain() { T::SetMain(_previous); }
    SwapMain(const SwapMain&) = delete;
    SwapMain& operator=(const SwapMain&) = delete;

private:
    T* _previous;
};

}  // namespace kit
