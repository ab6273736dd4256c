// Fails any test whose code logs a warning or an error that the test did not ask for: a wiring
// mistake or a content fault must show up as a failure, not scroll by. The game's named loggers
// are on for every test, as with --game-log. A test that means to provoke a warning reads it with
// LogCapture, which takes the log over for its scope, so what it captures is expected.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/Debugger.h"

namespace {

class UnexpectedLogs : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        _lines.clear();
        _wasNamed = Hatchvale::Debugger::HandsOutNamedLoggers();
        Hatchvale::Debugger::HandOutNamedLoggers(true);
        _previous =
            engine::Log::SetSink([this](engine::LogLevel level, std::string_view message, const engine::SceneObject*) {
                if (level != engine::LogLevel::Info) _lines.emplace_back(message);
            });
    }

    // End events reach the listeners last-added first, so this runs before the result is printed.
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Log::SetSink(std::move(_previous));
        Hatchvale::Debugger::HandOutNamedLoggers(_wasNamed);
        for (const std::string& line : _lines) ADD_FAILURE() << "unexpected log line: " << line;
        _lines.clear();
    }

private:
    std::vector<std::string> _lines;
    engine::Log::Sink _previous;
    bool _wasNamed = false;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedLogs);
    return true;
}();

}  // namespace
