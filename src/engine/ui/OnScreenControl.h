#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

// An on-screen control of the touch-input layer: while a pointer holds it, it holds its named
// button, or feeds `axisValue` into its named axis when that is not 0.
class OnScreenControl : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string inputName;
    float axisValue = 0.f;

    bool IsHeld() const { return held; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    // Hiding a held control lets it go, so no input is left stuck.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();

    bool held = false;
    uint64_t axisToken = 0;
};

} // namespace Engine
