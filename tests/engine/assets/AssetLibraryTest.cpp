/*
 * Checks how the asset library turns folders of JSON files into linked, typed objects and how it
 * answers lookups. The fixture loads a fixed data folder for the tests on order, field types and
 * subtypes; the others write small temporary trees or add assets in code. In all of them the kinds
 * are registered first, because a folder's name decides the type its files become. References are
 * compared by address, since an asset named in several places has to be one and the same object.
 */
#include "engine/assets/AssetLibrary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetsRoot.h"
#include "tests/kit/TempFolder.h"
#include "tests/engine/assets/TestAssetKinds.h"

namespace assets_test {
namespace {

// Adding or removing an asset file in this folder changes the count of 9 and may change the name
// lists expected below.
const std::filesystem::path DATA = std::filesystem::path(HATCHVALE_SOURCE_DIR) / "tests/engine/assets/data";

// Keeps the order of the assets, so a comparison checks the sorting too, and a failure prints
// names instead of addresses.
template <class T>
std::vector<std::string> NamesOf(const std::vector<const T*>& assets) {
    std::vector<std::string> names;
    for (const T* asset : assets) names.push_back(asset->Name());
    return names;
}

class AssetLibraryLoad : public testing::Test {
protected:
    void SetUp() override {
        // Must come before Load, which reads only what the registered kinds describe.
        RegisterTestKinds(library);
        loaded = library.Load(DATA);
    }
    engine::AssetLibrary library;
    // What Load returned, kept so that a test can hold it against Count.
    std::size_t loaded = 0;
};

TEST_F(AssetLibraryLoad, ReadsFoldersInFileNameOrderAndBindsReferencesToTheSameObjects) {
    EXPECT_EQ(loaded, 9u);
    EXPECT_EQ(library.Count(), 9u);
    const auto& resources = library.Folder<ResourceType>("Resources");
    EXPECT_EQ(NamesOf(resources), (std::vector<std::string>{"Crystal", "Stone", "Wood"}));
    EXPECT_EQ(NamesOf(library.Folder<ResourceType>("ExtraResources")), std::vector<std::string>{"Gold"});
    // Registration order of folders, then file-name order.
    EXPECT_EQ(NamesOf(library.All<ResourceType>()), (std::vector<std::string>{"Crystal", "Stone", "Wood", "Gold"}));

    const ResourceType* wood = library.Find<ResourceType>("Wood");
    const ResourceType* stone = library.Find<ResourceType>("Stone");
    const ResourceType* crystal = library.Find<ResourceType>("Crystal");
    const ResourceType* gold = library.Find<ResourceType>("Gold");
    ASSERT_TRUE(wood && stone && crystal && gold);
    // The folder's list and the lookup by name lead to the same object.
    EXPECT_EQ(resources[2], wood);
    EXPECT_EQ(wood->DisplayName, "Wood");
    // Wood and Gold point at each other across two folders, so no loading order could have every
    // target ready in time; links have to be bound once all the objects exist.
    EXPECT_EQ(wood->Next, gold);  // a later folder
    EXPECT_EQ(gold->Next, wood);  // an earlier one
    EXPECT_EQ(stone->Next, wood);
    EXPECT_EQ(crystal->Next, nullptr);
    EXPECT_EQ(wood->Others, (std::vector<const ResourceType*>{crystal, stone, gold}));
    EXPECT_EQ(crystal->Order, 0);  // optional, absent: the default stays
    EXPECT_EQ(crystal->Color, engine::Rgba());

    // An unknown name is a null result, not an exception.
    EXPECT_EQ(library.Find<ResourceType>("Iron"), nullptr);
    EXPECT_EQ(library.Find<Timer>("Wood"), nullptr);  // the name exists, but not as a Timer
}

TEST_F(AssetLibraryLoad, ReadsEveryFieldType) {
    const Sample* s = library.Find<Sample>("Everything");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Flag);
    EXPECT_EQ(s->Count, -12);
    EXPECT_EQ(s->Whole, 3);
    EXPECT_FLOAT_EQ(s->Speed, 2.5f);
    // Would fail if the value passed through a float on the way, as 0.1f differs from 0.1 by far
    // more than this comparison allows.
    EXPECT_DOUBLE_EQ(s->Precise, 0.1);
    EXPECT_EQ(s->Label, "Ünïcode label");
    EXPECT_EQ(s->Size, engine::Vec2(1.5f, -2));
    EXPECT_EQ(s->Anchor, engine::Vec2(0.25f, 0.75f));
    EXPECT_EQ(s->Offset, engine::Vec3(1, 2, 3));
    EXPECT_EQ(s->Tint, engine::Rgba(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(s->Shade, engine::Rgba(0.5f, 0.25f, 1, 0.5f));
    // An alpha byte of 128 is 128/255, about 0.502, and not exactly one half.
    EXPECT_EQ(s->Glow, engine::Rgba(1, 0, 0, 128.0f / 255.0f));

    // Tangents left out are 0.
    const auto& keys = s->Ease.Keys();
    // Fatal, because the lines below index the keys.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[0].time, 0);
    EXPECT_FLOAT_EQ(keys[0].inTangent, 0.5f);
    EXPECT_FLOAT_EQ(keys[0].outTangent, 2);
    EXPECT_FLOAT_EQ(keys[1].value, 10);
    EXPECT_FLOAT_EQ(keys[1].inTangent, 0);
    EXPECT_FLOAT_EQ(s->Ease.Evaluate(2), 10);

    EXPECT_EQ(s->Rarity, Grade::Rare);
    EXPECT_EQ(s->Form, Shape::Square);
    EXPECT_EQ(s->Steps, (std::vector<int>{1, 2, 3}));
    // std::vector<bool> hands out proxies and not references to its elements, so filling it can
    // need different code from the vector of integers above.
    EXPECT_EQ(s->Switches, (std::vector<bool>{true, false, true}));

    const ResourceType* wood = library.Find<ResourceType>("Wood");
    const ResourceType* gold = library.Find<ResourceType>("Gold");
    ASSERT_EQ(s->Groups.size(), 2u);
    EXPECT_EQ(s->Groups[0].Key, wood);
    EXPECT_EQ(s->Groups[0].Value, 5);
    EXPECT_EQ(s->Groups[1].Key, gold);
    EXPECT_EQ(s->Groups[1].Value, 0);
    ASSERT_EQ(s->Rows.size(), 3u);
    EXPECT_EQ(s->Rows[0], std::vector<const ResourceType*>{library.Find<ResourceType>("Stone")});
    // An empty row stays in its place; dropping it would move the third row up.
    EXPECT_TRUE(s->Rows[1].empty());
    EXPECT_EQ(s->Rows[2], (std::vector<const ResourceType*>{wood, library.Find<ResourceType>("Crystal")}));
    EXPECT_EQ(s->Maybe, nullptr);
    EXPECT_EQ(s->Untouched, 7);
}

TEST_F(AssetLibraryLoad, SubtypesComeFromTheirTypeFieldAndBindAsTheirBase) {
    const auto& clocks = library.Folder<DeltaTime>("Clocks");
    ASSERT_EQ(NamesOf(clocks), (std::vector<std::string>{"Default", "Fixed", "Unscaled"}));
    EXPECT_NE(dynamic_cast<const DefaultDeltaTime*>(clocks[0]), nullptr);
    const auto* fixed = dynamic_cast<const FixedDeltaTime*>(clocks[1]);
    // The cast gives null for a wrong subtype, and the fields are read through it next.
    ASSERT_NE(fixed, nullptr);
    EXPECT_FLOAT_EQ(fixed->Scale, 0.5f);  // a field of the base
    EXPECT_FLOAT_EQ(fixed->Interval, 0.05f);
    EXPECT_NE(dynamic_cast<const UnscaledDeltaTime*>(clocks[2]), nullptr);

    const Timer* timer = library.Find<Timer>("Main");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Clock, clocks[1]);
    // A list of references keeps its own order: Default, Unscaled, Fixed, where the folder sorts
    // Fixed before Unscaled.
    EXPECT_EQ(timer->Clocks, (std::vector<const DeltaTime*>{clocks[0], clocks[2], clocks[1]}));
    EXPECT_EQ(timer->Fixed, fixed);
    EXPECT_EQ(library.Find<FixedDeltaTime>("Fixed"), fixed);
    // The name exists, but as a sibling subtype, so asking for this one finds nothing.
    EXPECT_EQ(library.Find<FixedDeltaTime>("Default"), nullptr);
    // A lookup through the common base finds it as well, as long as only one asset there has the
    // name.
    EXPECT_EQ(library.Find<engine::DataAsset>("Fixed"), clocks[1]);
}

TEST(AssetLibrary, MissingFoldersAreEmpty) {
    kit::TempFolder root{"hatchvale-assets"};
    // Makes the folder exist with no JSON in it, while "Clocks" is not there at all. Both come out
    // as empty lists.
    root.Write("Resources/notes.txt", "not an asset");
    engine::AssetLibrary library;
    RegisterTestKinds(library);
    EXPECT_EQ(library.Load(root.Path()), 0u);
    EXPECT_TRUE(library.Folder<ResourceType>("Resources").empty());
    EXPECT_TRUE(library.Folder<DeltaTime>("Clocks").empty());
    // Even a missing root counts as nothing to load and is no error.
    EXPECT_EQ(library.Load(root.Path() / "nowhere"), 0u);
}

// A numbered series loads in the order of its numbers, whatever their width: the tenth level
// plays after the ninth.
TEST(AssetLibrary, NumbersInFileNamesCountByValue) {
    kit::TempFolder root{"hatchvale-assets"};
    // Written out of order, so the expected order cannot come from the order of creation.
    for (const char* name : {"Level10", "Level9", "Level1", "Level02", "Level", "Levels", "Alpha"})
        root.Write(std::string("Resources/") + name + ".json", R"({"DisplayName": "x"})");
    engine::AssetLibrary library;
    RegisterTestKinds(library);
    library.Load(root.Path());
    // Compared as plain text, Level02 would come before Level1 and Level10 before Level9. By value
    // the numbers run 1, 2, 9, 10. The bare "Level" goes ahead of them and "Levels" after them,
    // since digits sort before letters.
    EXPECT_EQ(NamesOf(library.Folder<ResourceType>("Resources")),
              (std::vector<std::string>{"Alpha", "Level", "Level1", "Level02", "Level9", "Level10", "Levels"}));
}

// An asset file that is not a file is named for what it is, not reported later as missing (and a
// FIFO is never opened, which would wait for a writer for good).
TEST(AssetLibrary, AnAssetPathThatIsNotAFileSaysWhatItIs) {
    const struct {
        const char* name;
        // Puts something other than a regular file at the path it is given.
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    } cases[] = {
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "is a folder"},
        {"FIFO", [](const std::filesystem::path& p) { mkfifo(p.c_str(), 0644); }, "is a FIFO"},
        {"link loop", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); },
         "is a loop of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::TempFolder root{"hatchvale-assets"};
        // Creates the Resources folder as well, which has to exist before anything can be made
        // inside it.
        root.Write("Resources/Stone.json", R"({"DisplayName": "Stone"})");
        c.make(root.Path() / "Resources" / "Wood.json");
        engine::AssetLibrary library;
        RegisterTestKinds(library);
        try {
            library.Load(root.Path());
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Wood.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST(AssetLibrary, AssetsAddedInCodeJoinTheirKindAndCanBeNamed) {
    kit::TempFolder root{"hatchvale-assets"};
    // Refers to an asset that has no file, so the load succeeds only because "Builtin" is added
    // before it.
    root.Write("Resources/Wood.json", R"({"DisplayName": "Wood", "Next": "Builtin"})");
    engine::AssetLibrary library;
    RegisterTestKinds(library);
    auto made = std::make_unique<ResourceType>();
    made->DisplayName = "Built in";
    // Ownership moves into the library; the pointer that comes back is for looking only. Naming a
    // folder puts the asset in that folder's list.
    const ResourceType* builtin = library.Add("Resources", "Builtin", std::move(made));
    // Added without a folder, so it is found by kind and name alone.
    const Timer* loose = library.Add("Loose", std::make_unique<Timer>());

    // Counts what this call read, which is Wood alone; Count further down gives 3 with the two
    // added in code.
    EXPECT_EQ(library.Load(root.Path()), 1u);
    const ResourceType* wood = library.Find<ResourceType>("Wood");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->Next, builtin);
    EXPECT_EQ(builtin->Name(), "Builtin");
    EXPECT_EQ(library.Folder<ResourceType>("Resources"), (std::vector<const ResourceType*>{builtin, wood}));
    EXPECT_EQ(library.Find<Timer>("Loose"), loose);
    EXPECT_EQ(library.Count(), 3u);

    // The name is taken within the kind, even though the first Wood came from a file and this one
    // has no folder.
    EXPECT_THROW(library.Add("Wood", std::make_unique<ResourceType>()), engine::AssetError);
    // Another kind may use the name, but a lookup across both kinds cannot pick one.
    const Timer* woodTimer = library.Add("Wood", std::make_unique<Timer>());
    EXPECT_EQ(library.Find<Timer>("Wood"), woodTimer);
    EXPECT_EQ(library.Find<ResourceType>("Wood"), wood);
    // Both the resource and the timer derive from this base, so the name has two answers and the
    // lookup throws instead of choosing.
    EXPECT_THROW(library.Find<engine::DataAsset>("Wood"), engine::AssetError);
    // The same root again: every name is taken, and the failed load changes nothing.
    EXPECT_THROW(library.Load(root.Path()), engine::AssetError);
    // The three from before plus the timer named Wood. Neither the refused Add nor the failed Load
    // left anything behind.
    EXPECT_EQ(library.Count(), 4u);
}

TEST(AssetLibrary, MisuseOfTheInterfaceIsRefused) {
    engine::AssetLibrary library;
    RegisterTestKinds(library);
    // The folder already belongs to ResourceType. Registering the same pair again, as the next
    // line does, is allowed.
    EXPECT_THROW(library.RegisterKind<Timer>("Resources"), std::invalid_argument);
    EXPECT_NO_THROW(library.RegisterKind<ResourceType>("Resources"));
    EXPECT_THROW(library.Folder<Timer>("Resources"), std::invalid_argument);
    // A folder that was never registered is a mistake in the code and throws, unlike a registered
    // one with no files, which is an empty list.
    EXPECT_THROW(library.Folder<ResourceType>("Resourcez"), std::invalid_argument);
    EXPECT_THROW(library.Add("Clocks", "Wrong", std::make_unique<Timer>()), std::invalid_argument);
}

TEST(AssetsRoot, KeepsWhatTheAppSets) {
    // The root is shared by the whole process, so it is remembered here and put back at the end
    // for the tests that run later. The checks between are non-fatal, so a failing one does not
    // skip that last step.
    const std::filesystem::path before = engine::AssetsRoot();
    EXPECT_EQ(before, std::filesystem::path("assets"));
    engine::SetAssetsRoot("/tmp/elsewhere");
    EXPECT_EQ(engine::AssetsRoot(), std::filesystem::path("/tmp/elsewhere"));
    engine::SetAssetsRoot(before);
}

}  // namespace
}  // namespace assets_test
