#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/core/Asset.h"

namespace Engine {

// One blend between two virtual cameras, named by their objects' names.
struct CameraCustomBlend {
    std::string From;
    std::string To;
    CameraBlendDefinition Blend;
};

// The custom blends a brain uses instead of its default blend. Either name may be AnyCamera.
class CameraBlenderSettings : public Asset {
public:
    static constexpr const char* AnyCamera = "**ANY CAMERA**";

    using Asset::Asset;

    const std::vector<CameraCustomBlend>& CustomBlends() const { return customBlends; }
    void SetCustomBlends(std::vector<CameraCustomBlend> blends) { customBlends = std::move(blends); }

    // The best entry for the pair: exact names, then any camera to `to`, then `from` to any
    // camera, then any to any; none when nothing matches.
    const CameraBlendDefinition* FindBlend(std::string_view from, std::string_view to) const;

private:
    std::vector<CameraCustomBlend> customBlends;
};

} // namespace Engine
