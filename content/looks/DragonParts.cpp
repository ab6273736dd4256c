/*
 * Builds the body parts the dragon models share from simple shapes added to the caller's
 * MeshBuilder. Nothing is kept between calls, so parts join up only through the points passed in
 * and handed back: a model can hang an ornament on the end that Tail returns. Head, Legs and Horns
 * make both sides themselves, while the wing functions make one side per call and take x as its
 * sign, -1 or 1.
 */
#include "content/looks/DragonParts.h"

#include <cmath>

namespace Hatchvale::Content::DragonParts {

using engine::Rgba;
using engine::Vec3;

// The muzzle starts inside the head, at 0.7 of its depth, and snout is measured from there. With a
// depth of 0.26 and a snout of 0.1 it ends 0.282 ahead of the centre, only 0.022 past the skull.
// Returns the middle of that front end.
Vec3 Head(MeshBuilder& b, Vec3 centre, Vec3 radii, float snout, const Colors& c, int segments) {
    const Paint body = Paint::Own(c.body), belly = Paint::Own(c.belly);
    const Paint eye = Paint::Own({0.08f, 0.07f, 0.1f}), glint = Paint::Own({1, 1, 1});
    b.Ellipsoid(centre, radii, segments, 6, body);
    const Vec3 muzzle = centre + Vec3{0, -radii.y * 0.25f, radii.z * 0.7f};
    const float w = radii.x * 0.55f;
    // The bevel shrinks with narrow muzzles: a head radius of 0.15 gives w = 0.0825 and a bevel of
    // 0.033 instead of 0.04.
    b.BevelBox(muzzle + Vec3{-w, -radii.y * 0.35f, 0}, muzzle + Vec3{w, radii.y * 0.3f, snout},
               std::fmin(0.04f, w * 0.4f), body, belly);
    const float e = std::fmax(radii.x, radii.y) * 0.2f;
    for (float x : {-1.f, 1.f}) {
        const Vec3 at = centre + Vec3{x * radii.x * 0.66f, radii.y * 0.25f, radii.z * 0.68f};
        b.Box(at - Vec3{e * 0.9f, e, e * 0.6f}, at + Vec3{e * 0.9f, e, e * 0.6f}, eye);
        // Starts on the eye's front face and stands out by a tenth of e, so the eye does not cover
        // it.
        b.Box(at + Vec3{x * e * 0.1f - e * 0.3f, e * 0.3f, e * 0.6f},
              at + Vec3{x * e * 0.1f + e * 0.3f, e * 0.9f, e * 0.7f}, glint);
    }
    return muzzle + Vec3{0, 0, snout};
}

void Legs(MeshBuilder& b, float hipY, float spread, float front, float back, float radius, const Paint& paint) {
    for (float x : {-1.f, 1.f})
        for (float z : {front, back}) {
            // Feet end at y = 0, so hipY is also the leg's height.
            const Vec3 hip{x * spread, hipY, z};
            b.Rod(hip, {hip.x * 1.12f, 0, hip.z + 0.03f}, radius, radius * 0.85f, 5, paint);
        }
}

Vec3 Tail(MeshBuilder& b, Vec3 from, std::initializer_list<Vec3> directions, float link, float radius,
          const Paint& paint) {
    Vec3 joint = from;
    for (const Vec3& d : directions) {
        const Vec3 next = joint + d.Normalized() * link;
        b.Rod(joint, next, radius, radius * 0.7f, 5, paint);
        joint = next;
        // Matches the end of the link just drawn, so the next one continues without a step.
        radius *= 0.7f;
    }
    return joint;
}

// Points are given for the +x side and mirrored by flipping x.
void Horns(MeshBuilder& b, Vec3 root, Vec3 bend, Vec3 tip, float radius, const Paint& paint) {
    for (float x : {-1.f, 1.f}) {
        auto side = [x](Vec3 v) { return Vec3{v.x * x, v.y, v.z}; };
        b.Rod(side(root), side(bend), radius, radius * 0.6f, 5, paint);
        b.Rod(side(bend), side(tip), radius * 0.6f, 0, 5, paint);
    }
}

// The vertex order gives both halves the same winding. Side is not squared to the leaf's length,
// so a side running along it would flatten the leaf.
void Leaf(MeshBuilder& b, Vec3 base, Vec3 tip, Vec3 side, float width, const Paint& paint) {
    const Vec3 middle = Vec3::Lerp(base, tip, 0.45f);
    const Vec3 across = side.Normalized() * (width * 0.5f);
    b.Panel(base, middle + across, tip, paint);
    b.Panel(base, tip, middle - across, paint);
}

void Shard(MeshBuilder& b, Vec3 base, Vec3 tip, float radius, const Paint& paint) {
    const Vec3 shoulder = Vec3::Lerp(base, tip, 0.3f);
    b.Rod(base, shoulder, radius * 0.6f, radius, 4, paint);
    b.Rod(shoulder, tip, radius, 0, 4, paint);
}

void Flame(MeshBuilder& b, Vec3 base, Vec3 tip, float radius, const Paint& outer) {
    const Vec3 bulge = Vec3::Lerp(base, tip, 0.3f);
    b.Rod(base, bulge, radius * 0.6f, radius, 5, outer);
    b.Rod(bulge, tip, radius, 0, 5, outer);
    b.Rod(base + (tip - base) * 0.15f, Vec3::Lerp(base, tip, 0.7f), radius * 0.55f, 0, 4,
          Paint::Own({1.0f, 0.9f, 0.35f}));
}

void BatWing(MeshBuilder& b, Vec3 shoulder, float x, float span, float lift, int fingers, const Paint& bone,
             const Paint& skin) {
    const Vec3 wrist = shoulder + Vec3{x * span * 0.45f, lift, -span * 0.05f};
    b.Rod(shoulder, wrist, 0.05f, 0.035f, 4, bone);
    // Where the membrane's trailing edge meets the flank.
    const Vec3 flank = shoulder + Vec3{x * 0.05f, -0.05f, -span * 0.4f};
    // Starting at the shoulder makes the first panel fill the gap between arm and leading finger.
    Vec3 previous = shoulder;
    for (int i = 0; i < fingers; ++i) {
        // From the leading finger, long and high, to the trailing one, short and low.
        const float t = fingers > 1 ? static_cast<float>(i) / static_cast<float>(fingers - 1) : 0;
        // With three fingers and a lift of 0.55, the tips sit 0.275, -0.0825 and -0.44 from the
        // wrist's height. A lone finger uses t = 0, which avoids dividing by zero.
        const Vec3 tip =
            wrist + Vec3{x * span * (0.6f - 0.15f * t), lift * (0.5f - 1.3f * t), -span * (0.1f + 0.4f * t)};
        b.Rod(wrist, tip, 0.03f, 0.008f, 4, bone);
        b.Panel(wrist, previous, tip, skin);
        previous = tip;
    }
    b.Panel(wrist, previous, flank, skin);
    b.Panel(shoulder, wrist, flank, skin);
}

void LeafWing(MeshBuilder& b, Vec3 shoulder, float x, float span, const Paint& leaf, const Paint& rib) {
    const Vec3 tip = shoulder + Vec3{x * span, span * 0.55f, -span * 0.35f};
    b.Rod(shoulder, tip, 0.035f, 0.01f, 4, rib);
    Leaf(b, shoulder, tip, Vec3{0, -0.35f, -1}, span * 0.7f, leaf);
    // A smaller leaf behind it, lower, so the wing is a spray and not a sail.
    const Vec3 second = shoulder + Vec3{x * span * 0.75f, span * 0.1f, -span * 0.6f};
    Leaf(b, shoulder + Vec3{0, 0, -0.05f}, second, Vec3{0, -0.5f, -1}, span * 0.45f, leaf);
}

void CrystalWing(MeshBuilder& b, Vec3 shoulder, float x, float span, const Paint& blade) {
    // Offsets from the shoulder itself, not from each blade's root, which steps back 0.06 per
    // blade.
    const Vec3 tips[] = {{x * span * 0.45f, span * 1.05f, -span * 0.1f},
                         {x * span * 0.8f, span * 0.7f, -span * 0.3f},
                         {x * span * 0.9f, span * 0.25f, -span * 0.45f}};
    const float widths[] = {0.12f, 0.1f, 0.08f};
    for (int i = 0; i < 3; ++i)
        Shard(b, shoulder + Vec3{0, 0, -0.06f * static_cast<float>(i)}, shoulder + tips[i], widths[i], blade);
}

}  // namespace Hatchvale::Content::DragonParts
