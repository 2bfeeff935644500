#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {

struct Collision;

// A car's airbags: each bag object comes out (is activated) on a crash at `DeploySpeed` or more
// and stays out until ResetAirbags folds them all back in.
class CarAirbag : public Behaviour {
public:
    // Scene data.
    std::vector<Ref<SceneObject>> airbags;
    float DeploySpeed = 15.f; // metres per second of impact

    bool IsDeployed() const { return deployed; }
    void Deploy();
    void ResetAirbags();

    void OnCollisionEnter(const Collision& collision) override;

private:
    bool deployed = false;
};

} // namespace Engine
