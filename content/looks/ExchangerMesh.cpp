#include "content/looks/MeshBuilder.h"
#include "content/looks/Meshes.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Vec3;
using C = PaletteCell;

namespace {

Paint Cell(PaletteCell cell) { return Paint::Cell(cell); }

// The exchange station: a low stone platform the player steps onto, a round counter in the middle
// and two posts carrying a gold-rimmed sign, so it reads as a market stall from above.
MeshData Exchanger() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.BevelBox({-1.1f, 0, -1.1f}, {1.1f, 0.18f, 1.1f}, 0.06f, Cell(C::Stone), Cell(C::StoneTop));
    b.Place({0, 0.18f, 0.35f});
    b.Prism(8, 0.45f, 0.4f, 0.7f, Cell(C::Trunk), Cell(C::Path));
    b.Unplace();
    b.Torus({0, 0.9f, 0.35f}, 0.36f, 0.06f, 12, 6, Cell(C::Gold));
    for (float x : {-0.95f, 0.95f}) b.Rod({x, 0.18f, 0.9f}, {x, 1.9f, 0.9f}, 0.08f, 0.07f, 6, Cell(C::Trunk));
    b.BevelBox({-1.05f, 1.55f, 0.82f}, {1.05f, 2.05f, 0.98f}, 0.04f, Cell(C::Gold), Cell(C::Accent));
    b.Box({-0.9f, 1.62f, 0.78f}, {0.9f, 1.98f, 0.82f}, Cell(C::Accent));
    return mesh;
}

}  // namespace

void MakeExchangerMesh(engine::LookLibrary& library) { library.meshes.Add("Exchanger", Exchanger()); }

}  // namespace Hatchvale::Content
