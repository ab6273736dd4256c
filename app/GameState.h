#pragma once
// The game's public state in one line of JSON, for the browser page's read-only hooks (tests
// and measuring read it; nothing here changes the game): the level, the lands open, the balance
// of every listed resource and where the character stands.
#include <string>

namespace Hatchvale::App {

std::string GameStateJson();

}  // namespace Hatchvale::App
