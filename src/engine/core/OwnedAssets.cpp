/*
 * Passes an object's recorded assets to Object::Destroy when OnDestroy runs.
 */
#include "engine/core/OwnedAssets.h"

namespace Engine {

void OwnedAssets::OnDestroy() {
    for (auto& asset : assets) Object::Destroy(asset.Get());
    assets.clear();
}

} // namespace Engine
