#pragma once
// The first hour's coach marks: a caption with an arrow on a canvas of its own over the screen,
// and the eight things it points out the first time each appears, with how the player is seen to
// have done each.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class DailyKey;
class UI_Book;
class UI_CoachMarks;
class UI_Evolutions;
class UI_Report;
class UI_Rewards;
class UI_RewardsButton;
class UI_Settings;
class UI_Upgrades;
class UI_Wardrobe;
}  // namespace Hatchvale

namespace Hatchvale::Content {

class ContentLibrary;

// The screens a mark points into or waits for; any may be missing.
struct CoachMarkScreens {
    UI_Upgrades* upgrades = nullptr;
    UI_Report* report = nullptr;
    UI_Book* book = nullptr;
    UI_Evolutions* evolutions = nullptr;
    UI_Rewards* chests = nullptr;
    UI_RewardsButton* chestButton = nullptr;
    UI_Settings* settings = nullptr;
    UI_Wardrobe* wardrobe = nullptr;
    DailyKey* daily = nullptr;
};

// The names the marks are saved under (after UI_CoachMarks::PREFIX), in the order they are offered.
inline constexpr const char* COACH_MARKS[] = {"Egg",        "Evolution", "FullNest",  "Key",
                                              "ChestBoard", "Upgrades",  "Exchanger", "Wardrobe"};

UI_CoachMarks& BuildCoachMarks(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                               CoachMarkScreens screens);

}  // namespace Hatchvale::Content
