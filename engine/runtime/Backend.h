#pragma once
// What a back end gives the frame loop. The engine itself never sees a window, a sound card, a
// disk or a clock: whoever runs the frames (app/Window.cpp on the desktop, app/WebMain.cpp in the
// browser, app/Game.cpp headless) takes them from a back end, which is a class B naming one type
// for each duty:
//
//   B::Window   the window and its drawing surface, and the input that reaches it:
//                 bool PumpEvents(Input&)   moves the events that arrived since the last call into
//                                           the input queue; false once the player has closed the
//                                           game (a back end that cannot be closed from inside,
//                                           such as a page or a headless run, always answers true)
//                 int Width(), Height()     the drawing surface in pixels, kept in engine::Screen
//                 std::string Description() one line for the start-up message
//                 void Draw(overlay)        gathers the scene and draws it; `overlay` lines go at
//                                           the top left, over everything
//                 void Present()            hands the drawn frame to the display
//   B::Audio    the sound out: void Render(float frameSeconds), once a frame after the frame
//               advanced the main mixer by that much (how far ahead it keeps the device fed is
//               its own business)
//   B::Haptics  the vibration: an engine::HapticDevice, installed while the game runs (a back end
//               without one names NullHapticDevice, the device current by default)
//   B::Storage  what the save needs from the platform beyond the store's own commits:
//                 bool MayStep()                   false while the platform cannot take another
//                                                  frame's writes yet: the frame then only draws
//                 void EndFrame(double nowSeconds) after each drawn frame, with the clock's time
//   B::Clock    double Seconds(), the platform's clock from an arbitrary start, which paces the
//               frames
//
// A new back end starts from the headless one (engine/platform/headless/HeadlessBackend.h), the
// smallest that meets this; `static_assert(engine::Backend<MyBackend>)` beside it says at compile
// time which duty is missing or has the wrong shape.
#include <chrono>
#include <concepts>
#include <string>
#include <vector>

#include "engine/haptics/HapticDevice.h"
#include "engine/input/Input.h"

namespace engine {

template <class W>
concept BackendWindow = requires(W& window, const W& shown, Input& input, const std::vector<std::string>& overlay) {
    { window.PumpEvents(input) } -> std::same_as<bool>;
    { shown.Width() } -> std::same_as<int>;
    { shown.Height() } -> std::same_as<int>;
    { shown.Description() } -> std::convertible_to<std::string>;
    { window.Draw(overlay) } -> std::same_as<void>;
    { window.Present() } -> std::same_as<void>;
};

template <class A>
concept BackendAudio = requires(A& audio, float frameSeconds) {
    { audio.Render(frameSeconds) } -> std::same_as<void>;
};

template <class S>
concept BackendStorage = requires(S& storage, const S& state, double nowSeconds) {
    { state.MayStep() } -> std::same_as<bool>;
    { storage.EndFrame(nowSeconds) } -> std::same_as<void>;
};

template <class C>
concept BackendClock = requires(const C& clock) {
    { clock.Seconds() } -> std::same_as<double>;
};

template <class B>
concept Backend = BackendWindow<typename B::Window> && BackendAudio<typename B::Audio> &&
    std::derived_from<typename B::Haptics, HapticDevice> && BackendStorage<typename B::Storage> &&
    BackendClock<typename B::Clock>;

// The storage of a back end whose store commits every frame's writes on its own storage thread
// (see PreferencesStore): the frame never waits, and nothing is left for the platform to do.
struct StoreThreadStorage {
    bool MayStep() const { return true; }
    void EndFrame(double /*nowSeconds*/) {}
};

// The machine's monotonic clock.
struct SteadyClock {
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace engine
