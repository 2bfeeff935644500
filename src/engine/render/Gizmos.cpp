/*
 * Records the lines and spheres that components draw as gizmos into one shared state, to be read
 * afterwards. A whole pass first collects the drawing components of the loaded scenes, then calls
 * them one after another between BeginPass and EndPass. The draw calls append shapes only in that
 * window, with the colour and matrix in force at that moment. EndPass stops recording but leaves
 * the shapes in place.
 */
#include "engine/render/Gizmos.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {

struct GizmoState {
    Engine::Color color = Engine::Color::White();
    Matrix4x4 matrix = Matrix4x4::Identity();
    bool drawing = false;
    std::vector<GizmoLine> lines;
    std::vector<GizmoSphere> spheres;
};

GizmoState& State() {
    static GizmoState state;
    // Runs on the first call only, so the hook is registered once; it swaps in a fresh state,
    // which drops the recorded shapes.
    static const bool hooked = (Runtime::AddShutdownHook([] { state = {}; }), true);
    (void)hooked;
    return state;
}

void ResetDrawingState(GizmoState& state) {
    state.color = Engine::Color::White();
    state.matrix = Matrix4x4::Identity();
}

bool IsSelected(const SceneObject* object, const std::vector<SceneObject*>& selection) {
    // A null entry never matches, and an empty selection selects nothing.
    return std::any_of(selection.begin(), selection.end(),
                       [object](const SceneObject* s) { return s && (s == object || object->IsChildOf(s)); });
}

} // namespace

Engine::Color Gizmos::Color() { return State().color; }
void Gizmos::SetColor(const Engine::Color& value) { State().color = value; }
const Matrix4x4& Gizmos::Matrix() { return State().matrix; }
void Gizmos::SetMatrix(const Matrix4x4& value) { State().matrix = value; }

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
    auto& state = State();
    if (!state.drawing) return;
    // Points are transformed now, so a later SetMatrix leaves recorded shapes alone: under a
    // translation by (1,0,0), the end (2,0,0) is stored as (3,0,0).
    state.lines.push_back({state.matrix.MultiplyPoint3x4(from), state.matrix.MultiplyPoint3x4(to), state.color});
}

void Gizmos::DrawSphere(const Vector3& center, float radius) {
    auto& state = State();
    if (!state.drawing) return;
    state.spheres.push_back({state.matrix.MultiplyPoint3x4(center), radius, state.color, false});
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
    auto& state = State();
    if (!state.drawing) return;
    state.spheres.push_back({state.matrix.MultiplyPoint3x4(center), radius, state.color, true});
}

bool Gizmos::IsDrawing() { return State().drawing; }

void Gizmos::BeginPass() {
    auto& state = State();
    state.lines.clear();
    state.spheres.clear();
    ResetDrawingState(state);
    state.drawing = true;
}

void Gizmos::EndPass() {
    auto& state = State();
    state.drawing = false;
    ResetDrawingState(state);
}

void Gizmos::DrawPass(const std::vector<SceneObject*>& selection) {
    struct Entry {
        Ref<Component> component;
        bool selected;
    };
    // Components are gathered before any callback runs, so a callback that changes the scene does
    // not disturb the walk over it.
    std::vector<Entry> entries;
    SceneObject::ForEachLoadedRoot([&](SceneObject* root) {
        root->VisitTree(false, [&](const SceneObject* object) {
            bool selected = IsSelected(object, selection);
            for (auto& c : object->Components()) {
                if (c->IsDestroyed() || !dynamic_cast<IDrawGizmos*>(c.get())) continue;
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->Enabled()) continue;
                entries.push_back({Ref<Component>(c.get()), selected});
            }
            return true;
        });
        return true;
    });

    BeginPass();
    auto& state = State();
    for (auto& entry : entries) {
        auto* drawer = dynamic_cast<IDrawGizmos*>(entry.component.Get());
        if (!drawer) continue;
        // A std::exception costs only the component that threw it, including its selected callback
        // if that had not run yet.
        try {
            // Undoes what the previous component set, so its colour and matrix do not leak into
            // this one.
            ResetDrawingState(state);
            drawer->OnDrawGizmos();
            if (entry.selected) {
                ResetDrawingState(state);
                drawer->OnDrawGizmosSelected();
            }
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    EndPass();
}

// The live buffer, not a copy: BeginPass empties it.
const std::vector<GizmoLine>& Gizmos::Lines() { return State().lines; }
const std::vector<GizmoSphere>& Gizmos::Spheres() { return State().spheres; }

} // namespace Engine
