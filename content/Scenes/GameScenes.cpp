#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Content {

namespace {
// Build scene 1 goes on to the showroom once its own load has ended.
class ShowroomLead : public Engine::Behaviour {
public:
    void Start() override { StartCoroutine(Lead()); }

private:
    static Engine::Routine Lead() {
        if (auto* loader = Project::SceneLoadManager::Instance()) co_await loader->WaitLoading();
        Project::GameManager::LoadMainMenu();
    }
};
} // namespace

// Build scene 1, which leads to the showroom.
static const bool registered = [] {
    Engine::SceneRegistry::Register("MainScene", 1,
                                    [] { Engine::SceneObject::Create("Main")->AddComponent<ShowroomLead>(); });
    return true;
}();

} // namespace Content
