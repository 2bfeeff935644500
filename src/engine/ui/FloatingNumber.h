#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace Engine {

class RectTransform;

// A number that pops up in the interface, rises, fades and destroys itself. The object holding
// it serves as the template: Spawn makes a live copy.
class FloatingNumber : public Behaviour {
public:
    // Template data: the text showing the number, its prefix for positive values, and the motion.
    Ref<Text> text;
    std::string positivePrefix = "+";
    float riseDistance = 80.f; // pixels over the whole life
    float lifetime = 1.2f;     // seconds of scaled time

    // A copy of this effect under `parent` (the template's own parent when none) at that anchored
    // position, showing `value`, active and running.
    FloatingNumber* Spawn(float value, RectTransform* parent, Vector2 anchoredPosition) const;

    float Value() const { return value; }
    float Age() const { return age; }

    // "+250", "-1000": whole numbers without decimals, others with up to two.
    static std::string Format(float value, const std::string& positivePrefix);

    void Update() override;

private:
    float value = 0.f;
    float age = 0.f;
    bool spawned = false;
    Vector2 start;
};

} // namespace Engine
