#pragma once
// One kept copy of each distinct name. A large map holds hundreds of thousands of objects whose
// names ("Land", "PayPad", "Visual") and renderers whose meshes ("LockedTile", "Tree") come from
// a few dozen texts; each keeps a pointer to the shared copy instead of a string of its own.
//
// Copies are never freed, so a reference stays good for the whole run: only names drawn from a
// bounded set (recipes, assets) belong here, never text that grows with play.
#include <string>
#include <string_view>

namespace engine {

// The kept copy equal to `text`, made on first use. Safe from any thread.
const std::string& SharedName(std::string_view text);

}  // namespace engine
