/*
 * Passes message and context on unchanged to the engine log; the two loggers differ only in
 * severity.
 */
#include "game/core/ILogger.h"

#include "engine/core/Log.h"

namespace Hatchvale {

void DebugLogger::Log(std::string_view message, const engine::SceneObject* context) {
    engine::Log::Info(message, context);
}

void WarningLogger::Log(std::string_view message, const engine::SceneObject* context) {
    engine::Log::Warning(message, context);
}

}  // namespace Hatchvale
