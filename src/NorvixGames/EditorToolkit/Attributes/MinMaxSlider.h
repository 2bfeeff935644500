#pragma once
#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A two-handle slider for a range field within the limits.
class MinMaxSlider : public FieldDrawerAttribute {
public:
    MinMaxSlider(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}
    float MinLimit() const { return minLimit; }
    float MaxLimit() const { return maxLimit; }

private:
    float minLimit;
    float maxLimit;
};

} // namespace NorvixGames::EditorToolkit::Attributes
