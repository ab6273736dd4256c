#include "content/looks/Poses.h"

#include <cmath>
#include <string>

#include "content/looks/PlayerParts.h"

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
    pose.rotation =
        Quat::AngleAxis(leanDegrees, Vec3::Right()) * Quat::AngleAxis(rollDegrees * std::sin(TAU * t), Vec3::Forward());
    return pose;
}

// The pickaxe arm's angle about the shoulder through one swing, from where it rests: raised back
// over the head (negative) until a third of the way, struck down past rest by the middle, then
// back to rest. Both ends are at rest, so a looping swing never jumps.
float PickaxeBlow(float time) {
    constexpr float RAISED = -80, STRUCK = 35;
    const float t = time - std::floor(time);  // the animator counts whole loops
    const auto ease = [](float x) { return x * x * (3 - 2 * x); };
    if (t < 0.33f) return RAISED * ease(t / 0.33f);
    if (t < 0.5f) {
        const float x = (t - 0.33f) / 0.17f;
        return RAISED + (STRUCK - RAISED) * x * x;  // faster and faster, as a blow falls
    }
    return STRUCK * (1 - ease((t - 0.5f) / 0.5f));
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

    // The limbs within those: legs striding and the free arm swinging against them; the pickaxe
    // raised over the head, brought down hard at the middle of the swing (when the blow lands),
    // and lifted back to where it rests.
    const auto swingAbout = [](float degrees) {
        Pose pose;
        pose.rotation = Quat::AngleAxis(degrees, Vec3::Right());
        return pose;
    };
    const auto stride = [swingAbout](float degrees) {
        return [swingAbout, degrees](float t, float) { return swingAbout(degrees * std::sin(TAU * t)); };
    };
    library.poses.Add(std::string("walk/") + PLAYER_LEFT_LEG, stride(38));
    library.poses.Add(std::string("walk/") + PLAYER_RIGHT_LEG, stride(-38));
    library.poses.Add(std::string("walk/") + PLAYER_FREE_ARM, stride(-34));
    library.poses.Add(std::string("walk/") + PLAYER_ARM, stride(10));
    library.poses.Add(std::string("swing/") + PLAYER_ARM,
                      [swingAbout](float t, float) { return swingAbout(PickaxeBlow(t)); });
    library.poses.Add(std::string("swing/") + PLAYER_FREE_ARM,
                      [swingAbout](float t, float) { return swingAbout(-25 * Pulse(t)); });
    library.poses.Add(std::string("swing/") + PLAYER_LEFT_LEG,
                      [swingAbout](float t, float) { return swingAbout(14 * Pulse(t)); });
    library.poses.Add(std::string("swing/") + PLAYER_RIGHT_LEG,
                      [swingAbout](float t, float) { return swingAbout(-10 * Pulse(t)); });

    library.poses.Add(DRAGON_IDLE_CLIP, [](float t, float) { return Breathe(t, 0.03f); });
    library.poses.Add(DRAGON_WALK_CLIP, [](float t, float) { return Step(t, 0.05f, 3, 0); });
    library.poses.Add(DRAGON_RUN_CLIP, [](float t, float) { return Step(t, 0.12f, 4, 8); });
    // Hovering: up and down once a pass, banking a little, nose slightly up.
    library.poses.Add(DRAGON_FLY_CLIP, [](float t, float) {
        Pose pose;
        pose.offset = {0, 0.15f * std::sin(TAU * t), 0};
        pose.rotation = Quat::AngleAxis(-6 + 3 * std::cos(TAU * t), Vec3::Right()) *
                        Quat::AngleAxis(5 * std::sin(TAU * t), Vec3::Forward());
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
