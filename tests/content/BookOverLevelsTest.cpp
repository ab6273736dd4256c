// The dragon book over a run of the shipped levels: the same pages and the same total on every
// level, each kind once, open on a kind of the level being played.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/Dragons.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MapLevel.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/persistence/IIncrementalNumber.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Dragon.h"
#include "tests/content/MainSceneGame.h"

namespace Hatchvale::Testing {
namespace {

// One test walks levels 1 to 5 in a single running game, so each level starts from what the one
// before left behind. On each it unlocks one dragon, reads the book, finishes the level through
// the portal and the report, and reads the book again. The helpers that return references or lists
// throw when something is missing, since the ASSERT macros work only in functions returning void.
struct BookOverLevels : MainSceneGame {
    UI_Book& Book() const {
        UI_Book* book = engine->GetScene().FindFirstActive<UI_Book>();
        if (!book) throw std::logic_error("no book");
        return *book;
    }
    // Callers may use the level number and the current level without checking them, as both are
    // tested here on every call.
    static LevelManager& Levels() {
        LevelManager* levels = MonoServices::Get<LevelManager>();
        if (!levels || !levels->LevelNumber() || !levels->GetCurrent<MapLevel>()) throw std::logic_error("no levels");
        return *levels;
    }
    // The book list of the level in play.
    static std::vector<const DragonEvolutionSettings*> LevelBook() {
        const MapLevel* level = Levels().GetCurrent<MapLevel>();
        if (!level) throw std::logic_error("no level");
        return level->Book;
    }
    int LevelNumber() const { return Levels().LevelNumber()->Current(); }
    std::string Counter() const {
        // The label is found by its object's name. If there is none, the fallback text makes the
        // comparison fail with a readable value.
        for (engine::Text* text : Book().Object().GetComponentsInChildren<engine::Text>(true))
            if (text->Object().Name() == "Counter") return text->Value();
        return "(none)";
    }
    // A failed ASSERT leaves only this helper, so the caller has to check HasFatalFailure before
    // going on.
    void FinishTheLevel() {
        Portal::OnEntered.Raise();
        Frame();
        auto* flow = MonoServices::Get<InGameStateManager>();
        ASSERT_NE(flow, nullptr);
        ASSERT_EQ(flow->Current(), flow->State<ReportState>());
        flow->State<ReportState>()->Continue();
        ASSERT_TRUE(FramesUntil([&] { return Playing(); }, 5));
    }
};

TEST_F(BookOverLevels, EveryLevelShowsEachKnownKindOnceAndOpensOnOneOfItsOwn) {
    Dragons* registry = MonoServices::Get<Dragons>();
    ASSERT_NE(registry, nullptr);
    Dragons& dragons = *registry;
    const int known = dragons.TotalCount();
    ASSERT_EQ(known, 8);
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // From the second pass on, this also proves that finishing the previous level moved the
        // game on by exactly one.
        ASSERT_EQ(LevelNumber(), level);
        UI_Book& book = Book();
        EXPECT_EQ(book.PageCount(), known);
        // A set drops repeats: eight pages with one kind listed twice would give 7 against 8.
        EXPECT_EQ(std::set(book.Kinds().begin(), book.Kinds().end()).size(), book.Kinds().size());
        // A dragon raised on this level counts on its book.
        const std::vector<const DragonEvolutionSettings*> lines = LevelBook();
        ASSERT_FALSE(lines.empty());
        Dragon* raised = dragons.Get(lines.front()->Baby);
        ASSERT_NE(raised, nullptr);
        raised->Unlock();
        book.Open();
        // The count is 1 on every level, on level 3 as well, because the dragon raised on the
        // level before is no longer held.
        EXPECT_EQ(Counter(), "1/8 Dragons Unlocked");
        ASSERT_NE(book.Shown(), nullptr);
        const DragonType* shown = book.Shown()->Shown()->Type;
        // A line holds both a baby and an adult, and the book may open on either.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DragonEvolutionSettings* s) {
            return s->Baby == shown || s->Adult == shown;
        }));
        book.Close();
        FinishTheLevel();
        if (HasFatalFailure()) return;
        // The wipe leaves no dragon held; the pages stay.
        EXPECT_EQ(Book().PageCount(), known);
        // The book is looked up again, so nothing here relies on the earlier reference outliving
        // the level change.
        Book().Open();
        EXPECT_EQ(Counter(), "0/8 Dragons Unlocked");
        Book().Close();
    }
}

}  // namespace
}  // namespace Hatchvale::Testing
