/*
 * Provides the shared library, evaluates clip poses by name and empties all three stores together.
 */
#include "engine/render/LookLibrary.h"

namespace engine {

LookLibrary& LookLibrary::Main() {
    static LookLibrary library;
    return library;
}

Pose LookLibrary::Evaluate(std::string_view clip, float normalizedTime, float seconds) const {
    const PoseFunction* pose = poses.Find(clip);
    // An empty std::function throws when called, so it counts as missing.
    return pose && *pose ? (*pose)(normalizedTime, seconds) : Pose{};
}

void LookLibrary::Clear() {
    meshes.Clear();
    textures.Clear();
    poses.Clear();
}

}  // namespace engine
