#pragma once
// The recipes of the dragon screens, one header a screen: the evolutions screen, the dragon book
// with its on-screen button, the report's unlocks grid and a nest's production panel.
#include "content/BookScreenRecipes.h"
#include "content/EvolutionsScreenRecipes.h"
#include "content/NestPanelRecipes.h"
#include "content/UnlocksGridRecipes.h"

namespace Hatchvale::Content {

class ContentLibrary;

// Registers the screens and every entry, page, cell and line template.
void RegisterScreenRecipes(ContentLibrary& content);

}  // namespace Hatchvale::Content
