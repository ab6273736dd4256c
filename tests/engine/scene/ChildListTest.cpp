/*
 * Checks that a transform's list of children keeps its order through reparenting, destruction and
 * changes of sibling index. A child that arrives goes to the end, one that leaves closes the gap,
 * and SetSiblingIndex moves a child within the list. Some changes follow each other with no read
 * between them and others are read at once, so the order must hold either way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Joins the children's names in list order. The names are single letters, so one string such as
// "acef" shows both who is there and in what order.
std::string Names(const Transform& parent) {
    std::string names;
    for (const Transform* child : parent.Children()) names += child->Object().Name();
    return names;
}

// Children that leave, by a new parent or by being destroyed, leave the others in their order,
// whatever is asked in between; each one's sibling index is where it stands.
TEST(ChildList, KeepsItsOrderAsChildrenLeaveAndArrive) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& other = scene.CreateObject("other");
    std::vector<SceneObject*> kids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) kids.push_back(&scene.CreateObject(name, &parent));
    Transform& list = parent.GetTransform();

    kids[1]->GetTransform().SetParent(&other.GetTransform());
    kids[3]->GetTransform().SetParent(&other.GetTransform());
    EXPECT_EQ(Names(list), "acef");
    // Takes away the first and the last child, then adds one before the list is read again: "acef"
    // becomes "ce", then "ceg".
    kids[0]->GetTransform().SetParent(nullptr);
    kids[5]->GetTransform().SetParent(nullptr);
    scene.CreateObject("g", &parent);
    EXPECT_EQ(list.ChildCount(), 3u);
    EXPECT_EQ(list.Child(2).Object().Name(), "g");
    EXPECT_EQ(Names(list), "ceg");
    EXPECT_EQ(kids[4]->GetTransform().SiblingIndex(), 1);

    // Starting from "ceg", d comes back at the end for "cegd", c leaves for "egd", and moving d to
    // index 0 gives "deg".
    kids[3]->GetTransform().SetParent(&list);
    kids[2]->GetTransform().SetParent(&other.GetTransform());
    kids[3]->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(Names(list), "deg");
    EXPECT_EQ(kids[3]->GetTransform().SiblingIndex(), 0);
    EXPECT_EQ(kids[4]->GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(Names(other.GetTransform()), "bc");

    scene.Destroy(*kids[4]);
    scene.EndOfFrame();
    EXPECT_EQ(Names(list), "dg");
    scene.CreateObject("h", &parent).GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(Names(list), "dhg");
}

}  // namespace
