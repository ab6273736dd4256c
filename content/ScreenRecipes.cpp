/*
 * Passes one content library to four registration functions, so callers register the dragon
 * screens' templates with one call.
 */
#include "content/ScreenRecipes.h"

namespace Hatchvale::Content {

void RegisterScreenRecipes(ContentLibrary& content) {
    RegisterEvolutionsScreenRecipes(content);
    RegisterBookScreenRecipes(content);
    RegisterUnlocksGridRecipes(content);
    RegisterNestPanelRecipes(content);
}

}  // namespace Hatchvale::Content
