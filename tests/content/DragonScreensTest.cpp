/*
 * Runs the dragon book, the evolution screen and the report's grid over one shared registry of
 * dragon records. Tests hand evolution lines to the screens with Init, then change a record with
 * Unlock or Count and read what the screens show. An unlock reaches the screens through the
 * record, without a call to them from the test. Book pages count from 1 while the list of kinds
 * counts from 0, so page p shows kind p - 1. The last fixture starts the game twice over one store
 * file to see what outlives a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/DragonScreenParts.h"
#include "content/ScreenRecipes.h"
#include "content/looks/DragonPortraits.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/Dragons.h"
#include "game/flow/MapLevel.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Report.h"
#include "game/flow/LevelManager.h"
#include "game/map/BookBuilding.h"
#include "game/persistence/SaveManager.h"
#include "game/player/DefaultCamera.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_Dragon.h"
#include "game/ui/UI_Evolution.h"
#include "game/ui/UI_EvolutionPhase.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_EvolutionsHolder.h"
#include "game/ui/UI_Unlock.h"
#include "game/ui/UI_UnlocksHolder.h"
#include "tests/content/MainSceneGame.h"
#include "tests/kit/TempFolder.h"

namespace {

using Hatchvale::Testing::Need;

namespace fs = std::filesystem;
using namespace Hatchvale;

// The main scene over levels whose lists are emptied first, so each test names what the screens
// list, whatever the shipped levels say.
struct DragonScreens : Testing::MainSceneGame {
    // Levels come out of the library as const, so the cast is needed to empty their lists. This
    // instance of the content belongs to the fixture, so the shipped files stay as they are.
    void Edit(Content::ContentLibrary& loaded) override {
        for (const MapLevel* level : loaded.Levels()) {
            auto& editable = const_cast<MapLevel&>(*level);
            editable.Evolutions.clear();
            editable.Book.clear();
        }
    }
    UI_Book& Book() { return Need(engine->GetScene().FindFirstActive<UI_Book>()); }
    UI_Evolutions& Evolutions() { return Need(engine->GetScene().FindFirstActive<UI_Evolutions>()); }
    Dragons& Registry() { return Need(MonoServices::Get<Dragons>()); }
    // The tests rely on at least four lines here, each naming a baby and an adult kind, which
    // makes eight kinds.
    std::vector<const DragonEvolutionSettings*> Lines() {
        return content.Assets().Folder<DragonEvolutionSettings>("Evolutions");
    }
    Dragon& Record(const char* kind) { return Need(Registry().Get(content.Assets().Find<DragonType>(kind))); }
    // Takes the first text whose object has the name, hidden ones included, so the root passed in
    // must be narrow enough to hold the one meant.
    static std::string TextOf(engine::SceneObject& root, const char* child) {
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
            if (text->Object().Name() == child) return text->Value();
        return "(none)";
    }
    // A finger down and up on the middle of `button`'s rectangle, in screen pixels.
    void Tap(UI_Button& button) {
        const engine::Rect r = Need(button.Object().GetComponent<engine::RectTransform>()).WorldRect();
        const engine::Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        // Down and up go into separate frames, so the press is seen before its release.
        engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, at));
        Frame();
        engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, at));
        // Gives the screen time to act on the release before the caller checks the result.
        for (int i = 0; i < 30; ++i) Frame();
    }
};

// Whatever a level lists, the book lists every kind the game knows, each once, and the button
// stays once the book has been opened.
TEST_F(DragonScreens, TheBookListsEveryKnownKindOnceWhateverTheLevelLists) {
    UI_Book& book = Book();
    ASSERT_EQ(book.PageCount(), Registry().TotalCount());
    EXPECT_FALSE(book.ButtonShowing());
    book.Init({Lines()[3], Lines()[3]}, {Lines()[2], Lines()[3], Lines()[2]});
    ASSERT_EQ(book.PageCount(), Registry().TotalCount());
    EXPECT_EQ(book.Kinds()[0], Lines()[2]->Baby);  // the order's lines first, baby then adult
    EXPECT_EQ(book.Kinds()[1], Lines()[2]->Adult);
    EXPECT_EQ(book.Kinds()[2], Lines()[3]->Baby);
    EXPECT_EQ(book.Page(), 3);  // on the level's own first kind
    // The book is opened by the building's signal here, as in play, while other tests call Open
    // directly.
    BookBuilding::OnOpened.Raise();
    Frame();
    EXPECT_TRUE(book.Showing());
    EXPECT_TRUE(book.ButtonShowing());
    ASSERT_NE(book.Shown(), nullptr);
    // Opening keeps the page that Init turned to.
    EXPECT_EQ(book.Shown()->Shown()->Type, Lines()[3]->Baby);
    EXPECT_EQ(TextOf(book.Object(), "Counter"), "0/8 Dragons Unlocked");
    BookBuilding::OnClosed.Raise();
    EXPECT_FALSE(book.Showing());
    EXPECT_TRUE(book.ButtonShowing());  // the button stays once the book was opened
}

TEST_F(DragonScreens, TheBookPagesWrapBothWaysAndItsPagesFollowTheCounts) {
    UI_Book& book = Book();
    book.Init({Lines()[0]}, Lines());  // four lines: eight pages, baby then adult
    Evolutions().Init(Lines());        // a first unlock opens its slot there too
    ASSERT_EQ(book.PageCount(), 8);
    EXPECT_EQ(book.Kinds()[0], Lines()[0]->Baby);
    EXPECT_EQ(book.Kinds()[1], Lines()[0]->Adult);
    // Two kinds of eight are raised before the book opens, hence the 2/8 below.
    Record("Ember").Unlock();
    Record("Sprout").Unlock();
    book.Open();
    ASSERT_NE(book.Shown(), nullptr);
    EXPECT_EQ(book.Page(), 1);
    EXPECT_EQ(TextOf(book.Object(), "Counter"), "2/8 Dragons Unlocked");
    // From page 1, one step back wraps to page 8.
    book.Previous();
    EXPECT_EQ(book.Page(), 8);
    EXPECT_EQ(book.Shown()->Shown()->Type, book.Kinds()[7]);
    book.Next();
    EXPECT_EQ(book.Page(), 1);
    // Seven steps lead from page 1 to page 8, and the next one wraps to page 1.
    for (int i = 0; i < 7; ++i) book.Next();
    EXPECT_EQ(book.Page(), 8);
    book.Next();
    EXPECT_EQ(book.Page(), 1);

    // The page on show counts its kind as it changes, and shows the kind's picture. A kind never
    // raised is a mystery (its silhouette, "???", what it produces as "?" without its resource's
    // icon); once raised it is
    // known, through the wipe of a level's counts too.
    for (int i = 0; i < 8 && book.Shown()->Shown()->Unlocked(); ++i) book.Next();
    // The loop above stops at the first kind not yet raised. It makes at most eight steps, so it
    // also ends if there is none, and the assert then reports it.
    Dragon& shown = *book.Shown()->Shown();
    ASSERT_FALSE(shown.Unlocked()) << shown.Type->Name();
    engine::SceneObject& page = book.Shown()->Object();
    EXPECT_EQ(TextOf(page, "Count"), "You Have: 0");
    engine::Image* picture = nullptr;
    std::vector<engine::Image*> icons;
    // The widgets are gathered once, since the book stays on this page for all the checks that use
    // them. Hidden ones are included, because a mystery page may hide some.
    for (engine::Image* image : page.GetComponentsInChildren<engine::Image>(true)) {
        if (image->Object().Name() == "Picture") picture = image;
        if (image->Object().Name() == "Icon") icons.push_back(image);
    }
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(icons.empty()) << "what the kind produces";
    // The sprite is the kind's portrait even while it is a mystery; the dark colour alone turns it
    // into a silhouette.
    EXPECT_EQ(picture->Sprite(), Content::PortraitName(shown.Type->Name()));
    // Checks all the signs of one state together: the picture's colour, the name, the icons and
    // the amounts. The page is not reopened between calls, so it has to follow the record by
    // itself.
    const auto known = [&](bool is) {
        EXPECT_TRUE(picture->Color() == (is ? engine::Rgba{1, 1, 1, 1} : Content::DRAGON_SILHOUETTE));
        EXPECT_EQ(TextOf(page, "Name"), is ? shown.Type->Name() : "???");
        for (engine::Image* icon : icons) EXPECT_EQ(icon->Enabled(), is) << "the produced resource's icon";
        for (engine::Text* text : page.GetComponentsInChildren<engine::Text>(true))
            if (text->Object().Name() == "Amount") {
                // Both directions count: an unknown kind must show "?", and a known one must show
                // something else.
                EXPECT_EQ(text->Value() == "?", !is) << text->Value();
            }
    };
    known(false);
    shown.Count(3);  // counted without being raised (a stored count): still a mystery
    known(false);
    shown.Unlock();
    // Raising adds one to the stored count, so 3 becomes 4.
    EXPECT_EQ(TextOf(page, "Count"), "You Have: 4");
    known(true);
    shown.Count(0);  // a level's wipe
    known(true);

    // A later level keeps the pages and turns to its own kind.
    book.Init({Lines()[1]}, Lines());
    EXPECT_EQ(book.PageCount(), 8);
    EXPECT_EQ(book.Page(), 3);
    // The kind raised above has its count back at 0 and does not add to this number, although its
    // page stayed known.
    EXPECT_EQ(TextOf(book.Object(), "Counter"), "2/8 Dragons Unlocked");
}

TEST_F(DragonScreens, AFirstUnlockAnimatesItsSlotALaterOneDoesNotAndTheCloseButtonEndsTheScreen) {
    UI_Evolutions& screen = Evolutions();
    screen.Init(Lines());
    UI_EvolutionsHolder& holder = Need(screen.Holder());
    // One entry per evolution line, so four lines give four, while the counter below runs over all
    // eight kinds.
    ASSERT_EQ(holder.Entries().size(), 4u);
    EXPECT_EQ(TextOf(screen.Object(), "Counter"), "0/8 Dragons Unlocked");
    EXPECT_FALSE(screen.Showing());
    int ended = 0;
    // The handler refers to a local variable, so it has to be unsubscribed before the test
    // returns.
    const engine::SignalToken token = screen.OnEnded.Subscribe([&ended] { ++ended; });

    Dragon& ember = Record("Ember");
    UI_EvolutionPhase* slot = holder.Get(ember);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->ShowsUnlocked());
    ember.Unlock();
    // Unlocking the record is enough to bring the screen up; the test does not open it.
    EXPECT_TRUE(screen.Showing());
    EXPECT_TRUE(slot->Animating());
    EXPECT_FALSE(slot->ShowsUnlocked());  // locked until the animation ends in sparks
    EXPECT_TRUE(FramesUntil([&] { return !slot->Animating(); }, 3));
    EXPECT_TRUE(slot->ShowsUnlocked());
    EXPECT_TRUE(slot->Particles().front()->IsPlaying());
    EXPECT_EQ(TextOf(screen.Object(), "Counter"), "1/8 Dragons Unlocked");

    // Pressed by a finger, as the player would.
    Tap(Need(screen.Button()));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(screen.Showing());

    // The kind is already known, so the screen comes up again but the slot shows its unlocked
    // state at once.
    ember.Unlock();
    EXPECT_TRUE(screen.Showing());
    EXPECT_FALSE(slot->Animating());
    EXPECT_TRUE(slot->ShowsUnlocked());
    // Closing from code raises the same end signal as the button, which makes it the second.
    screen.Close();
    EXPECT_EQ(ended, 2);
    screen.OnEnded.Unsubscribe(token);
}

TEST_F(DragonScreens, TheReportGridHoldsEveryKindAndAnimatesThisLevelsUnlocks) {
    UI_UnlocksHolder& grid = Need(Need(engine->GetScene().FindFirstActive<UI_Report>()).Holder());
    ASSERT_EQ(grid.Cells().size(), 8u);
    Evolutions().Init(Lines());  // a first unlock opens its slot there too
    Dragon& prism = Record("Prism");
    prism.Unlock();
    // Turns on each parent named "Visuals" up to the root, so the grid is on show without the game
    // entering its report state.
    for (engine::Transform* shown = grid.Object().GetTransform().Parent(); shown; shown = shown->Parent())
        if (shown->Object().Name() == "Visuals") shown->Object().SetActive(true);
    Frame();
    grid.UnlockAnimation();
    for (UI_Unlock* cell : grid.Cells()) {
        // Compares both ways: the cell of the kind just unlocked must animate, and the other seven
        // must not.
        EXPECT_EQ(cell->Animating(), cell->Dragon() == &prism) << cell->Dragon()->Type->Name();
        EXPECT_FALSE(cell->ShowsUnlocked());
    }
    // Waits until no cell animates, since a cell changes to unlocked only at the end of its
    // animation.
    EXPECT_TRUE(FramesUntil(
        [&] {
            for (UI_Unlock* cell : grid.Cells())
                if (cell->Animating()) return false;
            return true;
        },
        3));
    for (UI_Unlock* cell : grid.Cells()) EXPECT_EQ(cell->ShowsUnlocked(), cell->Dragon() == &prism);
}

TEST_F(DragonScreens, TheGridCellsFollowTheScreensShape) {
    UI_UnlocksHolder& grid = Need(Need(engine->GetScene().FindFirstActive<UI_Report>()).Holder());
    auto& layout = Need(grid.Object().GetComponent<engine::GridLayoutGroup>());
    engine::Camera& camera = Need(Need(MonoServices::Get<DefaultCamera>()).Camera());
    // The expected size falls in a straight line with width over height, from 200 at 450/975
    // (about 0.46) to 150 at 300/400 (0.75), and stays at 150 for wider screens. 540/960 is
    // 0.5625, about 35 % of the way, which gives 200 - 17.5 = 182.5.
    const struct {
        int width, height;
        float cell;
    } screens[] = {{450, 975, 200}, {300, 400, 150}, {1200, 900, 150}, {540, 960, 182.5f}};
    for (const auto& s : screens) {
        camera.OverridePixelSize(s.width, s.height);
        // Called by hand, so the grid is laid out for the new size before the check.
        grid.FlexGridLayout();
        EXPECT_NEAR(layout.CellSize().x, s.cell, 0.5f) << s.width << "x" << s.height;
        EXPECT_EQ(layout.CellSize().x, layout.CellSize().y);
    }
    // This ratio is halfway between the two ends, so the size is halfway too.
    EXPECT_NEAR(grid.CellSize(0.6057692f), 175, 0.01f);
}

// The level's lists reach the screens at every build.
TEST_F(DragonScreens, ALevelBuildHandsItsListsToTheScreens) {
    // The build reads the lists from the level itself, so they have to be filled in before Begin.
    auto& level = const_cast<MapLevel&>(Need(Need(MonoServices::Get<LevelManager>()).GetCurrent<MapLevel>()));
    level.Evolutions = {Lines()[0], Lines()[2]};
    level.Book = {Lines()[3]};
    Need(Need(MonoServices::Get<InGameStateManager>()).State<LevelBuilderState>()).Begin(false);
    // The evolution screen takes only the two lines listed, while the book keeps all eight pages
    // and merely turns to the level's own kind.
    EXPECT_EQ(Evolutions().Holder()->Entries().size(), 2u);
    EXPECT_EQ(Book().PageCount(), 8);
    EXPECT_EQ(Book().Kinds()[static_cast<std::size_t>(Book().Page() - 1)], Lines()[3]->Baby);
    level.Evolutions.clear();
    level.Book.clear();
    // Begin only starts the build, so frames run until the level is in play again.
    EXPECT_TRUE(FramesUntil([&] { return Playing(); }, 2));
}

// A fixture of its own, because the test needs two engines, one after the other, over the same
// store file.
struct BookOverAStoreFile : ::testing::Test {
    Content::ContentLibrary content;
    kit::TempFolder temp{"hatchvale-book"};
    // Reads the path from temp, so it must stay declared after it.
    fs::path folder = temp.Path();
    void SetUp() override {
        content.Load(fs::path(HATCHVALE_SOURCE_DIR) / "assets");
        engine::AssetLibrary::SetMain(&content.Assets());
    }
    void TearDown() override { engine::AssetLibrary::SetMain(nullptr); }
    // One start of the game over the store, with the physics play steps (the map probes it).
    struct Run {
        // Declared before the engine, so it is destroyed after it: the engine keeps a raw pointer
        // to this step.
        std::unique_ptr<engine::PhysicsWorld> physics = std::make_unique<engine::PhysicsWorld>();
        std::unique_ptr<engine::Engine> engine;
        Run(Content::ContentLibrary& content, const fs::path& store)
            : engine(std::make_unique<engine::Engine>(engine::PreferencesStore::OpenFile(store))) {
            engine->AddFixedStepSystem(physics.get());
            Content::BuildMainScene(engine->GetScene(), content);
            // A few frames let the scene start before the test looks up its screens.
            for (int i = 0; i < 10; ++i) engine->Frame(1.0f / 60);
        }
        ~Run() {
            // The step is unregistered while both objects still exist, and only then is the engine
            // released.
            engine->RemoveFixedStepSystem(physics.get());
            engine.reset();
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        UI_Book& Book() { return Need(engine->GetScene().FindFirstActive<UI_Book>()); }
    };
};

TEST_F(BookOverAStoreFile, TheBookButtonStaysThroughTheWipeAndARestart) {
    const fs::path store = folder / "preferences.sqlite";
    {
        // The block ends this run, and with it the engine that holds the store, before the second
        // one opens the same file.
        Run run(content, store);
        EXPECT_FALSE(run.Book().ButtonShowing());
        EXPECT_FALSE(run.Book().OpenButton()->Object().ActiveSelf());
        run.Book().Open();
        // Clears the saved progress; the check below shows that the mark for an opened book is not
        // part of what goes.
        Need(MonoServices::Get<SaveManager>()).Clear();
        EXPECT_EQ(run.engine->Preferences().GetInt(UI_Book::PATH), 1);
    }
    Run again(content, store);
    // Nothing opens the book in this run, so the button can show only because of the mark read
    // back from the file.
    EXPECT_TRUE(again.Book().ButtonShowing());
    EXPECT_TRUE(again.Book().OpenButton()->Object().ActiveSelf());
}

}  // namespace
