/*
 * Destroying an asset also flags the current runtime, if there is one, that assets were destroyed.
 */
#include "engine/core/Asset.h"

#include "engine/core/Runtime.h"

namespace Engine {

void Asset::DestroyNow() {
    Object::DestroyNow();
    if (Runtime::Exists()) Runtime::Current().assetsDestroyed = true;
}

} // namespace Engine
