#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Enabled systems in the order they were enabled; the last live one is the current one.
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool OnScreen(Vector2 p) {
    return Finite(p) && p.x >= 0.f && p.y >= 0.f && p.x < static_cast<float>(Screen::Width()) &&
           p.y < static_cast<float>(Screen::Height());
}

bool Hits(const Graphic& graphic, Vector2 position) {
    auto* rect = graphic.GetRectTransform();
    if (!rect) return false;
    Rect area = rect->GetRect();
    if (!(area.width > 0.f) || !(area.height > 0.f)) return false;
    Vector3 local = rect->InverseTransformPoint({position.x, position.y, 0.f});
    return area.Contains({local.x, local.y});
}

template <class THandler, class F>
void Send(const Ref<SceneObject>& target, F&& call) {
    if (auto* object = target.Get()) PointerEvents::Execute<THandler>(object, call);
}

} // namespace

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (auto* system = it->Get(); system && system->IsActiveAndEnabled()) return system;
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& systems = EnabledSystems();
    std::erase_if(systems, [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    // Controls held or hovered go back to rest; nothing is clicked.
    for (auto& [id, pointer] : pointers) {
        CancelPress(pointer);
        UpdateHover(pointer, nullptr);
    }
    pointers.clear();
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 position) {
    std::vector<Graphic*> hits;
    if (!OnScreen(position)) return hits;
    std::vector<Canvas*> canvases;
    for (auto* canvas : SceneObject::FindObjectsOfType<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() &&
            canvas->RenderMode() == Canvas::Mode::ScreenSpaceOverlay)
            canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    // Drawing order: later canvases and later graphics within one are on top.
    for (auto* canvas : canvases)
        for (auto* graphic : canvas->GetComponentsInChildren<Graphic>())
            if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget() &&
                CanvasGroup::AllowsRaycasts(graphic->GetSceneObject()) && Hits(*graphic, position))
                hits.push_back(graphic);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* EventSystem::Raycast(Vector2 position) {
    auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front()->GetSceneObject();
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.data.PointerEnter;
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    // A handler that selects while a selection runs would deselect what is being selected.
    if (selecting || object == selected.Get()) return;
    selecting = true;
    Ref<SceneObject> old = selected;
    selected = object;
    Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
    selecting = false;
}

EventSystem::Pointer* EventSystem::Track(int pointerId, Vector2 position) {
    if (!IsActiveAndEnabled() || !Finite(position)) return nullptr;
    auto [it, added] = pointers.try_emplace(pointerId);
    Pointer& pointer = it->second;
    pointer.data.PointerId = pointerId;
    pointer.data.Delta = added ? Vector2::Zero() : position - pointer.data.Position;
    pointer.data.Position = position;
    pointer.data.ScrollDelta = Vector2::Zero();
    return &pointer;
}

void EventSystem::UpdateHover(Pointer& pointer, SceneObject* over) {
    if (over == pointer.data.PointerEnter.Get() && (over || pointer.hovered.empty())) return;
    std::vector<Ref<SceneObject>> chain;
    for (auto* o = over; o; o = o->Parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<SceneObject>& x) { return x.Get() == o.Get(); });
    };
    auto old = std::move(pointer.hovered);
    pointer.data.PointerEnter = over;
    pointer.hovered = chain;
    for (auto& o : old)
        if (o && !contains(chain, o))
            Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
    for (auto& o : chain)
        if (o && !contains(old, o))
            Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
}

