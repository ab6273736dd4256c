#pragma once
// The engine's information and warning logs. By default both go to stderr; tests route them
// elsewhere to read them.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message, const SceneObject* context)>;

    static void Info(std::string_view message, const SceneObject* context = nullptr);
    static void Warning(std::string_view message, const SceneObject* context = nullptr);
    static void Error(std::string_view message, const SceneObject* context = nullptr);

    // Replaces the sink; returns the previous one so a scope can restore it.
    static Sink SetSink(Sink sink);
    static void SetQuiet(bool quiet);  // drops Info on the default sink (headless runs)
};

}  // namespace engine
