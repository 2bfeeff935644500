/*
 * Turns pointer, key and controller input into calls on the handlers of UI objects. Pointer input
 * first updates the tracked pointer of its id, then raycasts through the canvases from the top
 * down, then sends hover, press, drag, click or scroll calls. The handlers found at the press are
 * remembered, so moves and the release go to the same objects. Keys act on the selected object
 * instead, and moving or submitting works only while some canvas blocks the input below it. Update
 * polls the held direction and repeats it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputGate.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

// Enabled systems in the order they were enabled; the last live one is the current one.
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool OnScreen(Vector2 p) {
    // The right and top edges are outside: on a screen 1920 wide, x may reach just below 1920.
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

// The raycast targets under the position in drawing order: a parent before its children, and
// nothing under a mask that the position lies outside of.
void CollectHits(SceneObject* object, Vector2 position, std::vector<Graphic*>& hits) {
    // An inactive object hides its whole subtree, so the walk ends here and does not visit the
    // children.
    if (!object || object->IsDestroyed() || !object->ActiveSelf()) return;
    for (auto& c : object->Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c.get());
            graphic && graphic->Enabled() && graphic->RaycastTarget() &&
            CanvasGroup::AllowsRaycasts(object) && Hits(*graphic, position))
            hits.push_back(graphic);
    }
    // The mask is tested after the object's own graphics were collected, so it clips the children
    // only.
    if (auto* mask = object->GetComponent<RectMask>(); mask && mask->Enabled()) {
        auto* rect = dynamic_cast<RectTransform*>(object->GetTransform());
        if (!rect) return;
        Vector3 local = rect->InverseTransformPoint({position.x, position.y, 0.f});
        if (!rect->GetRect().Contains({local.x, local.y})) return;
    }
    for (size_t i = 0; i < object->ChildCount(); ++i) CollectHits(object->Child(i), position, hits);
}

template <class THandler, class F>
void Send(const Ref<SceneObject>& target, F&& call) {
    // The reference is resolved at the moment of the call, so a target that an earlier handler
    // destroyed is skipped.
    if (auto* object = target.Get()) PointerEvents::Execute<THandler>(object, call);
}

} // namespace

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    // Searched from the newest, so when that one is inactive the system enabled before it takes
    // over.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (auto* system = it->Get(); system && system->IsActiveAndEnabled()) return system;
    return nullptr;
}

void EventSystem::SetNavigation(const NavigationActions& value) {
    navigation = value;
    // The input names are registered only while enabled; a system set up earlier registers them
    // when OnEnable passes its own navigation in again.
    if (IsActiveAndEnabled())
        for (auto* name : {&navigation.up, &navigation.down, &navigation.left, &navigation.right,
                           &navigation.horizontal, &navigation.vertical, &navigation.submit})
            InputGate::AllowWhileCovered(*name);
}

void EventSystem::OnEnable() {
    SetNavigation(navigation);
    auto& systems = EnabledSystems();
    // Its own old entry goes along with the dead ones, so the system appears once and, added at
    // the end, becomes the current one.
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
    auto* list = CanvasList::Existing();
    if (!OnScreen(position) || !list) return hits;
    const auto& canvases = list->BottomFirst();
    // Top canvas first; within a canvas, later in the drawing walk is on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (canvas->IsRootCanvas() && canvas->RenderMode() == Canvas::Mode::ScreenSpaceOverlay) {
            const size_t first = hits.size();
            CollectHits(canvas->GetSceneObject(), position, hits);
            // Only the hits of this canvas are turned round, so those of higher canvases stay in
            // front. With A already found and a walk that adds panel, then button, the result is
            // A, button, panel.
            std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
        }
        // The test stands outside the branch above, so a nested canvas or one in another mode also
        // stops the search when it blocks input.
        if (canvas->BlocksInputBelow()) break;
    }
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
    // Kept as a reference, since selected changes before the notices go out: both handlers already
    // see the new selection. A null object only deselects.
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
    // A pointer seen for the first time has no earlier position, so its first delta is zero and
    // not a jump from the origin.
    pointer.data.Delta = added ? Vector2::Zero() : position - pointer.data.Position;
    pointer.data.Position = position;
    // Scrolling belongs to a single event; Scroll fills this in after tracking, and any later
    // event finds it cleared.
    pointer.data.ScrollDelta = Vector2::Zero();
    return &pointer;
}

void EventSystem::UpdateHover(Pointer& pointer, SceneObject* over) {
    // An unchanged target needs no work. When the entered object was destroyed, though, both sides
    // are null while its parents are still listed as hovered, so the exits must go on.
    if (over == pointer.data.PointerEnter.Get() && (over || pointer.hovered.empty())) return;
    std::vector<Ref<SceneObject>> chain;
    // Hovering an object also hovers its parents. Moving from one button to another in the same
    // panel exits the first and enters the second, while the panel hears nothing.
    for (auto* o = over; o; o = o->Parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<SceneObject>& x) { return x.Get() == o.Get(); });
    };
    auto old = std::move(pointer.hovered);
    // The new state is stored before any handler runs, so the data passed to the exits already
    // names the object now under the pointer.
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
    // The handlers get their release and end of drag, but the click is given up.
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
    // A second press of a pointer that is already down is ignored, so the remembered targets of
    // the first stay valid for its release.
    if (!pointer || pointer->pressed) return;
    auto& data = pointer->data;
    SceneObject* over = Raycast(position);
    UpdateHover(*pointer, over);

    // Pressing outside the selected object clears the selection, while a press that leads to it
    // keeps it. Selecting something new is left to the handlers.
    if (PointerEvents::GetEventHandler<ISelectHandler>(over) != selected.Get()) SetSelectedObject(nullptr);

    pointer->pressed = true;
    pointer->eligibleForClick = true;
    data.PressPosition = position;
    data.Delta = Vector2::Zero();
    data.Dragging = false;
    // Restored at each press, because OnInitializePotentialDrag below may switch it off for this
    // one press, as ColorPicker does.
    data.UseDragThreshold = true;
    // Click and drag targets are looked up separately and may differ: a button inside a list can
    // take the click while the list takes the drag.
    pointer->clickTarget = PointerEvents::GetEventHandler<IPointerClickHandler>(over);
    data.PointerDrag = PointerEvents::GetEventHandler<IDragHandler>(over);
    auto* press = PointerEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When nothing handles the press itself, the click target stands in, so that it still gets the
    // release.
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

    // The distance is taken from the press position and not from the last move, so slow movement
    // adds up. With a threshold of 10, a press at (100, 100) starts dragging at (106, 108).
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
    // Also reached by the move that began the drag, so OnBeginDrag is followed at once by a first
    // OnDrag.
    if (data.Dragging) Send<IDragHandler>(data.PointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    if (!pointers.contains(pointerId)) return;
    auto* pointer = Track(pointerId, position);
    if (!pointer) return;
    auto& data = pointer->data;
    // Found before any handler runs, so the click is judged by what lay under the pointer at the
    // release.
    SceneObject* over = Raycast(position);
    // A handler may switch this event system off, which lets go of every pointer.
    auto released = [&] { return !pointers.contains(pointerId); };
    if (pointer->pressed) {
        // Cleared before the handlers run, so a CancelPress caused by one of them does not send a
        // second release.
        pointer->pressed = false;
        Send<IPointerUpHandler>(data.PointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        if (released()) return;
        auto* clickTarget = pointer->clickTarget.Get();
        // The click needs the same handler at press and release, not the same graphic: pressing a
        // button's label and letting go on its background still clicks. The order is release,
        // click, end of drag.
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
        // The mouse stays tracked after its release, as it goes on hovering.
        UpdateHover(*pointer, over);
        return;
    }
    // A lifted finger is over nothing.
    UpdateHover(*pointer, nullptr);
    // A later touch with the same id then starts afresh, with a zero delta.
    pointers.erase(pointerId);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    if (!Finite(delta)) return;
    auto* pointer = Track(0, position);
    if (!pointer) return;
    SceneObject* over = Raycast(position);
    UpdateHover(*pointer, over);
    // Must follow Track, which resets the scroll delta. Scrolling uses pointer 0, the mouse, and
    // bubbles up from the object under it to a handler.
    pointer->data.ScrollDelta = delta;
    PointerEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(pointer->data); });
}

void EventSystem::TextInput(std::string_view utf8) {
    if (!IsActiveAndEnabled() || utf8.empty()) return;
    // Text goes to the selected object itself and is not offered to its parents.
    if (auto* object = selected.Get())
        PointerEvents::Execute<ITextInputHandler>(object, [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

namespace {

Vector2 CentreOf(const Selectable& selectable) {
    std::array<Vector3, 4> corners;
    // The cast is unchecked, so the selectable must sit on a RectTransform; Reachable lets only
    // such ones through. Corners 0 and 2 are opposite, so their average is the centre, also when
    // rotated.
    static_cast<RectTransform*>(selectable.GetTransform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// The selectables a key or controller can reach on the canvas: shown, usable and with a size.
std::vector<Selectable*> Reachable(Canvas* canvas) {
    std::vector<Selectable*> out;
    for (auto* selectable : canvas->GetComponentsInChildren<Selectable>()) {
        auto* rect = dynamic_cast<RectTransform*>(selectable->GetTransform());
        if (!selectable->IsActiveAndEnabled() || !selectable->IsInteractable() || !rect ||
            !CanvasGroup::AllowsRaycasts(selectable->GetSceneObject()))
            continue;
        Rect area = rect->GetRect();
        if (area.width > 0.f && area.height > 0.f) out.push_back(selectable);
    }
    return out;
}

Vector2 DirectionOf(MoveDirection move) {
    switch (move) {
    case MoveDirection::Left: return {-1.f, 0.f};
    case MoveDirection::Right: return {1.f, 0.f};
    case MoveDirection::Up: return {0.f, 1.f};
    case MoveDirection::Down: return {0.f, -1.f};
    }
    return {};
}

// The nearest well-aligned selectable in the direction: the greatest distance along it over the
// squared distance, so a close one a little aside beats a far one straight ahead.
Selectable* Next(const std::vector<Selectable*>& candidates, const Selectable& from, MoveDirection move) {
    const Vector2 origin = CentreOf(from);
    const Vector2 direction = DirectionOf(move);
    Selectable* best = nullptr;
    float bestScore = 0.f;
    for (auto* candidate : candidates) {
        if (candidate == &from) continue;
        const Vector2 offset = CentreOf(*candidate) - origin;
        const float along = offset.x * direction.x + offset.y * direction.y;
        // Leaves out whatever lies behind or exactly sideways. It also drops a candidate at the
        // same centre, whose squared distance of zero would be divided by below.
        if (along <= 0.f) continue;
        // Moving right, an offset of (100, 0) scores 0.01 and one of (50, 20) scores 50 / 2900,
        // about 0.017, so the second wins. Equal scores keep the earlier candidate.
        const float score = along / (offset.x * offset.x + offset.y * offset.y);
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

// A control reached by the keys in a scroll view is scrolled into sight, so it can be seen and
// clicked.
void Reveal(Selectable& selectable) {
    auto* rect = dynamic_cast<RectTransform*>(selectable.GetTransform());
    SceneObject* object = selectable.GetSceneObject();
    // The walk goes on past the first scroll view, so with nested ones each gets to bring the
    // control into sight, the inner before the outer.
    for (auto* o = object->Parent(); o && rect; o = o->Parent()) {
        auto* scroll = o->GetComponent<ScrollRect>();
        // A control beside the content, such as a scroll bar, is not moved by scrolling and is
        // left out.
        if (scroll && scroll->Enabled() && scroll->Content() && object->IsChildOf(scroll->Content()->GetSceneObject()))
            scroll->ScrollIntoView(*rect);
    }
}

} // namespace

Canvas* EventSystem::NavigationCanvas() {
    auto* list = CanvasList::Existing();
    if (!list) return nullptr;
    const auto& canvases = list->BottomFirst();
    // The topmost blocking canvas is the menu the keys work in. With none there is no menu, and
    // Move and Submit do nothing.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if ((*it)->BlocksInputBelow()) return *it;
    return nullptr;
}

void EventSystem::Move(MoveDirection direction) {
    if (!IsActiveAndEnabled()) return;
    Canvas* canvas = NavigationCanvas();
    if (!canvas) return;
    auto candidates = Reachable(canvas);
    auto* object = selected.Get();
    auto* current = object ? object->GetComponent<Selectable>() : nullptr;
    // Covers no selection as well as one that is hidden, disabled or on another canvas. This press
    // only picks a starting point and does not move on from it.
    if (!current || std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        // The first in the menu's own order, as it was built.
        if (candidates.empty()) return;
        SetSelectedObject(candidates.front()->GetSceneObject());
        Reveal(*candidates.front());
        return;
    }
    const bool sideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    // A text field being edited keeps left and right for its caret.
    if (sideways && PointerEvents::HasHandler<ITextInputHandler>(object)) return;
    Ref<SceneObject> keep(object);
    // The selected object and then its parents may use the move themselves, as a slider would to
    // change its value. Only a move that none of them uses changes the selection.
    for (auto* o = object; o; o = o->Parent()) {
        bool used = false;
        // Once one handler has used the move, the others on the same object are no longer asked.
        PointerEvents::Execute<IMoveHandler>(o, [&](IMoveHandler& h) { used = used || h.OnMove(direction); });
        // The walk also ends when a handler destroyed the object it started from.
        if (used || !keep) return;
    }
    if (auto* next = Next(candidates, *current, direction)) {
        SetSelectedObject(next->GetSceneObject());
        Reveal(*next);
    }
}

void EventSystem::Submit() {
    if (!IsActiveAndEnabled()) return;
    Canvas* canvas = NavigationCanvas();
    auto* object = selected.Get();
    // A selection left on a canvas behind the menu must not be submitted through it.
    if (!canvas || !object || !object->IsChildOf(canvas->GetSceneObject())) return;
    PointerEvents::ExecuteHierarchy<ISubmitHandler>(object, [](ISubmitHandler& h) { h.OnSubmit(); });
}

bool EventSystem::HeldDirection(MoveDirection& direction) const {
    constexpr float StickThreshold = 0.5f;
    // Buttons come before the stick, and up before down, left and right when several are held. The
    // direction is written only when true is returned.
    if (TouchInput::GetButton(navigation.up)) direction = MoveDirection::Up;
    else if (TouchInput::GetButton(navigation.down)) direction = MoveDirection::Down;
    else if (TouchInput::GetButton(navigation.left)) direction = MoveDirection::Left;
    else if (TouchInput::GetButton(navigation.right)) direction = MoveDirection::Right;
    else {
        const float x = TouchInput::GetAxis(navigation.horizontal);
        const float y = TouchInput::GetAxis(navigation.vertical);
        if (std::max(std::fabs(x), std::fabs(y)) < StickThreshold) return false;
        // A diagonal counts as its stronger axis, and an exact tie as vertical: (0.6, 0.6) means
        // up.
        if (std::fabs(x) > std::fabs(y)) direction = x > 0.f ? MoveDirection::Right : MoveDirection::Left;
        else direction = y > 0.f ? MoveDirection::Up : MoveDirection::Down;
    }
    return true;
}

void EventSystem::Update() {
    if (!NavigationCanvas()) {
        // Forgotten while no menu is open, so a direction already held when one opens counts as a
        // new press and moves at once.
        moveHeld = false;
        return;
    }
    // Unscaled time keeps the repeat running while the game's time is slowed or stopped.
    const double now = Time::UnscaledTimeSinceStart();
    MoveDirection direction;
    if (!HeldDirection(direction)) {
        moveHeld = false;
    } else if (!moveHeld || direction != heldDirection) {
        moveHeld = true;
        heldDirection = direction;
        // With a delay of 0.5 and a rate of 0.1, a held direction moves at 0, 0.5, 0.6 and so on.
        // Changing direction starts again with the long delay.
        nextRepeat = now + repeatDelay;
        Move(direction);
    } else if (now >= nextRepeat) {
        // Counted from now and not from the missed time, so a slow frame is not followed by a
        // burst of moves.
        nextRepeat = now + repeatRate;
        Move(direction);
    }
    // Comes after the move, so when both fall in one frame the newly selected control is
    // submitted.
    if (TouchInput::GetButtonDown(navigation.submit)) Submit();
}

void EventSystem::KeyDown(KeyCode key) {
    if (!IsActiveAndEnabled()) return;
    // Like text, keys reach only the selected object, and only when it takes text input.
    if (auto* object = selected.Get())
        PointerEvents::Execute<ITextInputHandler>(object, [&](ITextInputHandler& h) { h.OnKeyDown(key); });
}

} // namespace Engine
