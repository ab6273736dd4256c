#include "content/looks/Poses.h"

#include <cmath>

namespace Hatchvale::Content {

using engine::Pose;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float TAU = 2 * engine::PI;

// One smooth rise and fall per pass, zero at both ends and strongest mid-pass.
float Pulse(float t) {
    const float s = std::sin(engine::PI * t);
    return s * s;
}

// Breathing: a little taller and thinner, then back.
Pose Breathe(float t, float amount) {
    Pose pose;
    const float b = amount * std::sin(TAU * t);
    pose.scale = {1 - b * 0.5f, 1 + b, 1 - b * 0.5f};
    return pose;
}

// Two steps per pass: a bob up on each and a roll towards the stepping side.
Pose Step(float t, float bob, float rollDegrees, float leanDegrees) {
    Pose pose;
    pose.offset = {0, bob * std::fabs(std::sin(TAU * t)), 0};
    pose.rotation = Quat::AngleAxis(leanDegrees, Vec3::Right()) * Quat::AngleAxis(rollDegrees * std::sin(TAU * t), Vec3::Forward());
    return pose;
}

}  // namespace

void MakePoses(engine::LookLibrary& library) {
    library.poses.Add("idle", [](float t, float) { return Breathe(t, 0.025f); });
    library.poses.Add("walk", [](float t, float) { return Step(t, 0.07f, 4, 0); });
    // The swing: the body bends forward over the pickaxe and twists the side holding it (+X) forward.
    library.poses.Add("swing", [](float t, float) {
        Pose pose;
        const float p = Pulse(t);
        pose.rotation = Quat::AngleAxis(-20 * p, Vec3::Up()) * Quat::AngleAxis(22 * p, Vec3::Right());
        pose.offset = {0, 0, 0.05f * p};
        return pose;
    });

    library.poses.Add(DRAGON_IDLE_CLIP, [](float t, float) { return Breathe(t, 0.03f); });
    library.poses.Add(DRAGON_WALK_CLIP, [](float t, float) { return Step(t, 0.05f, 3, 0); });
    library.poses.Add(DRAGON_RUN_CLIP, [](float t, float) { return Step(t, 0.12f, 4, 8); });
    // Hovering: up and down once a pass, banking a little, nose slightly up.
    library.poses.Add(DRAGON_FLY_CLIP, [](float t, float) {
        Pose pose;
        pose.offset = {0, 0.15f * std::sin(TAU * t), 0};
        pose.rotation = Quat::AngleAxis(-6 + 3 * std::cos(TAU * t), Vec3::Right()) * Quat::AngleAxis(5 * std::sin(TAU * t), Vec3::Forward());
        return pose;
    });
    // Rearing back and swelling, strongest mid-pass.
    library.poses.Add(DRAGON_ROAR_CLIP, [](float t, float) {
        Pose pose;
        const float p = Pulse(t);
        pose.rotation = Quat::AngleAxis(-16 * p, Vec3::Right());
        pose.scale = Vec3{1, 1, 1} * (1 + 0.08f * p);
        return pose;
    });
    // A hop: crouched at take-off and landing, stretched at the top.
    library.poses.Add(DRAGON_JUMP_CLIP, [](float t, float) {
        Pose pose;
        const float p = Pulse(t);
        const float squash = 0.12f * (1 - p) - 0.06f * p;
        pose.offset = {0, 0.6f * p, 0};
        pose.scale = {1 + squash * 0.5f, 1 - squash, 1 + squash * 0.5f};
        return pose;
    });
    // Lying low, breathing slowly.
    library.poses.Add(DRAGON_REST_CLIP, [](float t, float) {
        Pose pose = Breathe(t, 0.02f);
        pose.scale.y *= 0.86f;
        pose.scale.x *= 1.06f;
        return pose;
    });
}

}  // namespace Hatchvale::Content
