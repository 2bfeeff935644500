#pragma once
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

// One value of a volume override; it takes part in the blend only when its override is on.
template <class T>
struct VolumeParameter {
    T value{};
    bool overrideState = false;

    VolumeParameter() = default;
    explicit VolumeParameter(T v) : value(v) {}
    void Override(T v) {
        overrideState = true;
        value = v;
    }
};

// A group of post-processing values held by a volume profile.
class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;
    bool active = true;
};

// Blurs what lies away from the focus distance; a wider aperture (a smaller f-number) blurs more.
class DepthOfField : public VolumeComponent {
public:
    VolumeParameter<float> focusDistance{10.f};
    VolumeParameter<float> aperture{5.6f};
};

// Exposure in stops; contrast and saturation from -100 to 100, 0 leaving the picture as it is.
class ColorAdjustments : public VolumeComponent {
public:
    VolumeParameter<float> postExposure{0.f};
    VolumeParameter<float> contrast{0.f};
    VolumeParameter<float> saturation{0.f};
};

// The overrides a volume applies.
class VolumeProfile : public Asset {
public:
    template <class T>
    T* Add() {
        components.push_back(std::make_unique<T>());
        return static_cast<T*>(components.back().get());
    }
    template <class T>
    bool TryGet(T*& out) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out = t;
                return true;
            }
        out = nullptr;
        return false;
    }

private:
    std::vector<std::unique_ptr<VolumeComponent>> components;
};

// A global post-processing volume: while it is active and enabled its profile's overrides apply
// to the screen cameras, volumes of higher priority winning, equal ones by enabling order.
class Volume : public Behaviour {
public:
    float priority = 0.f;
    // 0 applies nothing, 1 the full override.
    float weight = 1.f;

    VolumeProfile* Profile() const { return profile.Get(); }
    void SetProfile(VolumeProfile* value) { profile = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VolumeProfile> profile;
};

} // namespace Engine
