/*
 * Switches one authored object or a list of them; Activate and Deactivate both go through Show,
 * which passes the state on to SetActive. Neither class remembers whether it is on, so repeated
 * calls are passed on again.
 */
#include "game/core/Activator.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void SingleSceneObjectActivator::Activate() { Show(true); }
void SingleSceneObjectActivator::Deactivate() { Show(false); }

void SingleSceneObjectActivator::Show(bool shown) {
    if (!_object) {
        Debugger::Logger<WarningLogger>().Log("Activator :: " + Object().Name() + " has no object to switch. Must Fix.",
                                              &Object());
        return;
    }
    _object->SetActive(shown);
}

void MultipleSceneObjectActivator::Activate() { Show(true); }
void MultipleSceneObjectActivator::Deactivate() { Show(false); }

void MultipleSceneObjectActivator::Show(bool shown) {
    for (engine::SceneObject* object : _objects) {
        if (!object) {
            Debugger::Logger<WarningLogger>().Log(
                "Activator :: " + Object().Name() + " has an empty entry among its objects. Must Fix.", &Object());
            // An empty entry does not end the loop: of {a, null, b}, a and b are still switched.
            continue;
        }
        object->SetActive(shown);
    }
}

}  // namespace Hatchvale
