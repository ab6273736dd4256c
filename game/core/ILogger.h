#pragma once
#include <string_view>

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message, const engine::SceneObject* context = nullptr) = 0;
};

// Writes to the engine's information log.
class DebugLogger : public ILogger {
public:
    void Log(std::string_view message, const engine::SceneObject* context = nullptr) override;
};

// Writes to the engine's warning log.
class WarningLogger : public ILogger {
public:
    void Log(std::string_view message, const engine::SceneObject* context = nullptr) override;
};

// Drops every message.
class NullLogger : public ILogger {
public:
    void Log(std::string_view, const engine::SceneObject* = nullptr) override {}
};

}  // namespace Hatchvale
