#include "NorvixGames/VixGUI/SocialMedia/SocialMediaButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

namespace {
constexpr float MinimumVisitSeconds = 2.f;
}

void SocialMediaButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener(this, &SocialMediaButton::OnClicked);
}

void SocialMediaButton::OnClicked() {
    Engine::Application::OpenURL(link);
    redirected = true;
    redirectTime = Engine::Time::RealtimeSinceStartup();
}

void SocialMediaButton::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !redirected) return;
    // The visit is forgotten either way, so a later return pays nothing without a new tap.
    redirected = false;
    if (Engine::Time::RealtimeSinceStartup() - redirectTime < MinimumVisitSeconds) return;
    onReward.Invoke();
}

} // namespace NorvixGames::VixGUI
