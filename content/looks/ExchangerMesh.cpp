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
    b.BevelBox({-1.4f, 0, -1.4f}, {1.4f, 0.18f, 1.4f}, 0.06f, Cell(C::Stone), Cell(C::StoneTop));
    b.Place({0, 0.18f, 0.55f});
    b.Prism(8, 0.55f, 0.5f, 0.7f, Cell(C::Trunk), Cell(C::Path));
    b.Unplace();
    b.Torus({0, 0.9f, 0.55f}, 0.45f, 0.06f, 12, 6, Cell(C::Gold));
    for (float x : {-1.15f, 1.15f}) b.Rod({x, 0.18f, 1.1f}, {x, 1.9f, 1.1f}, 0.08f, 0.07f, 6, Cell(C::Trunk));
    b.BevelBox({-1.3f, 1.55f, 1.02f}, {1.3f, 2.05f, 1.18f}, 0.04f, Cell(C::Gold), Cell(C::Accent));
    b.Box({-1.1f, 1.62f, 0.98f}, {1.1f, 1.98f, 1.02f}, Cell(C::Accent));
    return mesh;
}

}  // namespace

void MakeExchangerMesh(engine::LookLibrary& library) { library.meshes.Add("Exchanger", Exchanger()); }

}  // namespace Hatchvale::Content
