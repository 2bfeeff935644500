#pragma once
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "engine/core/Object.h"

namespace Project::Vehicles {

// A slot held through its module: a slot lives inside its module, so once the module is gone
// (the vehicle swapped) the slot reads as none instead of dangling.
template <class TSlot>
class CustomizationSlotRef {
public:
    CustomizationSlotRef() = default;
    CustomizationSlotRef(TSlot* value) { Set(value); }

    void Set(TSlot* value) {
        slot = value;
        module = value ? value->CustomizationModule() : nullptr;
        // A slot not bound to a module has no owner to outlive.
        unbound = value && !module;
    }
    TSlot* Get() const { return module || unbound ? slot : nullptr; }
    TSlot* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const TSlot* other) const { return Get() == other; }

private:
    TSlot* slot = nullptr;
    Engine::Ref<VehicleCustomizationModule> module;
    bool unbound = false;
};

} // namespace Project::Vehicles
