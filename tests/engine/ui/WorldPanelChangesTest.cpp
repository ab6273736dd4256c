// A world panel places itself again only when something it depends on changes; these check that
// it then ends where a fresh placement would, and that a still frame leaves it alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/WorldPanel.h"
#include "tests/engine/ui/TagRig.h"

using namespace engine;
using UiTests::TagRig;

namespace {

// However the view, the target, the screen or the keep-out areas change, a panel that places
// itself again only on a change ends each frame exactly where one placed afresh every frame does.
TEST(WorldPanel, PlacesExactlyAsAFreshPlacementAfterEveryKindOfChange) {
    TagRig rig;
    // All four tags share one target and the same offsets, and differ only in how they are treated
    // below: the fresh ones are made to forget before every frame, the kept ones never are. The
    // bare pair covers the path without a rectangle.
    const TagRig::Tag kept = rig.Add("Kept");
    const TagRig::Tag fresh = rig.Add("Fresh");
    const TagRig::Tag bareKept = rig.Add("BareKept", true);
    const TagRig::Tag bareFresh = rig.Add("BareFresh", true);
    // Applies a setting to all four tags, since a kept tag can only be compared with its fresh
    // twin while both have the same settings.
    auto both = [&](const std::function<void(const TagRig::Tag&)>& change) {
        for (const TagRig::Tag* tag : {&kept, &fresh, &bareKept, &bareFresh}) change(*tag);
    };
    // The cases run in order on one rig and each builds on the state before it. Destroying the
    // anchor has to stay last, because the rig's reference to it is dead from then on.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"nothing", [] {}},
        {"the camera moves",
         [&] {
             rig.lens.GetTransform().Position({1, 0.5f, 0});
         }},
        {"the camera is set where it stands",
         [&] {
             // Repeats the position the previous case set: whether or not this counts as a change,
             // the result must not differ.
             rig.lens.GetTransform().Position({1, 0.5f, 0});
         }},
        {"the camera turns",
         [&] {
             rig.lens.GetTransform().Rotation(Quat::Euler({0, 10, 0}));
         }},
        {"the field of view narrows", [&] { rig.camera.FieldOfView = 40; }},
        {"the target moves",
         [&] {
             rig.anchor.GetTransform().LocalPosition({2, 1, 0});
         }},
        {"the target is set where it stands",
         [&] {
             rig.anchor.GetTransform().LocalPosition({2, 1, 0});
         }},
        {"the land moves",
         [&] {
             rig.land.GetTransform().Position({-3, 0, 12});
         }},
        {"the land turns",
         [&] {
             rig.land.GetTransform().Rotation(Quat::Euler({0, 0, 20}));
         }},
        {"the screen is resized", [] { Screen::Size(300, 240); }},
        {"the target goes past the right edge",
         [&] {
             rig.anchor.GetTransform().LocalPosition({9, 1, 0});
         }},
        {"the target goes far off the screen",
         [&] {
             rig.anchor.GetTransform().LocalPosition({40, 1, 0});
         }},
        {"the target comes back",
         [&] {
             rig.anchor.GetTransform().LocalPosition({2, 1, 0});
         }},
        {"the counter comes over the panel",
         [&] {
             // The box is read when the case runs, so it is where the earlier cases left the
             // panel. The counter hangs from the screen's top-left corner, so its y is measured
             // down from the top: a box whose top is at 150 on the 240 pixel screen gives -90, and
             // the two top-left corners meet.
             const Rect box = kept.rect->WorldRect();
             rig.counter.AnchoredPosition({box.x, box.y + box.height - static_cast<float>(Screen::Height())});
         }},
        {"the counter is put away", [&] { rig.counter.Object().SetActive(false); }},
        {"the counter comes back", [&] { rig.counter.Object().SetActive(true); }},
        {"the counter moves on",
         [&] {
             rig.counter.AnchoredPosition({0, 0});
         }},
        {"the screen offset changes", [&] { both([](const TagRig::Tag& t) {
                                                t.panel->ScreenOffset({10, -5});
                                            }); }},
        {"the world offset changes", [&] { both([](const TagRig::Tag& t) {
                                               t.panel->WorldOffset({0, 1, 0});
                                           }); }},
        {"the margin grows",
         [&] {
             both([](const TagRig::Tag& t) {
                 // Bare tags were never told to stay on screen, and giving them a margin now would
                 // change what they test.
                 if (t.rect) t.panel->StayOnScreen(30, 10);
             });
         }},
        {"the panel grows",
         [&] {
             both([](const TagRig::Tag& t) {
                 if (t.rect) t.rect->SizeDelta({90, 30});
             });
         }},
        {"the canvas scale changes",
         [&] {
             both([](const TagRig::Tag& t) {
                 // Bare tags have a scaler too, so no check is needed. On the 300 x 240 screen the
                 // width ratio goes from 300 / 200 = 1.5 to 3, while the height ratio stays 2.4.
                 t.object->GetComponent<CanvasScaler>()->ReferenceResolution({100, 100});
             });
         }},
        {"something else moves the panel",
         [&] {
             // Only the kept tag is disturbed, here and in the fade, hide and show cases; its
             // untouched twin gives the expected result, so the kept one must notice the outside
             // write and put itself back.
             kept.object->GetTransform().Position({7, 7, 0});
         }},
        {"something else fades the panel", [&] { kept.canvas->Alpha(0.25f); }},
        {"something else hides the panel", [&] { kept.canvas->Visible(false); }},
        {"the target goes behind the camera",
         [&] {
             rig.land.GetTransform().Position({0, 0, -10});
         }},
        {"something else shows the panel", [&] { kept.canvas->Visible(true); }},
        {"the target comes in front again",
         [&] {
             rig.land.GetTransform().Position({0, 0, 10});
         }},
        {"the target goes", [&] { rig.ui.scene.Destroy(rig.anchor); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // This relies on the setter dropping the remembered placement even when the offset is
        // equal. If it returned early on an equal value, the fresh tags would remember as well and
        // the comparison would prove nothing.
        for (const TagRig::Tag* tag : {&fresh, &bareFresh})
            tag->panel->ScreenOffset(tag->panel->ScreenOffset());  // forgets what it placed
        // One frame serves all four, so twins are placed from the same camera, target and screen.
        rig.ui.Frame();
        for (const auto& [remembering, placed] : {std::pair{&kept, &fresh}, std::pair{&bareKept, &bareFresh}}) {
            SCOPED_TRACE(remembering->object->Name());
            // Equality is exact, with no tolerance: twins go through the same arithmetic on the
            // same inputs, so any difference means something stale was kept. Local values can be
            // compared because the tags have the same parent.
            EXPECT_EQ(remembering->canvas->Visible(), placed->canvas->Visible());
            EXPECT_EQ(remembering->canvas->Alpha(), placed->canvas->Alpha());
            EXPECT_EQ(remembering->object->GetTransform().LocalPosition(),
                      placed->object->GetTransform().LocalPosition());
            EXPECT_EQ(remembering->object->GetTransform().LocalRotation(),
                      placed->object->GetTransform().LocalRotation());
            if (remembering->rect) {
                EXPECT_EQ(remembering->rect->WorldRect(), placed->rect->WorldRect());
            }
        }
    }
}

// The point of remembering: in a frame where nothing it depends on changed, a panel writes
// nothing, while a change to any of them places it again.
TEST(WorldPanel, AStillFrameLeavesThePanelAlone) {
    TagRig rig;
    const TagRig::Tag tag = rig.Add("Tag");
    // The first placement is always a write, so it is done before anything is measured.
    rig.ui.Frame();
    const Transform& placed = tag.object->GetTransform();
    // The counter is read after the change and before the frame, so only what the frame itself
    // writes to the tag's transform is counted.
    auto writes = [&](const std::function<void()>& change) {
        change();
        const std::uint64_t before = Transform::LatestChange();
        rig.ui.Frame();
        return placed.ChangedSince(before);
    };
    EXPECT_FALSE(writes([] {}));
    // Writing the target's own position back must not count as a move.
    EXPECT_FALSE(writes([&] { rig.anchor.GetTransform().Position(rig.anchor.GetTransform().Position()); }));
    // Each real change is followed by a still frame, which shows that one placement is enough and
    // the panel does not go on writing.
    EXPECT_TRUE(writes([&] { rig.lens.GetTransform().Position({0, 1, 0}); }));
    EXPECT_FALSE(writes([] {}));
    // The counter does not have to reach the tag: it spans x 0 to 100 and the tag starts at 160,
    // yet moving a keep-out area is enough to place the panel again.
    EXPECT_TRUE(writes([&] { rig.counter.AnchoredPosition({0, -20}); }));
    EXPECT_FALSE(writes([] {}));
}

}  // namespace
