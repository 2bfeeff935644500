#pragma once
#include "engine/core/Component.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

// Draws what the simulated ads SDK has on screen, as a real SDK would: a full-screen ad over
// everything (input under it blocked) with its close button, a rewarded ad's countdown, and each
// shown banner at its edge and size. The objects are the scene's; this only follows the service.
class AdsStandInView : public Behaviour {
public:
    // Scene data. The canvas holds everything below and is switched on only while an ad shows.
    Ref<Canvas> canvas;
    Ref<SceneObject> fullScreen;
    // Shown for rewarded ads only, with the seconds left until the reward in "{seconds}".
    Ref<SceneObject> rewardedPanel;
    Ref<Text> countdownText;
    LocalizedString countdown;
    Ref<Button> closeButton;
    // An interstitial offers its close button after this many seconds; a rewarded ad at once,
    // closing it early forfeits the reward.
    float closeDelay = 1.f;
    Ref<RectTransform> banner;
    // Canvas units per density-independent pixel of a banner's size.
    float bannerScale = 2.f;

    void Awake() override;
    void Update() override;

private:
    void OnClose();
};

} // namespace Engine
