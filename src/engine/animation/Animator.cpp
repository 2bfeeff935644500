/*
 * Runs a state machine for each layer of a controller. Rebind copies the controller's parameter
 * defaults and sets up each layer's runtime state; setters then change parameters, and Advance
 * moves state times and fades on before trying transitions. Play, CrossFade and transitions all
 * change state through Enter. Layer definitions stay in the controller and are matched to runtime
 * layers by index, so public calls check an index with LayerDefinition before using it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/AnimationService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

// Floor for a state's length, so that a zero-length state does not divide by zero.
constexpr float MinimumLength = 1e-4f;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "";
}

} // namespace

void Animator::SetController(AnimatorController* value) {
    // Setting the bound controller again keeps parameters and states; a different one, or one not
    // yet bound, resets them all.
    if (controller.Get() == value && (value == nullptr || !layers.empty())) return;
    controller = value;
    Rebind();
}

void Animator::Rebind() {
    parameters.clear();
    layers.clear();
    auto* c = controller.Get();
    if (!c) return;
    for (auto& p : c->Parameters)
        parameters.push_back({p.Name, p.Type, p.DefaultFloat, p.DefaultInt, p.DefaultBool});
    for (auto& l : c->Layers) {
        LayerRuntime layer;
        layer.weight = l.DefaultWeight;
        if (!l.States.empty()) {
            int state = l.DefaultState.empty() ? 0 : FindState(l, l.DefaultState);
            // An unknown default state falls back to the first. A layer without states skips this
            // block, and Advance passes over it.
            layer.current = state < 0 ? 0 : state;
        }
        layers.push_back(layer);
    }
}

void Animator::Awake() {
    // Skipped when SetController has already bound the layers, so values set before waking
    // survive.
    if (controller && layers.empty()) Rebind();
}

void Animator::OnEnable() { AnimationService::Get().Add(this); }

void Animator::OnDisable() {
    // During shutdown the runtime or the service may already be gone, and then there is no list to
    // leave.
    if (!Runtime::Exists()) return;
    if (auto* service = Runtime::Current().FindService<AnimationService>()) service->Remove(this);
}

// ---- parameters ------------------------------------------------------------------------------

const Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
    for (auto& p : parameters)
        if (p.name == name) {
            if (p.type == type) return &p;
            // The first parameter with the name decides: one of another type ends the search and
            // is reported like a missing one.
            break;
        }
    // Without a controller the lookup fails silently, and getters return false or 0.
    if (controller) {
        std::string message = "Animator parameter '";
        message.append(name).append("' does not exist as a ").append(TypeName(type)).append(".");
        Log::Warning(message);
    }
    return nullptr;
}

Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type) {
    // Casting const away is valid here because this overload is called on a non-const animator.
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->FindParameter(name, type));
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(parameters.begin(), parameters.end(), [&](const Parameter& p) { return p.name == name; });
}

bool Animator::GetBool(std::string_view name) const {
    auto* p = FindParameter(name, AnimatorParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Bool)) p->boolValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    auto* p = FindParameter(name, AnimatorParameterType::Int);
    return p ? p->intValue : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Int)) p->intValue = value;
}

float Animator::GetFloat(std::string_view name) const {
    auto* p = FindParameter(name, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Float)) p->floatValue = value;
}

void Animator::SetTrigger(std::string_view name) {
    // Triggers share the bool field. One stays set until a transition uses it or ResetTrigger
    // clears it.
    if (auto* p = FindParameter(name, AnimatorParameterType::Trigger)) p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}

// ---- states ----------------------------------------------------------------------------------

const AnimatorLayer* Animator::LayerDefinition(int layer) const {
    auto* c = controller.Get();
    // Checks both lists, so a non-null result also means that layers[layer] exists.
    if (!c || layer < 0 || layer >= static_cast<int>(layers.size()) || layer >= static_cast<int>(c->Layers.size()))
        return nullptr;
    return &c->Layers[static_cast<size_t>(layer)];
}

int Animator::FindState(const AnimatorLayer& layer, std::string_view name) const {
    for (size_t i = 0; i < layer.States.size(); ++i)
        if (layer.States[i].Name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::FindTarget(std::string_view stateName, int& layer, int& state) const {
    // A negative layer searches them all in order, and the first match is written back: with three
    // layers, -1 tries 0, 1 and 2. On failure the layer is left as passed, and callers must not
    // use the state.
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int l = first; l <= last; ++l)
        if (auto* def = LayerDefinition(l)) {
            state = FindState(*def, stateName);
            if (state >= 0) {
                layer = l;
                return true;
            }
        }
    if (controller) {
        std::string message = "Animator state '";
        message.append(stateName).append("' not found.");
        Log::Warning(message);
    }
    return false;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    auto* def = LayerDefinition(layer);
    return def && FindState(*def, stateName) >= 0;
}

void Animator::Enter(LayerRuntime& layer, int state, float seconds, float normalizedTime) {
    // Negative infinity means "no start time given": a state that is already playing may keep its
    // place, and others start at 0.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0.f;
    if (seconds > 0.f) {
        // Repeating the same cross-fade every frame must not restart it, or it would never finish.
        if (layer.next == state && keep) return;
        // Fading from a state to itself without a start time continues from the current time.
        layer.nextTime = keep ? (layer.current == state ? layer.time : 0.f) : normalizedTime;
        layer.next = state;
        layer.fadeDuration = seconds;
        layer.fadeElapsed = 0.f;
        return;
    }
    // The time is kept only when this state is already playing with no fade under way; playing it
    // during a fade restarts it at 0. Either way the fade is dropped.
    if (!(keep && layer.current == state && layer.next < 0)) layer.time = keep ? 0.f : normalizedTime;
    layer.current = state;
    layer.next = -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int state = -1;
    if (FindTarget(stateName, layer, state)) Enter(layers[static_cast<size_t>(layer)], state, 0.f, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    int state = -1;
    if (FindTarget(stateName, layer, state))
        Enter(layers[static_cast<size_t>(layer)], state, seconds, normalizedTime);
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    auto* def = LayerDefinition(layer);
    if (!def || state < 0 || state >= static_cast<int>(def->States.size())) return {};
    auto& s = def->States[static_cast<size_t>(state)];
    return AnimatorStateInfo(def->Name, s.Name, time, s.Length, s.Speed, s.Loop);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!LayerDefinition(layer)) return {};
    auto& l = layers[static_cast<size_t>(layer)];
    return Info(layer, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!LayerDefinition(layer)) return {};
    auto& l = layers[static_cast<size_t>(layer)];
    // Outside a transition the result is an empty info.
    return l.next < 0 ? AnimatorStateInfo() : Info(layer, l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return LayerDefinition(layer) && layers[static_cast<size_t>(layer)].next >= 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int l = 0; l < LayerCount(); ++l)
        if (auto* def = LayerDefinition(l); def && def->Name == layerName) return l;
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    auto* def = LayerDefinition(layer);
    return def ? def->Name : std::string();
}

float Animator::GetLayerWeight(int layer) const {
    return LayerDefinition(layer) ? layers[static_cast<size_t>(layer)].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerDefinition(layer)) layers[static_cast<size_t>(layer)].weight = weight;
}

// ---- time ------------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    if (!controller || layers.empty()) return;
    // The animator's speed scales fades as well as states, so a speed of 0 freezes both.
    float step = deltaTime * speed;
    for (int l = 0; l < LayerCount(); ++l) {
        auto* def = LayerDefinition(l);
        auto& layer = layers[static_cast<size_t>(l)];
        if (!def || layer.current < 0 || layer.current >= static_cast<int>(def->States.size())) continue;
        auto advance = [&](int state, float& time) {
            auto& s = def->States[static_cast<size_t>(state)];
            // Time is counted in state lengths, not seconds: 0.5 s in a 2 s state at speed 1 adds
            // 0.25. It is not wrapped here, so 2.5 means halfway through the third pass.
            time += step * s.Speed / std::max(s.Length, MinimumLength);
        };
        advance(layer.current, layer.time);
        if (layer.next >= 0) {
            advance(layer.next, layer.nextTime);
            // The absolute value lets a fade finish even when the speed is negative.
            layer.fadeElapsed += std::fabs(step);
            // No transition is tried while a fade is still running.
            if (layer.fadeElapsed < layer.fadeDuration) continue;
            // The incoming state takes over with the time it gathered during the fade, and its
            // transitions are tried in this same frame.
            layer.current = layer.next;
            layer.time = layer.nextTime;
            layer.next = -1;
        }
        TakeTransitions(l);
    }
}

// All conditions must hold, so an empty list passes. A condition on an unknown parameter fails.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (auto& c : transition.Conditions) {
        auto it = std::find_if(parameters.begin(), parameters.end(),
                               [&](const Parameter& p) { return p.name == c.Parameter; });
        if (it == parameters.end()) return false;
        // Every type is compared as a float, with bools and triggers as 1 or 0, so one switch
        // serves them all.
        float value = it->type == AnimatorParameterType::Float ? it->floatValue
                      : it->type == AnimatorParameterType::Int ? static_cast<float>(it->intValue)
                                                               : (it->boolValue ? 1.f : 0.f);
        bool holds = false;
        switch (c.Mode) {
            case AnimatorConditionMode::If: holds = value != 0.f; break;
            case AnimatorConditionMode::IfNot: holds = value == 0.f; break;
            case AnimatorConditionMode::Greater: holds = value > c.Threshold; break;
            case AnimatorConditionMode::Less: holds = value < c.Threshold; break;
            case AnimatorConditionMode::Equals: holds = value == c.Threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != c.Threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes at most one transition per call: the first in list order that passes every test. Advance
// has already checked that the current state index is valid.
void Animator::TakeTransitions(int layerIndex) {
    auto* def = LayerDefinition(layerIndex);
    auto& layer = layers[static_cast<size_t>(layerIndex)];
    const std::string& current = def->States[static_cast<size_t>(layer.current)].Name;
    // Transitions from any state are tried first, then those from the current state.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : def->Transitions) {
            bool fromAny = t.From.empty();
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && t.From != current) continue;
            // Without this, a condition that stays true would re-enter the current state again and
            // again.
            if (fromAny && t.To == current) continue;
            // A transition with neither conditions nor an exit time would fire at once, so it is
            // ignored.
            if (t.Conditions.empty() && !t.HasExitTime) continue;
            // Exit time uses the same unit as state time: 0.75 in a 2 s state at speed 1 is
            // reached after 1.5 s. Since time is not wrapped, later passes of a loop meet it
            // throughout.
            if (t.HasExitTime && layer.time < t.ExitTime) continue;
            if (!ConditionsHold(t)) continue;
            int target = FindState(*def, t.To);
            if (target < 0) continue;
            // Triggers are used up only once a transition is certain. Layers run in index order,
            // so a trigger used by layer 0 is already clear when layer 1 is tested.
            for (auto& c : t.Conditions)
                for (auto& p : parameters)
                    if (p.name == c.Parameter && p.type == AnimatorParameterType::Trigger) p.boolValue = false;
            // A positive duration starts a fade; otherwise the layer switches at once.
            Enter(layer, target, t.Duration, t.Offset);
            return;
        }
}

} // namespace Engine
