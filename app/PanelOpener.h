#pragma once
// Opens one of the game's panels by name over the level being played, as play would open it: for
// pictures of each panel on any screen, and for the checks over their layout.
#include <string_view>

namespace engine {
class Scene;
}

namespace Hatchvale::Content {
class ContentLibrary;
}

namespace Hatchvale::App {

inline constexpr const char* PANEL_NAMES = "book, evolutions, upgrades, chests, settings, wardrobe, report, daily-key";

bool IsPanelName(std::string_view name);
// False when the scene has no such panel. The daily key's screen cannot be asked for: it shows on
// the day's first start, and opening it is true only while it shows; opening any other panel
// thanks it away first. The upgrades panel opens with the cards of the building that sells the
// most.
bool OpenPanel(engine::Scene& scene, Content::ContentLibrary& content, std::string_view name);
// Whether the panel of that name shows.
bool PanelShowing(engine::Scene& scene, std::string_view name);

}  // namespace Hatchvale::App
