#include "content/AssetKinds.h"

#include "engine/assets/AssetLibrary.h"
#include "game/core/DeltaTime.h"

namespace Hatchvale::Content {

void RegisterAssetKinds(engine::AssetLibrary& library) {
    library.RegisterKind<DeltaTime>("Clocks");
    library.RegisterSubtype<DeltaTime, DefaultDeltaTime>("DefaultDeltaTime");
    library.RegisterSubtype<DeltaTime, FixedDeltaTime>("FixedDeltaTime");
    library.RegisterSubtype<DeltaTime, UnscaledDeltaTime>("UnscaledDeltaTime");
}

}  // namespace Hatchvale::Content
