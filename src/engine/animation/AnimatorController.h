#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Json.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float DefaultFloat = 0.f;
    int DefaultInt = 0;
    bool DefaultBool = false;
    ENGINE_FIELDS(Name, Type, DefaultFloat, DefaultInt, DefaultBool)
};

// If / IfNot test a bool or trigger; the others compare a float or int with Threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.f;
    ENGINE_FIELDS(Parameter, Mode, Threshold)
};

// Taken when every condition holds (and, with HasExitTime, once the source state's normalized
// time reaches ExitTime). The triggers it tests are consumed. Duration is the cross-fade in
// seconds; the new state starts at normalized time Offset.
struct AnimatorTransition {
    std::string From; // empty: from any state
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.f;
    float Duration = 0.f;
    float Offset = 0.f;
    ENGINE_FIELDS(From, To, Conditions, HasExitTime, ExitTime, Duration, Offset)
};

struct AnimatorState {
    std::string Name;
    float Length = 1.f; // seconds at speed 1
    bool Loop = false;
    float Speed = 1.f;
    ENGINE_FIELDS(Name, Length, Loop, Speed)
};

struct AnimatorLayer {
    std::string Name;
    float DefaultWeight = 1.f;
    std::string DefaultState; // empty: the first state
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    ENGINE_FIELDS(Name, DefaultWeight, DefaultState, States, Transitions)
};

// The states, transitions and parameters an Animator plays: asset data, made in code or read
// from the resources. An animator reads it when it is given the controller (or on Rebind).
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;
    ENGINE_FIELDS(Parameters, Layers)
};

} // namespace Engine
