/*
 * Holds two captions and two limits that are set at construction and only read afterwards.
 */
#pragma once
#include <string>
#include <utility>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// A slider within the limits with a caption at each end.
class RangeSlider : public FieldDrawerAttribute {
public:
    // Captions come before limits, left and lower first. Each pair shares a type, so swapped
    // arguments still compile.
    RangeSlider(std::string leftText, std::string rightText, float minLimit, float maxLimit)
        : leftText(std::move(leftText)), rightText(std::move(rightText)), minLimit(minLimit), maxLimit(maxLimit) {}
    // Refers to the mark's own string, so it is valid only while the mark lives.
    const std::string& LeftText() const { return leftText; }
    const std::string& RightText() const { return rightText; }
    float MinLimit() const { return minLimit; }
    float MaxLimit() const { return maxLimit; }

private:
    std::string leftText;
    std::string rightText;
    float minLimit;
    float maxLimit;
};

} // namespace NorvixGames::EditorToolkit::Attributes
