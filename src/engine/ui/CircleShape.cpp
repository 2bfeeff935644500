/*
 * Draws the disc or ring as one quad command whose shape, ring width and radial fill the sink
 * receives, so no outline is built here.
 */
#include "engine/ui/CircleShape.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

void CircleShape::SetFillAmount(float value) {
    if (std::isfinite(value)) fillAmount = Mathf::Clamp01(value);
}

void CircleShape::SetBorderWidth(float value) {
    if (std::isfinite(value) && value >= 0.f) borderWidth = value;
}

void CircleShape::PopulateCommands(const UIDrawContext& context) {
    UIDrawCommand command;
    // An empty fill submits nothing, nor does a quad that could not be started.
    if (fillAmount <= 0.f || !StartQuad(context, command)) return;
    command.shape = UIShape::Ellipse;
    command.ringWidth = borderWidth;
    command.fill = UIFill::Radial360;
    command.fillOrigin = 2; // top
    command.fillAmount = fillAmount;
    context.sink.Submit(command);
}

} // namespace Engine
