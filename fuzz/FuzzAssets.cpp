// Every data-asset kind through the loader: the first byte picks one of the shipped asset files,
// the rest replaces it, and the whole content loads as the game loads it. A bad value is an
// AssetError (one line naming the file); any other way out is a finding. One level and its
// layout are kept (they are of the same kinds as the others), so that a load is quick.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "content/CheckContent.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzFiles.h"

namespace {

struct Tree {
    std::filesystem::path root = HatchvaleFuzz::Scratch() / "assets";
    std::vector<std::filesystem::path> files;  // in byte order, so a seed's first byte stays valid
    Tree() {
        HatchvaleFuzz::CopyWithOneLevel(root);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    }
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each file gets a function of its own to pass through, so that an input counts as new for each
// file it replaces: otherwise every seed that loads cleanly looks the same to the fuzzer, and it
// keeps only the first and mutates no other kind.
template <std::size_t N>
[[gnu::noinline]] void Picked() {
    asm volatile("");
}
template <std::size_t... N>
constexpr auto PickedTable(std::index_sequence<N...>) {
    return std::array<void (*)(), sizeof...(N)>{&Picked<N>...};
}
constexpr auto PICKED = PickedTable(std::make_index_sequence<256>());

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tree tree;
    if (size == 0) return 0;
    const std::size_t pick = data[0] % tree.files.size();
    PICKED[pick]();
    const auto& file = tree.files[pick];
    const std::string original = ReadAll(file);
    HatchvaleFuzz::WriteFile(file, data + 1, size - 1);
    static const bool quiet =
        (engine::Log::SetSink([](engine::LogLevel, std::string_view, const engine::SceneObject*) {}), true);
    (void)quiet;
    try {
        Hatchvale::Content::ContentLibrary content;
        content.Load(tree.root);
        Hatchvale::Content::CheckAssets(content);  // as play checks what it loaded
    } catch (const engine::AssetError&) {
    }
    HatchvaleFuzz::WriteFile(file, reinterpret_cast<const std::uint8_t*>(original.data()), original.size());
    return 0;
}
