// The layout parser and the map it builds: the input is a level's layout file, loaded with the
// rest of the shipped content and then checked as --check-content checks it, which builds the
// map headless. Only one level is kept, so each input builds one map.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "content/CheckContent.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzFiles.h"

namespace {

struct Tree {
    std::filesystem::path root = HatchvaleFuzz::Scratch() / "assets";
    Tree() {
        HatchvaleFuzz::CopyWithOneLevel(root);
        engine::Log::SetSink([](engine::LogLevel, std::string_view, const engine::SceneObject*) {});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tree tree;
    HatchvaleFuzz::WriteFile(tree.root / "Layouts" / "Level1.json", data, size);
    try {
        Hatchvale::Content::ContentLibrary content;
        content.Load(tree.root);
        std::ostringstream description;
        Hatchvale::Content::CheckContent(content, description);
    } catch (const engine::AssetError&) {
    }
    return 0;
}
