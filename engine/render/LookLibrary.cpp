/*
 * Finds the poses of whole clips and of their parts by name in stores that other code fills.
 */
#include "engine/render/LookLibrary.h"

namespace engine {

LookLibrary& LookLibrary::Main() {
    static LookLibrary library;
    return library;
}

Pose LookLibrary::Evaluate(std::string_view clip, float normalizedTime, float seconds) const {
    const PoseFunction* pose = poses.Find(clip);
    // An entry may hold an empty function, which would throw when called.
    return pose && *pose ? (*pose)(normalizedTime, seconds) : Pose{};
}

const PoseFunction* LookLibrary::PartPose(std::string_view clip, std::string_view part) const {
    // Put together on the stack: the drawing asks every frame and must not allocate.
    char key[128];
    // The joined key may take up to 128 characters, slash included; a longer one gets the same
    // answer as a part without a pose.
    if (clip.empty() || part.empty() || clip.size() + part.size() + 1 > sizeof key) return nullptr;
    clip.copy(key, clip.size());
    key[clip.size()] = '/';
    part.copy(key + clip.size() + 1, part.size());
    const PoseFunction* pose = poses.Find(std::string_view(key, clip.size() + part.size() + 1));
    return pose && *pose ? pose : nullptr;
}

void LookLibrary::Clear() {
    meshes.Clear();
    textures.Clear();
    poses.Clear();
}

}  // namespace engine
