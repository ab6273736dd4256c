/*
 * Checks that a sound strategy has its authored parts, logging a warning when one is missing.
 */
#include "game/audio/AudioParts.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

namespace {
// Returns false in every case, so a check can log and fail in one expression.
bool ReportMissing(const engine::Component& self, const char* kind, const char* field) {
    Debugger::Logger<WarningLogger>().Log(
        std::string(kind) + " :: " + self.Object().Name() + " has no " + field + ". Must Fix.", &self.Object());
    return false;
}
}  // namespace

bool AudioSourcePart::HasSource(const engine::Component& self, const char* kind) const {
    return _source || ReportMissing(self, kind, "_source");
}

bool AudioFadeParts::HasParts(const engine::Component& self, const char* kind) const {
    // Stops at the first gap, so a component lacking several parts reports one per call.
    if (!HasSource(self, kind)) return false;
    if (!_fader) return ReportMissing(self, kind, "_fader");
    if (!_volume) return ReportMissing(self, kind, "_volume");
    if (!_settings) return ReportMissing(self, kind, "_settings");
    return true;
}

}  // namespace Hatchvale
