#pragma once
// Builds every level's map headless and describes it, one line per level, so that a content
// mistake shows before anyone plays.
#include <iosfwd>

namespace Hatchvale::Content {

class ContentLibrary;

// Prints one line per level; throws engine::AssetError for a map that cannot be played.
void CheckContent(ContentLibrary& content, std::ostream& out);

}  // namespace Hatchvale::Content
