#pragma once
// Turns the game's named loggers on and collects what reaches the engine's log, restoring both
// when it goes out of scope.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Debugger.h"

namespace Hatchvale::Testing {

class LogCapture {
public:
    LogCapture() : _wasNamed(Debugger::HandsOutNamedLoggers()) {
        Debugger::HandOutNamedLoggers(true);
        _previous =
            engine::Log::SetSink([this](engine::LogLevel level, std::string_view message, const engine::SceneObject*) {
                (level == engine::LogLevel::Warning ? warnings : infos).emplace_back(message);
            });
    }
    ~LogCapture() {
        engine::Log::SetSink(std::move(_previous));
        Debugger::HandOutNamedLoggers(_wasNamed);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> infos;  // information and error lines

private:
    engine::Log::Sink _previous;
    bool _wasNamed;
};

}  // namespace Hatchvale::Testing
