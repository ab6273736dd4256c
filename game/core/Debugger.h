#pragma once
// The game's logging facade. Call sites name the logger that fits the message (WarningLogger for
// configuration mistakes, DebugLogger for progress notes). As shipped, every request yields the
// one NullLogger, so players never see these; developers turn them on with --game-log.
#include "game/core/ILogger.h"
#include "game/core/TypeCache.h"

namespace Hatchvale {

class Debugger {
public:
    template <class T>
    static ILogger& Logger() {
        if (_handOutNamed) return Cache().template Get<T>();
        return Cache().template Get<NullLogger>();
    }
    // When true, Logger<T>() hands out the logger each call site names.
    static void HandOutNamedLoggers(bool enabled) { _handOutNamed = enabled; }
    static bool HandsOutNamedLoggers() { return _handOutNamed; }

private:
    static DictionaryTypeCacheWithFactory<ILogger>& Cache() {
        static DictionaryTypeCacheWithFactory<ILogger> cache;
        return cache;
    }
    static inline bool _handOutNamed = false;
};

}  // namespace Hatchvale
