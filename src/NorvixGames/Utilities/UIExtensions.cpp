/*
 * Converts an item's position inside scroll content into a scroll position, working out each axis
 * separately with the same formula.
 */
#include "NorvixGames/Utilities/UIExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace NorvixGames::Utilities {

namespace {
// (item + content offset - half the view) over the room the content has to move.
float Axis(float item, float contentSize, float contentPivot, float viewSize) {
    float span = contentSize - viewSize;
    // Written as a negated test so that a NaN span also returns 0 and never reaches the division.
    if (!(span > 0.f)) return 0.f;
    // Adding size times pivot measures the item from the content's low edge instead of its pivot.
    // With content 1000, pivot 0.5 and view 200, an item at 300 gives (300 + 500 - 100) / 800 =
    // 0.875.
    return Engine::Mathf::Clamp01((item + contentSize * contentPivot - viewSize / 2.f) / span);
}
} // namespace

Engine::Vector2 UIExtensions::CalculateNormalizedScrollPos(const Engine::ScrollRect* scroll,
                                                           const Engine::RectTransform* contentItem) {
    const Engine::RectTransform* content = scroll->Content();
    if (!content || !contentItem || !contentItem->IsChildOf(content)) {
        Engine::Log::Error("Item is not child of scroll content");
        return Engine::Vector2::Zero();
    }
    auto* view = dynamic_cast<const Engine::RectTransform*>(scroll->GetTransform());
    Engine::Rect viewRect = view ? view->GetRect() : Engine::Rect();
    Engine::Rect contentRect = content->GetRect();
    Engine::Vector2 pivot = content->Pivot();
    Engine::Vector3 item = contentItem->LocalPosition();
    return {Axis(item.x, contentRect.width, pivot.x, viewRect.width),
            Axis(item.y, contentRect.height, pivot.y, viewRect.height)};
}

} // namespace NorvixGames::Utilities
