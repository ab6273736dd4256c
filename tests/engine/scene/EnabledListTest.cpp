/*
 * Checks a list of pointers in which each member stores its own index, kept up to date by the list
 * as members join and leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/EnabledList.h"

namespace {

struct Member {
    int id = 0;
    std::size_t slot = engine::EnabledList<Member>::NO_SLOT;
};

// Members leave from anywhere in the list and the rest stay listed exactly once.
TEST(EnabledList, MembersComeAndGoInAnyOrder) {
    engine::EnabledList<Member> list(4);
    std::vector<Member> members(6);
    for (int i = 0; i < 6; ++i) members[static_cast<std::size_t>(i)].id = i;
    // Returns a reference, so the list can rewrite the slot of a member other than the one
    // leaving.
    auto slotOf = [](Member& m) -> std::size_t& { return m.slot; };
    for (Member& m : members) list.Add(&m, m.slot);
    list.Add(&members[2], members[2].slot);  // twice: still once
    list.Remove(&members[0], members[0].slot, slotOf);
    list.Remove(&members[3], members[3].slot, slotOf);
    list.Remove(&members[3], members[3].slot, slotOf);  // already gone: nothing
    std::vector<int> ids;
    for (const Member* m : list.Items()) ids.push_back(m->id);
    // Removal may reorder the list, so ids are compared sorted.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4, 5}));
    // Four members remain in slots 0 to 3, so those first placed at 4 and 5 must have been
    // renumbered.
    for (std::size_t i = 0; i < list.Items().size(); ++i) EXPECT_EQ(list.Items()[i]->slot, i);
    EXPECT_EQ(members[0].slot, engine::EnabledList<Member>::NO_SLOT);
}

}  // namespace
