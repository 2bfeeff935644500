#pragma once
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays the states of a controller, layer by layer: state and time only, no poses. Parameters
// drive the transitions; the animation service moves every enabled animator on after LateUpdate.
// Unknown parameters and states are reported as warnings and change nothing.
class Animator : public Behaviour {
public:
    // Play and CrossFade without a time: keep the time when already in that state, else 0.
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    AnimatorController* Controller() const { return controller.Get(); }
    // Parameters go to their defaults and every layer to its default state at time 0.
    void SetController(AnimatorController* value);
    void Rebind();

    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    bool HasParameter(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // At once; layer -1 is the first layer with that state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    // Fades to the state over `seconds`; the current state stays current until the fade ends.
    void CrossFade(std::string_view stateName, float seconds, int layer = -1, float normalizedTime = KeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state faded to, or an empty info outside a fade.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;

    int LayerCount() const { return static_cast<int>(layers.size()); }
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationService;

    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float floatValue = 0.f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct LayerRuntime {
        int current = -1;
        float time = 0.f;
        int next = -1;
        float nextTime = 0.f;
        float fadeDuration = 0.f;
        float fadeElapsed = 0.f;
        float weight = 1.f;
    };

    // Moves the states on by `deltaTime` seconds of the animator's clock.
    void Advance(float deltaTime);
    void TakeTransitions(int layerIndex);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Enter(LayerRuntime& layer, int state, float seconds, float normalizedTime);
    const AnimatorLayer* LayerDefinition(int layer) const;
    int FindState(const AnimatorLayer& layer, std::string_view name) const;
    bool FindTarget(std::string_view stateName, int& layer, int& state) const;
    const Parameter* FindParameter(std::string_view name, AnimatorParameterType type) const;
    Parameter* FindParameter(std::string_view name, AnimatorParameterType type);
    AnimatorStateInfo Info(int layer, int state, float time) const;

    Ref<AnimatorController> controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1.f;
    std::vector<Parameter> parameters;
    std::vector<LayerRuntime> layers;
};

} // namespace Engine
