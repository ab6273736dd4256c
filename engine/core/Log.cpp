/*
 * Sends log messages to one replaceable sink, which by default writes tagged lines to stderr. The
 * quiet flag is read only by that default sink, so a custom sink still receives Info messages.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
bool g_quiet = false;

void DefaultSink(LogLevel level, std::string_view message, const SceneObject* context) {
    if (level == LogLevel::Info && g_quiet) return;
    const char* tag = level == LogLevel::Info ? "info" : (level == LogLevel::Warning ? "warning" : "error");
    // The message is printed with an explicit length because a string_view need not end in a null
    // character.
    if (context)
        std::fprintf(stderr, "[%s] %.*s (%s)\n", tag, static_cast<int>(message.size()), message.data(),
                     context->Name().c_str());
    else
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    // A function-local static is built on first use, so logging works even during another file's
    // static initialization.
    static Log::Sink sink = DefaultSink;
    return sink;
}
}  // namespace

void Log::Info(std::string_view m, const SceneObject* c) { CurrentSink()(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, const SceneObject* c) { CurrentSink()(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, const SceneObject* c) { CurrentSink()(LogLevel::Error, m, c); }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // An empty function would throw when called, so it selects the default sink instead.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