void EventSystem::CancelPress(Pointer& pointer) {
    if (!pointer.pressed) return;
    pointer.pressed = false;
    pointer.eligibleForClick = false;
    Send<IPointerUpHandler>(pointer.data.PointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
    if (pointer.data.Dragging)
        Send<IEndDragHandler>(pointer.data.PointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer.data); });
    pointer.data.Dragging = false;
    pointer.data.PointerPress = nullptr;
    pointer.data.PointerDrag = nullptr;
    pointer.clickTarget = nullptr;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    auto* pointer = Track(pointerId, position);
    if (!pointer || pointer->pressed) return;
    auto& data = pointer->data;
    SceneObject* over = Raycast(position);
    UpdateHover(*pointer, over);

    if (PointerEvents::GetEventHandler<ISelectHandler>(over) != selected.Get()) SetSelectedObject(nullptr);

    pointer->pressed = true;
    pointer->eligibleForClick = true;
    data.PressPosition = position;
    data.Delta = Vector2::Zero();
    data.Dragging = false;
    data.UseDragThreshold = true;
    pointer->clickTarget = PointerEvents::GetEventHandler<IPointerClickHandler>(over);
    data.PointerDrag = PointerEvents::GetEventHandler<IDragHandler>(over);
    auto* press = PointerEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    data.PointerPress = press ? press : pointer->clickTarget.Get();
    if (auto* drag = data.PointerDrag.Get())
        PointerEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    // A touch exists only while it is down; the mouse hovers.
    if (pointerId != 0 && !pointers.contains(pointerId)) return;
    auto* pointer = Track(pointerId, position);
    if (!pointer) return;
    auto& data = pointer->data;
    UpdateHover(*pointer, Raycast(position));
    if (!pointer->pressed || !data.PointerDrag) return;

    if (!data.Dragging &&
        (!data.UseDragThreshold || (position - data.PressPosition).Magnitude() >= dragThreshold)) {
        data.Dragging = true;
        Send<IBeginDragHandler>(data.PointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag taken by another object (a list under a button) ends the press without a click.
        if (data.PointerPress.Get() != data.PointerDrag.Get()) {
            Send<IPointerUpHandler>(data.PointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.PointerPress = nullptr;
            pointer->eligibleForClick = false;
        }
    }
    if (data.Dragging) Send<IDragHandler>(data.PointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    if (!pointers.contains(pointerId)) return;
    auto* pointer = Track(pointerId, position);
    if (!pointer) return;
    auto& data = pointer->data;
    SceneObject* over = Raycast(position);
    // A handler may switch this event system off, which lets go of every pointer.
    auto released = [&] { return !pointers.contains(pointerId); };
    if (pointer->pressed) {
        pointer->pressed = false;
        Send<IPointerUpHandler>(data.PointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        if (released()) return;
        auto* clickTarget = pointer->clickTarget.Get();
        if (pointer->eligibleForClick && clickTarget &&
            clickTarget == PointerEvents::GetEventHandler<IPointerClickHandler>(over))
            PointerEvents::Execute<IPointerClickHandler>(clickTarget,
                                                        [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (released()) return;
        if (data.Dragging)
            Send<IEndDragHandler>(data.PointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.Dragging = false;
        data.PointerPress = nullptr;
        data.PointerDrag = nullptr;
        pointer->clickTarget = nullptr;
        pointer->eligibleForClick = false;
    }
    if (pointerId == 0) {
        UpdateHover(*pointer, over);
        return;
    }
    // A lifted finger is over nothing.
    UpdateHover(*pointer, nullptr);
    pointers.erase(pointerId);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    if (!Finite(delta)) return;
    auto* pointer = Track(0, position);
    if (!pointer) return;
    SceneObject* over = Raycast(position);
    UpdateHover(*pointer, over);
    pointer->data.ScrollDelta = delta;
    PointerEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(pointer->data); });
}

void EventSystem::TextInput(std::string_view utf8) {
    if (!IsActiveAndEnabled() || utf8.empty()) return;
    if (auto* object = selected.Get())
        PointerEvents::Execute<ITextInputHandler>(object, [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::KeyDown(KeyCode key) {
    if (!IsActiveAndEnabled()) return;
    if (auto* object = selected.Get())
        PointerEvents::Execute<ITextInputHandler>(object, [&](ITextInputHandler& h) { h.OnKeyDown(key); });
}

} // namespace Engine
