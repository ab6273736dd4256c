#pragma once
// Builds every level's map headless and describes it, one line per level, so that a content
// mistake shows before anyone plays.
#include <iosfwd>

namespace Hatchvale::Content {

class ContentLibrary;

// The checks that need no map built: the rules over bound assets and every layout's whole map.
// Play runs them before its first frame; throws engine::AssetError, naming the file and field.
void CheckAssets(const ContentLibrary& content);

// Runs CheckAssets, then builds every level's map and prints one line per level; throws
// engine::AssetError for a map that cannot be played.
void CheckContent(ContentLibrary& content, std::ostream& out);

}  // namespace Hatchvale::Content
