#include "engine/ui/FloatingNumber.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/localization/CultureInfo.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::string FloatingNumber::Format(float value, const std::string& positivePrefix) {
    if (!std::isfinite(value)) value = 0.f;
    std::string digits = CultureInfo::CurrentCulture().Format(value, "0.##");
    return value > 0.f ? positivePrefix + digits : digits;
}

FloatingNumber* FloatingNumber::Spawn(float shown, RectTransform* parent, Vector2 anchoredPosition) const {
    SceneObject* under = parent ? parent->GetSceneObject() : GetSceneObject()->Parent();
    auto* copy = SceneObject::Instantiate(this, under);
    copy->value = shown;
    copy->age = 0.f;
    copy->spawned = true;
    copy->start = anchoredPosition;
    if (auto* rect = dynamic_cast<RectTransform*>(copy->GetTransform())) rect->SetAnchoredPosition(anchoredPosition);
    if (copy->text) {
        copy->text->SetText(Format(shown, positivePrefix));
        copy->text->SetRaycastTarget(false);
    }
    copy->GetSceneObject()->SetActive(true);
    return copy;
}

void FloatingNumber::Update() {
    if (!spawned) return;
    age += Time::DeltaTime();
    const float t = lifetime > 0.f ? std::min(age / lifetime, 1.f) : 1.f;
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform()))
        rect->SetAnchoredPosition(start + Vector2(0.f, riseDistance * t));
    if (text) {
        Color color = text->GetColor();
        color.a = 1.f - t * t;
        text->SetColor(color);
    }
    if (t >= 1.f) {
        spawned = false;
        Object::Destroy(GetSceneObject());
    }
}

} // namespace Engine
