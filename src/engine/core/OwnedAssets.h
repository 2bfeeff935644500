#pragma once
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace Engine {

// Assets made for one scene object (a camera's blend settings, a volume's profile) that go with
// it: destroying the object, or unloading its scene, destroys them. A copy of the object owns
// none of them, so destroying a copy never takes the original's assets.
class OwnedAssets : public Component {
public:
    OwnedAssets() = default;
    OwnedAssets(const OwnedAssets& other) : Component(other) {}

    // Makes the object's OwnedAssets (added when missing) own `asset`; gives the asset back.
    template <class T>
    static T* Own(SceneObject* owner, T* asset);

    void OnDestroy() override;

private:
    std::vector<Ref<Asset>> assets;
};

} // namespace Engine

#include "engine/core/SceneObject.h"

namespace Engine {

template <class T>
T* OwnedAssets::Own(SceneObject* owner, T* asset) {
    auto* owned = owner->GetComponent<OwnedAssets>();
    if (!owned) owned = owner->AddComponent<OwnedAssets>();
    owned->assets.emplace_back(asset);
    return asset;
}

} // namespace Engine
