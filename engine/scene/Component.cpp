/*
 * Passes a component's requests on to the scene that holds its object: changes of the enabled flag
 * go to the scene's life-cycle code, and routines go to its scheduler. Apart from the flag and the
 * id, these methods need the component to be attached.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Component::Component() : _instanceId(g_nextInstanceId++) {}
Component::~Component() = default;

Transform& Component::GetTransform() const { return _object->GetTransform(); }
Scene& Component::GetScene() const { return _object->GetScene(); }

void Component::Enabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before attachment only the flag changes; the scene reads it when it wakes the component.
    if (_object && !_object->Destroyed()) _object->GetScene().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabledNow && _object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // On refusal the unstarted coroutine is destroyed with the parameter, and the caller gets a
    // handle that names nothing.
    if (!_object->ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on an inactive or destroyed object.", _object);
        return {};
    }
    return GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetScene().Routines().Stop(handle); }
void Component::StopAllRoutines() { GetScene().Routines().StopAll(this); }
bool Component::RoutineRunning(RoutineHandle handle) const { return GetScene().Routines().Running(handle); }

}  // namespace engine
