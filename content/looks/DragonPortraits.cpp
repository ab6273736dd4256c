#include "content/looks/DragonPortraits.h"

#include "content/looks/Meshes.h"
#include "engine/render/MeshPortrait.h"

namespace Hatchvale::Content {

namespace {

// Three-quarters from the front, head to the left, from a little above: the horns, the wings,
// the tail and the crest all stand clear of the body, and the side seen is the sunlit one, as
// the game's camera sees a dragon walking towards it. 128 pixels keep the book's picture sharp
// on a phone and cost a few milliseconds for all of them.
engine::PortraitView View(int size) {
    engine::PortraitView view;
    view.size = size;
    view.samples = 2;
    view.turnDegrees = 235;
    view.pitchDegrees = 26;
    view.margin = 0.04f;
    view.outline = size >= 96 ? 2.0f : 1.5f;
    return view;
}

void AddPortrait(engine::LookLibrary& library, const char* mesh, const std::string& name, int size) {
    if (const engine::MeshData* model = library.meshes.Find(mesh))
        library.textures.Add(name, engine::RenderPortrait(*model, View(size)));
}

}  // namespace

std::string PortraitName(std::string_view kind) { return std::string(kind) + "Portrait"; }

void MakeDragonPortraits(engine::LookLibrary& library) {
    for (const char* kind : DRAGON_MODELS) AddPortrait(library, kind, PortraitName(kind), 128);
    AddPortrait(library, "Egg", PortraitName("Egg"), 128);
    // The dragon price tag's icon, beside the resources' icons at their size.
    AddPortrait(library, "Ember", "Dragon", 64);
}

}  // namespace Hatchvale::Content
